#include "output/chmcontextmap.h"

#include <QHash>
#include <QSet>

namespace Orivel {

namespace {

const QLatin1String CrLf("\r\n");

// A file name as chmcmd compares the entries of its file list.
QString compiledKey(QString name)
{
    name.replace(u'\\', u'/');
    while (name.contains(QLatin1String("//")))
        name.replace(QLatin1String("//"), QLatin1String("/"));
    return name.toUpper();
}

// The name a "#define" line defines; empty for other lines.
QString definedName(const QString &line)
{
    const QString text = line.trimmed();
    if (!text.startsWith(QLatin1String("#define"), Qt::CaseInsensitive))
        return QString();
    return text.mid(7).trimmed().section(u' ', 0, 0);
}

} // namespace

ChmContextMap CompilableContextMap(const QString &alias, const QString &map, const QStringList &files)
{
    ChmContextMap result;
    // Key → the name as listed: a further form must name the file as it is
    // on disk, since chmcmd reads it again under that form.
    QHash<QString, QString> listed;
    for (const QString &file : files)
        listed.insert(compiledKey(file), QString(file).replace(u'\\', u'/'));
    QSet<QString> named; // file-list entries that already carry a context name
    QSet<QString> leftOut;
    for (const QString &line : alias.split(CrLf, Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            result.alias += line + CrLf;
            continue;
        }
        const QString name = line.left(equals).trimmed();
        const QString target = line.mid(equals + 1).trimmed();
        const auto file = listed.constFind(compiledKey(target));
        if (file == listed.constEnd()) {
            result.leftOut.append(name);
            leftOut.insert(name.toUpper());
            continue;
        }
        const QString page = named.contains(file.key()) ? *file : QString(target).replace(u'\\', u'/');
        QString form = page;
        while (named.contains(compiledKey(form)) || (form != page && listed.contains(compiledKey(form))))
            form.prepend(QLatin1String("./"));
        if (form != page)
            result.extraFiles.append(form);
        named.insert(compiledKey(form));
        result.alias += name + u'=' + form + CrLf;
    }
    for (const QString &line : map.split(CrLf, Qt::SkipEmptyParts)) {
        if (!leftOut.contains(definedName(line).toUpper()))
            result.map += line + CrLf;
    }
    return result;
}

} // namespace Orivel
