// The HTML Help project files of a build and their compiling.
#include "output/chmcompiler.h"
#include "output/chmcontextmap.h"
#include "output/chmprojectwriter.h"
#include "project/chmproject.h"

#include "text/codepages.h"
#include "text/pathforms.h"
#include "text/textfiles.h"
#include "text/userprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::TCHMProject)
};

const QLatin1String CrLf("\r\n");

QString hex(int value)
{
    return QLatin1String("0x") + QString::number(value, 16).toUpper();
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// name with its extension replaced (or added when it has none).
QString changeExtension(const QString &name, const QLatin1String &extension)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.left(dot)) + extension;
}

// Lines 1 to 7 of the contents and index files.
QString sitemapHead()
{
    return QLatin1String("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\r\n"
                         "<HTML>\r\n"
                         "<HEAD>\r\n"
                         "<meta name=\"GENERATOR\" content=\"Microsoft&reg; HTML Help Workshop 4.1\">\r\n"
                         "<!-- Sitemap 1.0 -->\r\n"
                         "</HEAD>\r\n"
                         "<BODY>\r\n");
}

QString sitemapTail()
{
    return QLatin1String("</BODY>\r\n</HTML>\r\n");
}

bool isAbsolute(const QString &path)
{
    return path.contains(u':') || path.startsWith(QLatin1String("\\\\"))
           || QDir::isAbsolutePath(path);
}

// The project file mixes two encodings, one per line. The compiler opens the
// files it names with the bytes as written, so those lines carry the file
// system's names; the texts it stores for the viewer (title, font, default
// topic, window) are read back in the language's code page.
class HhpText
{
public:
    explicit HhpText(int codePage) : m_codePage(codePage) {}

    void text(const QString &line) { m_bytes += UnicodeToCodePage(line, m_codePage) + "\r\n"; }
    void fileName(const QString &line) { m_bytes += QFile::encodeName(line) + "\r\n"; }
    // Lines that are plain ASCII either way.
    void plain(const char *line) { m_bytes += QByteArray(line) + "\r\n"; }
    const QByteArray &bytes() const { return m_bytes; }

private:
    int m_codePage;
    QByteArray m_bytes;
};

FileResult saveBytes(const QByteArray &bytes, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return FileResult::failure(Texts::tr("Cannot save %1: %2")
                                       .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return FileResult::success();
}

} // namespace

QString ChmWindowDefinition(const TCHMProject &chm)
{
    const QString position = QStringLiteral("[%1,%2,%3,%4]")
                                 .arg(chm.Left)
                                 .arg(chm.Top)
                                 .arg(chm.Left + chm.Width)
                                 .arg(chm.Top + chm.Height);
    const QStringList fields = {
        quoted(chm.Title),
        quoted(chm.HHCFile),
        quoted(chm.HHKFile),
        quoted(chm.DefaultTopic), // default file
        quoted(chm.DefaultTopic), // home
        quoted(chm.DefaultTopic), // jump 1
        quoted(QString()),    // jump 1 text
        QString(),            // jump 2
        QString(),            // jump 2 text
        hex(chm.Face),
        QString::number(chm.PaneWidth),
        hex(chm.Toolbar),
        position,
        hex(chm.Window),
        hex(chm.WindowEx),
        QString(), // show state
        QLatin1String(chm.ShowPane ? "0" : "1"),
        QString::number(chm.DefaultTab),
        QString(), // pane position
        QStringLiteral("0"),
    };
    return fields.join(u',') + u',';
}

FileResult OutputHHP(const TCHMProject &chm, const QString &fileName)
{
    HhpText hhp(chm.CodePage);
    hhp.plain("[OPTIONS]");
    hhp.plain("Auto Index=No");
    hhp.plain("Binary Index=Yes");
    hhp.plain("Compatibility=1.1 or later");
    hhp.fileName(QLatin1String("Compiled file=") + chm.CHM);
    hhp.fileName(QLatin1String("Contents file=") + chm.HHCFile);
    hhp.text(QLatin1String("Default Font=") + chm.Font);
    hhp.plain("Default Window=main");
    hhp.text(QLatin1String("Default topic=") + chm.DefaultTopic);
    hhp.plain("Display compile progress=No");
    hhp.fileName(QLatin1String("Error log file=") + chm.LOGFile);
    hhp.plain("Full-text search=Yes");
    hhp.fileName(QLatin1String("Index file=") + chm.HHKFile);
    hhp.text(QLatin1String("Language=") + chm.Language);
    hhp.text(QLatin1String("Title=") + chm.Title);
    hhp.plain("");
    hhp.plain("[WINDOWS]");
    hhp.text(QLatin1String("main=") + ChmWindowDefinition(chm));
    hhp.plain("");
    hhp.plain("[FILES]");
    for (const QString &file : chm.Files)
        hhp.fileName(file);
    hhp.plain("");
    if (!chm.Alias.isEmpty()) {
        hhp.plain("[ALIAS]");
        // Alias ends with a line end of its own, so an empty line follows it.
        hhp.fileName(chm.Alias);
        hhp.plain("");
    }
    if (!chm.Map.isEmpty()) {
        hhp.plain("[MAP]");
        hhp.fileName(QLatin1String("#include ") + chm.HFile);
        hhp.plain("");
    }
    return saveBytes(hhp.bytes(), fileName);
}

FileResult OutputHHC(const TCHMProject &chm, const QString &fileName)
{
    const QString text = sitemapHead()
                         + QLatin1String("   <OBJECT type=\"text/site properties\"> \r\n"
                                         "     <param name=\"FrameName\" value=\"right\">\r\n")
                         + QLatin1String("     <param name=\"Font\" value=\"") + chm.ContentsFont
                         + QLatin1String("\">\r\n")
                         + QLatin1String("     <param name=\"ImageType\" value=\"")
                         + QLatin1String(chm.UseFolder ? "Folder" : "Book") + QLatin1String("\">\r\n")
                         + QLatin1String("     <param name=\"Window Styles\" value=\"")
                         + hex(chm.WinStyle) + QLatin1String("\">\r\n")
                         + QLatin1String("     <param name=\"ExWindow Styles\" value=\"")
                         + hex(chm.WinStyleEx) + QLatin1String("\">\r\n")
                         + QLatin1String("   </OBJECT>\r\n") + chm.TOC + CrLf + sitemapTail();
    return SaveTextFile(text, fileName, chm.CodePage, WriteMode::Scratch);
}

FileResult OutputHHK(const TCHMProject &chm, const QString &fileName)
{
    const QString text = sitemapHead() + QLatin1String("<OBJECT type=\"text/site properties\">\r\n")
                         + QLatin1String("<param name=\"Font\" value=\"") + chm.IndexFont
                         + QLatin1String("\">\r\n") + QLatin1String("</OBJECT>\r\n") + chm.IndexList
                         + CrLf + sitemapTail();
    return SaveTextFile(text, fileName, chm.CodePage, WriteMode::Scratch);
}

FileResult OutputH(const TCHMProject &chm, const QString &fileName)
{
    // Its names must match the alias lines, which are written as file names.
    return saveBytes(QFile::encodeName(chm.Map), fileName);
}

namespace {

// Adds every file below dir to files, relative to base, except those in skip.
void collectFiles(const QString &dir, const QDir &base, const QSet<QString> &skip, QStringList &files)
{
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // A linked folder could lead back up the tree and never end.
            if (!entry.isSymLink())
                collectFiles(entry.filePath(), base, skip, files);
            continue;
        }
        if (skip.contains(QDir::cleanPath(entry.absoluteFilePath())))
            continue;
        files.append(NativePathToStored(base.relativeFilePath(entry.filePath())));
    }
}

} // namespace

void AddChmProjectFiles(TCHMProject &chm, const QString &dir)
{
    // Only what the build itself writes into the folder stays out: an
    // author's page or a file a page refers to goes in whatever its name
    // ("email.header.html", "api.h").
    const QString base = QFileInfo(chm.CHM).fileName();
    const auto absolute = [](const QString &file) { return QDir::cleanPath(QFileInfo(file).absoluteFilePath()); };
    QSet<QString> skip{absolute(CompiledChmFile(chm))};
    for (const char *extension : {".hhp", ".hhc", ".hhk", ".h", ".log"})
        skip.insert(absolute(chm.Folder + changeExtension(base, QLatin1String(extension))));
    collectFiles(dir, QDir(chm.Folder), skip, chm.Files);
}

QString CompiledChmFile(const TCHMProject &chm)
{
    return isAbsolute(chm.CHM) ? chm.CHM : chm.Folder + chm.CHM;
}

namespace {

void logLine(const TCHMProject &chm, const QString &line)
{
    if (chm.pLOGSTRING)
        chm.pLOGSTRING(line);
    else if (chm.pPROGRESS)
        chm.pPROGRESS(line);
}

} // namespace

FileResult CompileChmProject(const TCHMProject &chm, const QString &chmHHP)
{
    ChmCompileJob job;
    job.projectFile = chmHHP;
    job.outputFile = CompiledChmFile(chm);
    job.log = [&chm](const QString &line) { logLine(chm, line); };
    const ChmCompileResult run = CompileChm(job);
    if (!run.result)
        logLine(chm, run.result.error());
    return run.result;
}

FileResult OutputChmProject(TCHMProject &chm, bool CompileIt, bool Preview, bool DelProj)
{
    chm.SetToolbar();
    chm.SetFace();
    chm.SetWindow();
    chm.SetWindowEx();
    chm.SetWinStyle();
    chm.SetWinStyleEx();

    chm.Files.clear();
    // The project's context map stays as it is; the files written for this
    // compile carry a form other compilers (chmcmd) take too, so a kept
    // project still compiles with them. Our compiler stores a page named
    // twice ("page.htm", "./page.htm") once.
    const QString projectAlias = chm.Alias;
    const QString projectMap = chm.Map;
    const auto restoreContextMap = qScopeGuard([&] {
        chm.Alias = projectAlias;
        chm.Map = projectMap;
    });
    if (chm.AutoSearch) {
        AddChmProjectFiles(chm, chm.Folder + chm.SourceFolder);
        const ChmContextMap compilable = CompilableContextMap(chm.Alias, chm.Map, chm.Files);
        chm.Alias = compilable.alias;
        chm.Map = compilable.map;
        chm.Files += compilable.extraFiles;
        if (!compilable.leftOut.isEmpty())
            logLine(chm, Texts::tr("Context numbers left out of the help file, their pages are not in it: %1")
                    .arg(compilable.leftOut.join(QLatin1String(", "))));
    }

    const QString base = QFileInfo(chm.CHM).fileName();
    chm.LOGFile = changeExtension(base, QLatin1String(".log"));
    chm.HHCFile.clear();
    chm.HHKFile.clear();
    chm.HFile.clear();
    if (chm.Content && !chm.TOC.isEmpty()) {
        chm.HHCFile = changeExtension(base, QLatin1String(".hhc"));
        if (FileResult written = OutputHHC(chm, chm.Folder + chm.HHCFile); !written)
            return written;
    }
    if (chm.Index) {
        chm.HHKFile = changeExtension(base, QLatin1String(".hhk"));
        if (FileResult written = OutputHHK(chm, chm.Folder + chm.HHKFile); !written)
            return written;
    }
    if (!chm.Map.isEmpty()) {
        chm.HFile = changeExtension(base, QLatin1String(".h"));
        if (FileResult written = OutputH(chm, chm.Folder + chm.HFile); !written)
            return written;
    }
    chm.HHPFile = changeExtension(base, QLatin1String(".hhp"));
    if (FileResult written = OutputHHP(chm, chm.Folder + chm.HHPFile); !written)
        return written;

    FileResult compiled = FileResult::success();
    if (CompileIt) {
        const QString target = CompiledChmFile(chm);
        bool skipped = false;
        while (QFileInfo::exists(target) && !QFile::remove(target)) {
            if (!CurrentUserPrompts().askRetry(
                    u'"' + target
                    + QLatin1String("\" access denied! It's probably been opend. Please close it "
                                    "and Retry."))) {
                skipped = true;
                break;
            }
        }
        if (skipped) {
            compiled = FileResult::failure(Texts::tr("The CHM file %1 was not built.")
                                               .arg(QDir::toNativeSeparators(target)));
        } else {
            compiled = CompileChmProject(chm, chm.Folder + chm.HHPFile);
            if (compiled && Preview)
                OpenChmInViewer(target);
        }
    }

    if (DelProj) {
        for (const QString &name : {chm.LOGFile, chm.HHCFile, chm.HHKFile, chm.HHPFile, chm.HFile}) {
            if (!name.isEmpty())
                QFile::remove(chm.Folder + name);
        }
    }
    return compiled;
}

} // namespace Orivel
