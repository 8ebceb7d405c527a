#include "import/chmdecompile.h"

#include "import/casepaths.h"
#include "import/chmunpack.h"
#include "import/hhpfile.h"
#include "text/codepages.h"
#include "text/languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <chm_lib.h>

#include <memory>

namespace Orivel {

namespace {

// Record codes of the "/#SYSTEM" object.
constexpr quint16 DefaultTopicCode = 2;
constexpr quint16 TitleCode = 3;
constexpr quint16 LanguageCode = 4;
// The system data of a real help file is a few kilobytes.
constexpr LONGUINT64 MaxSystemSize = 1 << 20;

// Lets unique_ptr close the file on each way out of readSystemObject.
struct ChmCloser
{
    void operator()(struct chmFile *file) const { chm_close(file); }
};

// False means only that the file could not be opened. A system object that is missing or larger
// than MaxSystemSize leaves data empty and still counts as success.
bool readSystemObject(const QString &path, QByteArray &data)
{
    std::unique_ptr<struct chmFile, ChmCloser> file(chm_open(QFile::encodeName(path).constData()));
    if (!file)
        return false;
    chmUnitInfo unit{};
    // The length comes from the file, so it is checked before memory is reserved for it.
    if (chm_resolve_object(file.get(), "/#SYSTEM", &unit) != CHM_RESOLVE_SUCCESS || unit.length > MaxSystemSize)
        return true;
    data.resize(qsizetype(unit.length));
    const LONGINT64 read = chm_retrieve_object(file.get(), &unit, reinterpret_cast<unsigned char *>(data.data()),
                                               0, LONGINT64(unit.length));
    // Keeps just the bytes that were read; a negative result would leave none.
    data.truncate(qMax<LONGINT64>(read, 0));
    return true;
}

// Low byte first: the bytes 04 08 give 0x0804. The caller makes sure that offset + 1 lies within
// data.
quint16 word16(const QByteArray &data, qsizetype offset)
{
    return quint16(quint8(data.at(offset)) | (quint8(data.at(offset + 1)) << 8));
}

// The data of each record by code (the first of a code counts). Compilers
// write the records in different orders, so they are found by code, not place.
QHash<quint16, QByteArray> systemRecords(const QByteArray &data)
{
    QHash<quint16, QByteArray> records;
    qsizetype offset = 4; // after the format version
    // Each record is a code and a length of two bytes each, then the data; the length does not
    // count those four bytes.
    while (offset + 4 <= data.size()) {
        const quint16 code = word16(data, offset);
        const quint16 length = word16(data, offset + 2);
        offset += 4;
        // A record that runs past the end stops the walk, and the records before it are kept.
        if (offset + length > data.size())
            break;
        if (!records.contains(code))
            records.insert(code, data.mid(offset, length));
        offset += length;
    }
    return records;
}

// Texts in the records end at a zero byte; without one the whole record is the text.
QByteArray untilZero(const QByteArray &bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

QString withDelimiter(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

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
    // value() gives an empty string when the window has too few fields, so a short or missing
    // window definition names no file.
    if (name.isEmpty())
        name = windowFields.value(field).trimmed();
    if (name.isEmpty())
        return QString();
    const QString path = isAbsolute(name) ? name : rootFolder + name;
    const QString found = FindFileIgnoringCase(path);
    // A file that isn't found keeps the path as written, so that LoadFromHHP can name it in its
    // message.
    return found.isEmpty() ? path : found;
}

} // namespace

bool TCHMDecompile::LoadFromCHM(const QString &ChmFile)
{
    chmFile = ChmFile;
    QByteArray data;
    if (!readSystemObject(ChmFile, data))
        return false;
    const QHash<quint16, QByteArray> records = systemRecords(data);
    const QByteArray language = records.value(LanguageCode);
    // Title and default page can't be decoded without the language's code page, so both are left
    // as they were. The file can still be unpacked, hence true.
    if (language.size() < 2)
        return true;
    const quint16 id = word16(language, 0);
    // The prefix stays outside toUpper to keep its small "x": 0x040c gives "0x040C".
    LangID = QStringLiteral("0x") + QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper();
    rCodePage = Languages().GetCodepageById(LangID);
    CodePage = rCodePage;
    if (records.contains(DefaultTopicCode)) {
        // The raw bytes are kept beside the decoded text.
        rDefaultPage = untilZero(records.value(DefaultTopicCode));
        DefaultPage = CodePageToUnicode(rDefaultPage, rCodePage);
    }
    if (records.contains(TitleCode)) {
        rTitle = untilZero(records.value(TitleCode));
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
    // Only the last suffix goes: "guide.v2.chm" gives "guide.v2".
    FileName = QFileInfo(chmFile).completeBaseName();

    const QString root = withDelimiter(rootFolder);
    // A contents file named like the help file comes first; otherwise the first .hhc found in any
    // subfolder is taken. The index file below is chosen the same way.
    hhcFile = FindPathIgnoringCase(root, FileName + QStringLiteral(".hhc"));
    if (hhcFile.isEmpty())
        hhcFile = FindFileByExt(root, QStringLiteral(".hhc"));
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
    // The window's name is the key of its line under WINDOWS, so it must be read before the fields
    // are split.
    DefaultWindow = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Default Window"));
    const QString contentsName = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Contents file"));
    const QString indexName = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Index file"));
    Title = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Title"));
    DefaultPage = project.value(QStringLiteral("OPTIONS"), QStringLiteral("Default topic"));
    const QStringList window = SplitQuotedFields(project.value(QStringLiteral("WINDOWS"), DefaultWindow));
    // projectFile joins folder and name by plain concatenation and needs the closing "/".
    rootFolder = withDelimiter(QFileInfo(projectPath).absolutePath());

    ReadAliasMap(projectPath);
    hhcFile = projectFile(contentsName, window, 1, rootFolder);
    if (!hhcFile.isEmpty())
        ReadContentsFile();
    hhkFile = projectFile(indexName, window, 2, rootFolder);
    if (!hhkFile.isEmpty())
        ReadIndexFile();
    FileName = QFileInfo(projectPath).completeBaseName();

    // A project needs a contents file, while an index file may be missing. The check comes last,
    // so the other fields are filled even when it fails.
    if (hhcFile.isEmpty())
        return FileResult::failure(HHPFile + QStringLiteral(" names no contents file"));
    if (!QFileInfo(hhcFile).isFile())
        return FileResult::failure(QStringLiteral("The contents file ") + hhcFile + QStringLiteral(" of ")
                                   + HHPFile + QStringLiteral(" doesn't exist!"));
    return FileResult::success();
}

// Searches depth first and in the order the file system lists entries, so with several matches no
// particular one is promised. Empty when there is none. A file called just ".hhc" doesn't count as
// a match.
QString FindFileByExt(const QString &folder, const QString &extension)
{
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
            return entry.filePath();
        }
    }
    return QString();
}

} // namespace Orivel
