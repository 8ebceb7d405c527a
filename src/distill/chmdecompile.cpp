/*
 * Loads a help system from either a compiled file or a project into the same fields, so later
 * steps need not know the source. For a compiled file the system data is read first, and unpacking
 * and reading the contents and index is a second call that relies on the file name kept by the
 * first and on rootFolder. A project is read where it lies, with its folder as rootFolder. In both
 * ways the contents are read before the index.
 */
#include "distill/chmdecompile.h"

#include "distill/casepaths.h"
#include "distill/chmunpack.h"
#include "distill/hhpfile.h"
#include "text/chmsysteminfo.h"
#include "text/codepages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>



namespace Orivel {

namespace {

QString withDelimiter(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Covers drive paths, network paths and rooted paths: "C:\help\toc.hhc" is taken as it is,
// "toc.hhc" is joined to the project folder.
bool isAbsolute(const QString &path)
{
    return path.contains(QLatin1Char(':')) || path.startsWith(QLatin1String("\\\\"))
           || path.startsWith(QLatin1Char('/'));
}

// The project's own name of a contents or index file, else the default
// window's field; resolved against the project folder.
QString projectFile(const QString &named, const QStringList &windowFields, int field, const QString &rootFolder)
{
    QString name = named.trimmed();
    if (name.isEmpty())
        name = windowFields.value(field).trimmed();
    if (name.isEmpty())
        return QString();
    const QString path = isAbsolute(name) ? name : rootFolder + name;
    // A file that is not found still gives its expected path, so an empty result means only that
    // no name was given.
    const QString found = FindFileIgnoringCase(path);
    return found.isEmpty() ? path : found;
}

} // namespace

bool TCHMDecompile::LoadFromCHM(const QString &ChmFile)
{
    chmFile = ChmFile;
    const ChmSystemData facts = ReadChmSystemData(ChmFile);
    if (!facts.opened)
        return false;
    // The file was opened, so this counts as success, but code page, title and default page keep
    // their earlier values.
    if (!facts.languageId)
        return true;
    LangID = *facts.languageId;
    // Set before the title and default page are converted, since both are decoded with it.
    rCodePage = facts.codePage;
    CodePage = rCodePage;
    if (facts.defaultTopic) {
        rDefaultPage = *facts.defaultTopic;
        DefaultPage = CodePageToUnicode(rDefaultPage, rCodePage);
    }
    if (facts.title) {
        rTitle = *facts.title;
        Title = CodePageToUnicode(rTitle, rCodePage);
    }
    return true;
}

FileResult TCHMDecompile::decompile()
{
    progress(QStringLiteral("Decompiling..."), 1);
    // The unpacker creates the folder only once it knows the file can be read.
    const ChmUnpackResult unpacked = UnpackChm(chmFile, rootFolder);
    if (!unpacked.ok())
        return FileResult::failure(unpacked.error);
    Skipped = unpacked.skipped;
    // Only the last extension is dropped: "guide.v2.chm" gives "guide.v2", and "guide.v2.hhc" is
    // looked for first. A file of another name is taken only when that one is missing.
    FileName = QFileInfo(chmFile).completeBaseName();

    const QString root = withDelimiter(rootFolder);
    hhcFile = FindPathIgnoringCase(root, FileName + QStringLiteral(".hhc"));
    if (hhcFile.isEmpty())
        hhcFile = FindFileByExt(root, QStringLiteral(".hhc"));
    // Must come before the index, whose keywords are sorted out by whether their page is in the
    // contents.
    ReadContentsFile();
    hhkFile = FindPathIgnoringCase(root, FileName + QStringLiteral(".hhk"));
    if (hhkFile.isEmpty())
        hhkFile = FindFileByExt(root, QStringLiteral(".hhk"));
    ReadIndexFile();
    return FileResult::success();
}

FileResult TCHMDecompile::LoadFromHHP(const QString &HHPFile)
{
    const QString projectPath = FindFileIgnoringCase(HHPFile);
    if (projectPath.isEmpty() || !QFileInfo(projectPath).isFile())
        return FileResult::failure(HHPFile + QStringLiteral(" doesn't exist!"));
    const HhpFile project(projectPath);
    DefaultWindow = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Default Window"));
    const QString contentsName = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Contents file"));
    const QString indexName = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Index file"));
    Title = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Title"));
    DefaultPage = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Default topic"));
    // The default window's row supplies the contents file in field 1 and the index file in field 2
    // when the options leave them out.
    const QStringList window = SplitQuotedFields(project.value(QStringLiteral("WINDOWS"), DefaultWindow));
    rootFolder = withDelimiter(QFileInfo(projectPath).absolutePath());

    // Needs no contents list, only the project path.
    ReadAliasMap(projectPath);
    hhcFile = projectFile(contentsName, window, 1, rootFolder);
    if (!hhcFile.isEmpty())
        ReadContentsFile();
    hhkFile = projectFile(indexName, window, 2, rootFolder);
    if (!hhkFile.isEmpty())
        ReadIndexFile();
    FileName = QFileInfo(projectPath).completeBaseName();

    // These checks come last, so on failure the title, aliases and index may already be filled.
    if (hhcFile.isEmpty())
        return FileResult::failure(HHPFile + QStringLiteral(" names no contents file"));
    if (!QFileInfo(hhcFile).isFile())
        return FileResult::failure(QStringLiteral("The contents file ") + hhcFile + QStringLiteral(" of ")
                                   + HHPFile + QStringLiteral(" doesn't exist!"));
    return FileResult::success();
}

QString FindFileByExt(const QString &folder, const QString &extension)
{
    // The entries are unsorted, so with several matching files the order on disk decides which is
    // found first.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // A linked folder could lead back up and never end.
            if (entry.isSymLink())
                continue;
            const QString found = FindFileByExt(entry.filePath(), extension);
            if (!found.isEmpty())
                return found;
        } else if (entry.fileName().endsWith(extension, Qt::CaseInsensitive)
                   && entry.fileName().size() > extension.size()) {
            // The name must be longer than the extension, so a file called just ".hhc" does not
            // match.
            return entry.filePath();
        }
    }
    return QString();
}

} // namespace Orivel
