/*
 * Copies, deletes and scans files and folders, reporting failure through bool results.
 * CopyFolderTree decides whether its source is a wildcard, a folder or a file, then hands the work
 * to TreeCopier, whose copyEntry and copyFolder call each other down the tree. A destination
 * folder is created before a TreeCopier is built, because the copier recognises it by its
 * canonical path. One file walk serves both the HTML search and the collecting of extensions,
 * which go into a single shared list.
 */
#include "text/fileoperations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Orivel {

namespace {

// The parts are joined as they are, so folder must end with a delimiter: "out/", "page" and ".htm"
// give "out/page.htm", then "out/page1.htm" if that is taken.
QString uniqueName(const QString &folder, const QString &name, const QString &suffix)
{
    QString candidate = folder + name + suffix;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder + name + QString::number(n) + suffix;
    return candidate;
}

QString withoutTrailingDelimiters(QString path)
{
    // At least one character stays, so the root "/" does not turn into an empty path.
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

// ".ext" in lower case, from the last dot of the name; "" without a dot.
QString lowerExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

// Calls visit with the bare name of each file, hidden ones included, until it returns false.
// Linked folders are not entered.
template<typename Visit>
void forEachFileBelow(const QString &folder, Visit visit)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!visit(it.fileName()))
            return;
    }
}

// Copies files and folders, leaving out one folder (the destination, when it
// lies inside the source) so that a copy never feeds on itself.
class TreeCopier
{
public:
    explicit TreeCopier(const QString &excludedFolder) : m_excluded(excludedFolder) {}

    bool copyEntry(const QFileInfo &source, const QString &target) const
    {
        // Links come first because isDir follows them, and a linked folder would otherwise be
        // copied with its contents. A link to a file goes on to copyFile, which copies what it
        // points to.
        if (source.isSymLink() && source.isDir())
            return copyLink(source, target);
        // Skipping the excluded folder counts as success, so it does not spoil the overall result.
        if (source.isDir())
            return source.canonicalFilePath() == m_excluded || copyFolder(source.filePath(), target);
        return copyFile(source, target);
    }

    bool copyFolder(const QString &source, const QString &target) const
    {
        if (!QDir().mkpath(target))
            return false;
        bool ok = true;
        const QFileInfoList entries =
            QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The call stands before "&& ok" so that one failed entry does not keep the remaining ones
        // from being copied.
        for (const QFileInfo &entry : entries)
            ok = copyEntry(entry, target + QLatin1Char('/') + entry.fileName()) && ok;
        return ok;
    }

    static bool copyFile(const QFileInfo &source, const QString &target)
    {
        const QFileInfo existing(target);
        // QFile::copy does not overwrite, so an old target has to go first. The isSymLink test
        // catches a dangling link, for which exists is false.
        if (existing.exists() || existing.isSymLink()) {
            // Never replace a file by itself: removing it first would lose it.
            if (existing.isDir() || existing.canonicalFilePath() == source.canonicalFilePath())
                return false;
            if (!QFile::remove(target))
                return false;
        }
        return QFile::copy(source.filePath(), target);
    }

private:
    static bool copyLink(const QFileInfo &source, const QString &target)
    {
        // Only an old link is cleared away; a real file or folder at the target makes QFile::link
        // fail.
        if (QFileInfo(target).isSymLink())
            QFile::remove(target);
        return QFile::link(source.symLinkTarget(), target);
    }

    QString m_excluded;
};

// Splits "dir/*.*" into the folder and a name filter; no filter when the last
// name holds no wildcard.
bool splitWildcard(const QString &source, QString &folder, QString &filter)
{
    const qsizetype delimiter =
        qMax(source.lastIndexOf(QLatin1Char('/')), source.lastIndexOf(QLatin1Char('\\')));
    const QString name = source.mid(delimiter + 1);
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return false;
    folder = delimiter < 0 ? QStringLiteral(".") : source.left(qMax<qsizetype>(delimiter, 1));
    // "*.*" means every name, with or without a dot.
    filter = name == QLatin1String("*.*") ? QStringLiteral("*") : name;
    return true;
}

bool copyMatching(const QString &folder, const QString &filter, const QString &destination)
{
    if (!QFileInfo(folder).isDir() || !QDir().mkpath(destination))
        return false;
    // The destination must exist by now, since canonicalFilePath is empty for a missing path and
    // nothing would be excluded.
    const TreeCopier copier(QFileInfo(destination).canonicalFilePath());
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {filter}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    bool ok = true;
    for (const QFileInfo &entry : entries)
        ok = copier.copyEntry(entry, destination + QLatin1Char('/') + entry.fileName()) && ok;
    return ok;
}

} // namespace

QString MakeUniqueFolderName(const QString &folder, const QString &name, const QString &suffix)
{
    return uniqueName(folder, name, suffix);
}

QString MakeUniqueFileName(const QString &folder, const QString &name, const QString &extension)
{
    return uniqueName(folder, name, extension);
}

bool IsFileLocked(const QString &fileName)
{
    if (!QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    return !file.open(QIODevice::ReadOnly);
}

bool DeleteFolderTree(const QString &folder)
{
    // With a trailing delimiter, a path to a link could be taken for the folder behind it, so the
    // delimiters go before the link test.
    const QString path = withoutTrailingDelimiters(folder);
    // Cleaning the path also catches roundabout spellings of the root, such as "/tmp/..".
    if (path.isEmpty() || QDir::cleanPath(path) == QLatin1String("/"))
        return false;
    const QFileInfo info(path);
    // This precedes isDir, which follows links, so that the folder a link points to keeps its
    // contents.
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.isDir())
        return false;
    return QDir(path).removeRecursively();
}

bool CopyFolderTree(const QString &source, const QString &destination)
{
    const QString target = withoutTrailingDelimiters(destination);
    if (source.isEmpty() || target.isEmpty())
        return false;
    QString folder, filter;
    if (splitWildcard(source, folder, filter))
        return copyMatching(folder, filter, target);

    const QFileInfo from(withoutTrailingDelimiters(source));
    if (from.isDir()) {
        // Copying "a/site" to "b" fills "b/site" when "b" is a folder already, and "b" itself when
        // it is not there yet.
        const QString into = QFileInfo(target).isDir() ? target + QLatin1Char('/') + from.fileName()
                                                       : target;
        if (!QDir().mkpath(into))
            return false;
        // Copying "a" to an existing "a/out" writes into "a/out/a"; the walk reaches that folder
        // too and leaves it out, which ends the recursion.
        return TreeCopier(QFileInfo(into).canonicalFilePath()).copyFolder(from.filePath(), into);
    }
    if (!from.isFile())
        return false;
    const QString into = QFileInfo(target).isDir() ? target + QLatin1Char('/') + from.fileName()
                                                   : target;
    // QFile::copy creates no folders, so the parent is made first.
    if (!QDir().mkpath(QFileInfo(into).path()))
        return false;
    return TreeCopier::copyFile(from, into);
}

bool CopyFileReplacing(const QString &source, const QString &target)
{
    QFile in(source);
    QFile out(target);
    // The source is opened first, so when it cannot be read the target is not truncated.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        // An empty read before the end is treated as a failure, as the loop would otherwise make
        // no progress.
        if (bytes.isEmpty() || out.write(bytes) != bytes.size())
            return false;
    }
    return in.error() == QFileDevice::NoError;
}

bool ContainsHtmlFiles(const QString &folder)
{
    bool found = false;
    forEachFileBelow(folder, [&found](const QString &name) {
        const QString extension = lowerExtension(name);
        // Each file overwrites found, but the walk stops at the first match, so a true value
        // survives.
        found = extension == QLatin1String(".htm") || extension == QLatin1String(".html");
        return !found;
    });
    return found;
}

void TFileExtensions::Add(const QString &extension)
{
    const auto less = [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    // Finds the first item not less than extension; if that item is equal apart from case, the
    // spelling already held stays. Contains relies on this same order for its binary search.
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), extension, less);
    if (at == m_items.end() || at->compare(extension, Qt::CaseInsensitive) != 0)
        m_items.insert(at, extension);
}

bool TFileExtensions::Contains(const QString &extension) const
{
    const auto less = [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    return std::binary_search(m_items.begin(), m_items.end(), extension, less);
}

TFileExtensions &FileExtensions()
{
    static TFileExtensions extensions;
    return extensions;
}

void CollectFileExtensions(const QString &folder)
{
    // Results add up over several calls, because the shared list is not cleared here.
    forEachFileBelow(folder, [](const QString &name) {
        FileExtensions().Add(lowerExtension(name));
        return true;
    });
}

} // namespace Orivel
