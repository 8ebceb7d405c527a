/*
 * Finds files on a case-sensitive disk from names written in another letter case. A full path is
 * first tried as it stands, then cut at its deepest existing folder, and the rest is matched
 * segment by segment from there. Each matched segment extends the path with the spelling found on
 * disk, so the next one is looked up in a real folder.
 */
#include "distill/casepaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Orivel {

namespace {

QString matchSegment(const QString &folder, const QString &segment)
{
    if (QFileInfo::exists(folder + segment))
        return segment;
    // Hidden and system entries are listed too, so they can be matched like others.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                     | QDir::System);
    for (const QString &name : names) {
        if (name.compare(segment, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

} // namespace

QString FindPathIgnoringCase(const QString &folder, const QString &relativePath)
{
    QString relative = relativePath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QStringList segments = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return QString();
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        // Dot segments are kept as written, so ".." can lead above folder.
        if (segment == QLatin1String(".") || segment == QLatin1String("..")) {
            path += segment + QLatin1Char('/');
            continue;
        }
        const QString found = matchSegment(path, segment);
        // One segment without a match ends the search; no partial path is returned.
        if (found.isEmpty())
            return QString();
        path += found;
        if (i + 1 < segments.size())
            path += QLatin1Char('/');
    }
    return path;
}

QString FindFileIgnoringCase(const QString &path)
{
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (native.isEmpty())
        return QString();
    if (QFileInfo::exists(native))
        return native;
    // The nearest existing folder is the base; below it case is ignored.
    qsizetype cut = native.lastIndexOf(QLatin1Char('/'));
    // For "/data/Help/a.htm" where only "/data" exists, the cut moves back to the second slash:
    // base "/data/", rest "Help/a.htm".
    while (cut > 0 && !QFileInfo(native.left(cut)).isDir())
        cut = native.lastIndexOf(QLatin1Char('/'), cut - 1);
    if (cut < 0)
        return FindPathIgnoringCase(QDir::currentPath() + QLatin1Char('/'), native);
    return FindPathIgnoringCase(native.left(cut + 1), native.mid(cut + 1));
}

} // namespace Orivel
