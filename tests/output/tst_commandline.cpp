#include "chmreader.h"
#include "export/zippackage.h"
#include "qstringtest.h"
#include "workspace/startup/components.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct OrivelRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Without a display unless the caller gives one: with a display a build runs
// through the main window.
OrivelRun runOrivel(const QStringList &arguments, const QString &folder = QString(),
                    const QString &platform = QString(), const QProcessEnvironment &extra = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program speaks the locale's language; the Chinese texts are the
    // ones checked here unless the caller asks for another locale.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("zh_CN.UTF-8"));
    environment.insert(extra);
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    process.start(QStringLiteral(ORIVEL_BINARY), arguments);
    process.waitForFinished(300000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The sample project copied into a fresh folder, so that its outputs land there.
QString copySample(const QTemporaryDir &dir)
{
    const QString target = dir.filePath(QStringLiteral("sample"));
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(ORIVEL_SAMPLE), target});
    return target;
}

} // namespace

TEST(CommandLine, VersionAndHelpNeedNoProject)
{
    EXPECT_EQ(runOrivel({QStringLiteral("--version")}).out, u8s("Orivel v5.57\n"));
    const OrivelRun help = runOrivel({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u8s("PROJECT.ovp /SWITCH")));
}

TEST(CommandLine, SpellingCheckRunsHeadlessAndNamesAMissingDictionary)
{
    EXPECT_TRUE(runOrivel({QStringLiteral("--help")}).out.contains(u8s("--check-spelling PROJECT.ovp")));
    QTemporaryDir dir;
    copySample(dir);
    const OrivelRun missing = runOrivel({QStringLiteral("--check-spelling"), QStringLiteral("sample/sample.ovp"),
                                         QStringLiteral("--dictionary"), QStringLiteral("xx_XX")},
                                        dir.path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(u8s("xx_XX"))) << missing.err.toStdString();
    if (!QFileInfo::exists(QStringLiteral("/usr/share/hunspell/en_GB.dic")))
        GTEST_SKIP() << "hunspell-en-gb is not installed";
    // The sample names its product, which no dictionary knows; the custom
    // dictionary is an empty one of the test's own.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("machine")).toUtf8());
    const OrivelRun check = runOrivel({QStringLiteral("--check-spelling"), QStringLiteral("sample/sample.ovp")},
                                      dir.path());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(check.exitCode, 1) << check.err.toStdString();
    EXPECT_TRUE(check.out.startsWith(u8s("welcome.htm:11: Orivel"))) << check.out.toStdString();
}

// An English locale gets the English texts; the outputs stay the same.
TEST(CommandLine, AnEnglishLocaleGetsEnglishMessages)
{
    QTemporaryDir dir;
    copySample(dir);
    QProcessEnvironment english;
    english.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    const OrivelRun run = runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/s")}, dir.path(),
                                    QString(), english);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u8s("Reading the table of contents..."))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(u8s("正在读取 TOC...")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("sample_output/SingleHTML/sample.htm"))));
}

TEST(CommandLine, APipedBuildCountsItsFilesAndVerboseListsThem)
{
    QTemporaryDir dir;
    copySample(dir);
    const QString perFile = QDir::toNativeSeparators(dir.filePath(QStringLiteral("sample/sample.css")));
    const OrivelRun piped = runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/ws")}, dir.path());
    ASSERT_EQ(piped.exitCode, 0) << piped.out.toStdString() << piped.err.toStdString();
    EXPECT_FALSE(piped.out.contains(perFile)) << piped.out.toStdString();
    EXPECT_FALSE(piped.out.contains(u'\r'));
    // The count ends with every file.
    const QRegularExpressionMatch count =
        QRegularExpression(u8s("\nCopying files (\\d+) / \\1\n")).match(piped.out);
    ASSERT_TRUE(count.hasMatch()) << piped.out.toStdString();
    EXPECT_LT(piped.out.count(u'\n'), 50) << piped.out.toStdString();

    const OrivelRun verbose = runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/ws"),
                                         QStringLiteral("--verbose")}, dir.path());
    ASSERT_EQ(verbose.exitCode, 0) << verbose.err.toStdString();
    EXPECT_TRUE(verbose.out.contains(u'\n' + perFile + u'\n')) << verbose.out.toStdString();
    EXPECT_FALSE(verbose.out.contains(u8s("Copying files ") + count.captured(1)));
    EXPECT_GT(verbose.out.count(u'\n'), piped.out.count(u'\n') + count.captured(1).toInt() / 2);
}

TEST(CommandLine, SampleBuildsItsChmWithEveryTopicAndPicture)
{
    QTemporaryDir dir;
    const QString sample = copySample(dir);
    // A relative project path is taken from the current folder.
    const OrivelRun run = runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/h")}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u8s("正在创建 HTML 帮助文件...")));

    const ChmReader chm(dir.filePath(QStringLiteral("sample_output/HTML Help/sample.chm")));
    const QStringList pages = QDir(sample).entryList({QStringLiteral("*.htm")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    for (const QString &page : pages) {
        EXPECT_TRUE(chm.contains(u'/' + page)) << page.toStdString();
        EXPECT_TRUE(chm.object(u'/' + page).contains("orivel_template_next")) << page.toStdString();
    }
    for (const QString &picture : QDir(sample + QStringLiteral("/images")).entryList(QDir::Files))
        EXPECT_TRUE(chm.contains(QStringLiteral("/images/") + picture)) << picture.toStdString();
    EXPECT_TRUE(chm.contains(QStringLiteral("/sample.css")));
}

TEST(CommandLine, FailuresGiveANonZeroStatusAndAReason)
{
    const OrivelRun missing = runOrivel({QStringLiteral("/nonexistent/p.ovp"), QStringLiteral("/h")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.err.contains(u8s("/nonexistent/p.ovp doesn't exist!")));

    const OrivelRun nothing = runOrivel({QStringLiteral("p.ovp"), QStringLiteral("hw")});
    EXPECT_NE(nothing.exitCode, 0);
    EXPECT_TRUE(nothing.err.contains(u8s("selects no output")));
}

TEST(CommandLine, WithADisplayTheBuildRunsThroughTheWindowThatThenCloses)
{
    // The window refuses to start without them, with a message box.
    if (!Orivel::MissingComponents().isEmpty())
        GTEST_SKIP() << Orivel::MissingComponents().join(u' ').toStdString();
    QTemporaryDir dir;
    copySample(dir);
    const OrivelRun run = runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/S")},
                                    dir.path(), QStringLiteral("offscreen"));
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("sample_output/SingleHTML/sample.htm"))));
    EXPECT_FALSE(run.out.isEmpty());
}

namespace {

QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page of a PDF, laid out as on the page.
QString pdfPageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                   QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
}

// Every file below folder with the digest of its bytes, one per line.
QString folderDigest(const QString &folder)
{
    QStringList lines;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            lines += path + u' ' + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
    }
    lines.sort();
    return lines.join(u'\n');
}

} // namespace

TEST(CommandLine, SampleBuildsItsWordDocumentAndPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup.sh installs libreoffice-writer-nogui";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
    QTemporaryDir dir;
    const QString sample = copySample(dir);
    const QString before = folderDigest(sample);
    ASSERT_FALSE(before.isEmpty());
    const OrivelRun run = runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/dp")}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QRegularExpression(u8s("Processing \\((\\d+) of \\1\\)")))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(u8s("Processing (1 of "))) << "progress lines that begin alike fold into one";
    // The project's own files are untouched (the pages are read in place).
    EXPECT_EQ(folderDigest(sample), before);

    // The document: A4 (the sample's paper), 30 mm side margins.
    const QString docx = dir.filePath(QStringLiteral("sample_output/WordDoc/sample.docx"));
    const QString xml = QString::fromUtf8(Orivel::ReadZipPart(docx, QStringLiteral("word/document.xml")));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains(u8s("<w:pStyle w:val=\"Heading1\"/>")));
    EXPECT_TRUE(xml.contains(u8s("w:name=\"Bookmark0\"")));
    EXPECT_TRUE(xml.contains(u8s(" PAGEREF Bookmark0 \\h ")));
    // The cover, the body, the index's heading and columns, and the end.
    EXPECT_EQ(xml.count(u8s("<w:sectPr>")), 5) << "the cover and the index are sections of their own";
    EXPECT_EQ(xml.count(u8s("<w:pgNumType w:start=\"1\"/>")), 1) << "numbers start after the cover, once";
    const qint64 textWidthEmu = qint64(11906 - 2 * 1720) * 635;
    static const QRegularExpression extent(u8s("<wp:extent cx=\"(\\d+)\""));
    int pictures = 0;
    for (auto it = extent.globalMatch(xml); it.hasNext(); ++pictures)
        EXPECT_LE(it.next().captured(1).toLongLong(), textWidthEmu);
    EXPECT_GT(pictures, 5);
    EXPECT_TRUE(QString::fromUtf8(Orivel::ReadZipPart(docx, QStringLiteral("word/header1.xml"))).contains(u8s("Orivel Sample Help")));

    // The PDF: title, outline, the catalog keys of the sample's settings.
    const QString pdf = dir.filePath(QStringLiteral("sample_output/PDF/sample.pdf"));
    const QString info = toolOutput(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u8s("Title:\\s+Orivel Sample Help")))) << info.toStdString();
    const int pages = QRegularExpression(u8s("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    EXPECT_GT(pages, 8);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("/Outlines"));
    EXPECT_TRUE(bytes.contains("/UseOutlines"));
    EXPECT_TRUE(bytes.contains("/Fit"));

    // The contents page: each first-level entry's page number is the page
    // (after the cover) on which its heading stands.
    const QString contentsPage = pdfPageText(pdf, 2);
    static const QRegularExpression entry(u8s("^\\s*(\\d+)\\. (.+?)\\s*\\.{3,}\\s*(\\d+)\\s*$"), QRegularExpression::MultilineOption);
    int checked = 0;
    for (auto it = entry.globalMatch(contentsPage); it.hasNext();) {
        const auto m = it.next();
        const QString heading = m.captured(1) + u8s(". ") + m.captured(2);
        const int page = m.captured(3).toInt();
        EXPECT_TRUE(pdfPageText(pdf, page + 1).contains(QRegularExpression(u8s("^\\s*") + QRegularExpression::escape(heading), QRegularExpression::MultilineOption)))
            << heading.toStdString() << " is not on page " << page;
        ++checked;
    }
    EXPECT_GE(checked, 3) << contentsPage.toStdString();
    // The Chinese page renders as text.
    EXPECT_TRUE(toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(u8s("快速入门")));
}

// A Word file named .doc is the written .docx converted by LibreOffice into
// the old binary format; nothing else is left beside it. Run with an empty
// TMPDIR, which LibreOffice itself does not survive.
TEST(CommandLine, WordFileNamedDocIsConvertedToTheBinaryFormat)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup.sh installs libreoffice-writer-nogui";
    QTemporaryDir dir;
    const QString sample = copySample(dir);
    const QString projectFile = sample + QStringLiteral("/sample.ovp");
    QFile project(projectFile);
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(project.readAll().constData() + 2));
    project.close();
    ASSERT_TRUE(text.contains(u8s("\\WordDoc\\sample.docx")));
    text.replace(u8s("\\WordDoc\\sample.docx"), u8s("\\WordDoc\\sample.doc"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write("\xFF\xFE", 2);
    project.write(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    project.close();

    QProcessEnvironment emptyTemp;
    emptyTemp.insert(QStringLiteral("TMPDIR"), QString());
    const OrivelRun run =
        runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/d")}, dir.path(), QString(), emptyTemp);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QString folder = dir.filePath(QStringLiteral("sample_output/WordDoc"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u8s("sample.doc")});
    QFile doc(folder + QStringLiteral("/sample.doc"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    EXPECT_EQ(doc.read(8), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) << "a compound document, not a renamed .docx";
    EXPECT_GT(doc.size(), 10000);
}
