#include "project/ovp.h"

#include "text/codepages.h"
#include "text/textfiles.h"

#include "projecttestsupport.h"
#include "qstringtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray utf16le(const QString &text)
{
    return EncodeText(text, EncodingUtf16LeBom);
}

// A small project file: lines joined with CR LF.
QString projectText(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QStringList topicLines(int j, const char *title, int level, int kind, const char *url = "",
                       int status = 0)
{
    const QString n = QString::number(j);
    return {u8s("TitleList.Title.") + n + u'=' + u8s(title),
            u8s("TitleList.Level.") + n + u'=' + QString::number(level),
            u8s("TitleList.Url.") + n + u'=' + u8s(url),
            u8s("TitleList.Status.") + n + u'=' + QString::number(status),
            u8s("TitleList.Kind.") + n + u'=' + QString::number(kind)};
}

class ProjectFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetSystemAnsiCodePage(1252);
    }
    void TearDown() override { SetSystemAnsiCodePage(0); }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        writeBytes(path(name), bytes);
        return path(name);
    }

    FixedLocale locale;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ProjectFile, HandWrittenProjectReadsIntoTheTreeAndWritesTheCanonicalForm)
{
    const QString file = write(QStringLiteral("hand.ovp"),
                               fileBytes(QStringLiteral(ORIVEL_TEST_DATA "/handwritten.ovp")));
    TOvp project;
    QSignalSpy loaded(&project, &TOvp::OnLoad);
    const FileResult read = project.ReadFromIni(file);
    ASSERT_TRUE(read.ok()) << read.error().toStdString();

    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(project.Ver, 1);
    EXPECT_EQ(project.Title, u8s("Sample Help = Guide"));
    EXPECT_EQ(project.RootDir, path(QStringLiteral("html/")));
    EXPECT_EQ(project.DefaultTopic, u8s("intro/welcome.htm"));
    EXPECT_EQ(project.HasChild, 5);
    EXPECT_EQ(project.NoChild, 12);
    EXPECT_FALSE(project.ViewCompiledFile);
    EXPECT_TRUE(project.HtmlHelpTemplateStream.isEmpty());
    EXPECT_EQ(project.CHMSetting.Top, 50);
    EXPECT_EQ(project.CHMSetting.Height, 600);
    EXPECT_TRUE(project.CHMSetting.Maximize);
    EXPECT_EQ(project.DocSetting.PaperSize, 6);
    EXPECT_EQ(project.DocSetting.TOCCaption, u8s("Contents"));

    EXPECT_EQ(TreeShape(project.tnTableOfContents), u8s("Introduction(Installing),Reference(Web site)"));
    EXPECT_EQ(TreeShape(project.tnUnvisiblePages), u8s("Glossary(Terms A-M)"));
    EXPECT_EQ(TreeShape(project.tnTemplates), u8s("Standard(Wide)"));

    const TopicNode *intro = project.tnTableOfContents->child(0);
    EXPECT_EQ(intro->data.Url, u8s("intro/welcome.htm"));
    EXPECT_EQ(intro->data.Keywords, u8s("welcome\r\ngetting started"));
    EXPECT_EQ(intro->data.ContextNumber, u8s("1000"));
    EXPECT_TRUE(intro->data.Expanded);
    EXPECT_FALSE(intro->expanded);
    EXPECT_EQ(intro->picture, 2);
    EXPECT_EQ(intro->child(0)->data.Url, u8s("intro/install.htm#steps"));
    EXPECT_EQ(project.tnTableOfContents->child(1)->child(0)->data.Url, u8s("http://example.com/help/"));
    EXPECT_EQ(project.tnUnvisiblePages->child(0)->child(0)->data.Kind, 1);
    const TopicNode *standard = project.tnTemplates->child(0);
    EXPECT_TRUE(standard->data.ApplyTemp);
    EXPECT_EQ(standard->statePicture, 1);
    EXPECT_EQ(standard->child(0)->picture, 52);

    EXPECT_EQ(project.DefaultItem, 0);
    EXPECT_EQ(project.TreeView().nodeAt(project.Selection().currentIndex()), intro);
    EXPECT_TRUE(project.tnTableOfContents->expanded);
    EXPECT_FALSE(project.ProjectChanged);
    EXPECT_FALSE(project.IsNew);
    EXPECT_EQ(project.ProjectFilename, file);

    const QString saved = path(QStringLiteral("saved.ovp"));
    ASSERT_TRUE(project.SaveToIni(saved).ok());
    EXPECT_EQ(fileBytes(saved), fileBytes(QStringLiteral(ORIVEL_TEST_DATA "/handwritten-canonical.ovp")));

    TOvp again;
    ASSERT_TRUE(again.ReadFromIni(saved).ok());
    const QString resaved = path(QStringLiteral("resaved.ovp"));
    ASSERT_TRUE(again.SaveToIni(resaved).ok());
    EXPECT_EQ(fileBytes(resaved), fileBytes(saved));
}

TEST_F(ProjectFile, EncodingsAndVersions)
{
    const QString title = u8s("Справка");
    const QString body = projectText({u8s("[GENERAL]"), u8s("Ver=%1"), u8s("Title=") + title});
    const QString v1 = body.arg(1);
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool rewrittenAsUtf8;
    };
    QByteArray utf16be("\xFE\xFF");
    for (QChar ch : v1) {
        utf16be += char(ch.unicode() >> 8);
        utf16be += char(ch.unicode() & 0xFF);
    }
    const Case cases[] = {
        {"utf8-bom.ovp", EncodeText(v1, EncodingUtf8Bom), false},
        {"utf16le.ovp", EncodeText(v1, EncodingUtf16LeBom), false},
        {"utf16be.ovp", utf16be, false},
        {"utf8-version2.ovp", body.arg(2).toUtf8(), true},
    };
    for (const Case &c : cases) {
        const QString file = write(QString::fromLatin1(c.name), c.bytes);
        TOvp project;
        ASSERT_TRUE(project.ReadFromIni(file).ok()) << c.name;
        EXPECT_EQ(project.Title, title) << c.name;
        EXPECT_EQ(fileBytes(file).startsWith("\xEF\xBB\xBF"), c.rewrittenAsUtf8 || QByteArray(c.name).startsWith("utf8-bom")) << c.name;
    }

    // Without a mark, an 8-bit file is read in the system's code page.
    SetSystemAnsiCodePage(1251);
    TOvp cyrillic;
    ASSERT_TRUE(cyrillic.ReadFromIni(write(QStringLiteral("cp1251.ovp"), UnicodeToCodePage(v1, 1251))).ok());
    EXPECT_EQ(cyrillic.Title, title);
    TOvp noVersion;
    ASSERT_TRUE(noVersion.ReadFromIni(write(QStringLiteral("old.ovp"), "[GENERAL]\r\nTitle=Old\r\n")).ok());
    EXPECT_EQ(noVersion.Ver, 0);
    EXPECT_EQ(noVersion.Title, u8s("Old"));
}

TEST_F(ProjectFile, RootDirIsStoredRelativeToTheProjectFile)
{
    const QString programFolder = QCoreApplication::instance()
                                      ? QCoreApplication::applicationDirPath()
                                      : QDir::currentPath();
    const std::pair<const char *, QString> reads[] = {
        {"", path(QString())},
        {"html\\", path(QStringLiteral("html/"))},
        {"sub\\..\\html\\", path(QStringLiteral("html/"))},
        {"$appdir$\\sample\\", programFolder + QStringLiteral("/sample/")},
        {"/opt/help/", QStringLiteral("/opt/help/")},
    };
    for (const auto &[stored, expected] : reads) {
        TOvp project;
        const QString file = write(QStringLiteral("root.ovp"),
                                   utf16le(projectText({u8s("[GENERAL]"), u8s("Ver=1"), u8s("RootDir=") + u8s(stored)})));
        ASSERT_TRUE(project.ReadFromIni(file).ok());
        EXPECT_EQ(project.RootDir, expected.endsWith(u'/') ? expected : expected + u'/') << stored;
    }

    const std::pair<QString, const char *> writes[] = {
        {path(QString()), "RootDir=\r\n"},
        {path(QStringLiteral("html/")), "RootDir=html\\\r\n"},
        {QFileInfo(path(QString())).absolutePath() + QStringLiteral("/other/"), "RootDir=..\\other\\\r\n"},
    };
    for (const auto &[root, line] : writes) {
        TOvp project;
        project.RootDir = root;
        ASSERT_TRUE(project.SaveToIni(path(QStringLiteral("w.ovp"))).ok());
        EXPECT_TRUE(ReadTextFileWithBom(path(QStringLiteral("w.ovp"))).contains(u8s(line))) << line;
    }
}

TEST_F(ProjectFile, LevelsBuildTheTree)
{
    QStringList lines{u8s("[GENERAL]"), u8s("Ver=1"), u8s("[TOPICS]"), u8s("TitleList=6")};
    lines += topicLines(0, "A", 0, 0);
    lines += topicLines(1, "B", 1, 0);
    lines += topicLines(2, "C", 2, 0, "c.htm");
    lines += topicLines(3, "D", 1, 0);
    lines += topicLines(4, "E", 0, 0);
    lines += topicLines(5, "F", 7, 0); // an absurd jump makes a child of the last node
    TOvp project;
    ASSERT_TRUE(project.ReadFromIni(write(QStringLiteral("levels.ovp"), utf16le(projectText(lines)))).ok());
    EXPECT_EQ(TreeShape(project.tnTableOfContents), u8s("A(B(C),D),E(F)"));
    EXPECT_EQ(project.DefaultItem, 2);
}

TEST_F(ProjectFile, ImportTakesOnlyTheTableOfContents)
{
    TOvp project;
    TopicNode *existing = project.TreeView().appendNode(project.tnTableOfContents, u8s("Mine"), {});
    project.ProjectChanged = false;

    QStringList lines{u8s("[GENERAL]"), u8s("Ver=1"), u8s("[TOPICS]"), u8s("TitleList=5")};
    lines += topicLines(0, "One", 0, 0, "one.htm");
    lines += topicLines(1, "One.1", 1, 0);
    lines += topicLines(2, "Two", 0, 0);
    lines += topicLines(3, "Page", 0, 1);
    lines += topicLines(4, "Three", 0, 0);
    QSignalSpy loaded(&project, &TOvp::OnLoad);
    ASSERT_TRUE(project.ImportTocFromAnotherIni(write(QStringLiteral("other.ovp"), utf16le(projectText(lines)))).ok());

    EXPECT_EQ(TreeShape(project.tnTableOfContents), u8s("Mine,One(One.1),Two"));
    EXPECT_EQ(project.tnUnvisiblePages->childCount(), 0);
    EXPECT_EQ(project.tnTableOfContents->child(1)->data.Url, u8s("one.htm"));
    EXPECT_TRUE(project.ProjectChanged);
    EXPECT_EQ(loaded.size(), 1);
    const QModelIndexList selected = project.Selection().selectedIndexes();
    ASSERT_EQ(selected.size(), 2);
    EXPECT_NE(project.TreeView().nodeAt(selected.at(0)), existing);
}

TEST_F(ProjectFile, MissingSectionsKeepDefaultsAndExportSettings)
{
    TOvp project;
    project.DocSetting.Top = 42;
    project.Clear();
    ASSERT_TRUE(project.ReadFromIni(write(QStringLiteral("min.ovp"), utf16le(projectText({u8s("[GENERAL]"), u8s("Ver=1"), u8s("HasChild=zz")}))))
                    .ok());
    EXPECT_EQ(project.DocSetting.Top, 42);
    EXPECT_EQ(project.HasChild, 0);
    EXPECT_EQ(project.CHMSetting.Height, 500);
    EXPECT_EQ(project.CompiledFile, u8s("unnamed.chm"));
    EXPECT_EQ(project.WebHelpOutputFolder, QString());
}

// The cover, PDF/A and keyword-index choices are written only when they differ
// from their defaults (the canonical file above has neither), and read back.
TEST_F(ProjectFile, ExportChoicesBeyondTheDefaultsRoundTrip)
{
    TOvp project;
    project.DocSetting.PdfA = true;
    project.DocSetting.KeywordIndex = false;
    project.DocSetting.CoverSubtitle = u8s("Version 2.1");
    project.DocSetting.CoverPicture = u8s("images\\cover.png");
    const QString saved = path(QStringLiteral("choices.ovp"));
    ASSERT_TRUE(project.SaveToIni(saved).ok());
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(fileBytes(saved).constData() + 2),
                                            (fileBytes(saved).size() - 2) / 2);
    EXPECT_TRUE(text.contains(u8s("CoverSubtitle=Version 2.1\r\nCoverPicture=images\\cover.png\r\nPdfA=1\r\nKeywordIndex=0\r\n")))
        << text.toStdString();
    TOvp again;
    ASSERT_TRUE(again.ReadFromIni(saved).ok());
    EXPECT_TRUE(again.DocSetting.PdfA);
    EXPECT_FALSE(again.DocSetting.KeywordIndex);
    EXPECT_EQ(again.DocSetting.CoverSubtitle, u8s("Version 2.1"));
    EXPECT_EQ(again.DocSetting.CoverPicture, u8s("images\\cover.png"));
}

TEST_F(ProjectFile, FailuresNameTheFileAndChangeNothing)
{
    TOvp project;
    project.Title = u8s("kept");
    const QString missing = path(QStringLiteral("missing.ovp"));
    const FileResult read = project.ReadFromIni(missing);
    EXPECT_EQ(read.error(), QDir::toNativeSeparators(missing) + u8s(" doesn't exist!"));
    EXPECT_EQ(project.Title, u8s("kept"));
    EXPECT_FALSE(project.ImportTocFromAnotherIni(missing).ok());

    project.ProjectChanged = true;
    const QString unwritable = path(QStringLiteral("no-such-folder/p.ovp"));
    const FileResult saved = project.SaveToIni(unwritable);
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().contains(QDir::toNativeSeparators(unwritable)));
    EXPECT_TRUE(project.ProjectChanged);
    EXPECT_TRUE(project.IsNew);
}

TEST_F(ProjectFile, DamagedFilesLoadWhatTheyCanOrFailClearly)
{
    const QByteArray canonical = fileBytes(QStringLiteral(ORIVEL_TEST_DATA "/handwritten-canonical.ovp"));
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + 13) % 251);
    QStringList fields{u8s("[TOPICS]"), u8s("TitleList=2147483647"), u8s("TitleList.Title.0=Only title"),
                       u8s("TitleList.Level.1=3"), u8s("TitleList.Kind.1=9"), u8s("TitleList.Level.2=-4"),
                       u8s("TitleList.Kind.3=-2")};
    QByteArray huge = "[GENERAL]\r\nVer=1\r\n[TOPICS]\r\nTitleList=999999999\r\n";
    huge += QByteArray(50 * 1024 * 1024, 'x');

    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool loads;
    };
    const Case cases[] = {
        {"truncated.ovp", canonical.left(canonical.size() / 2 + 1), true},
        {"garbage.ovp", garbage, false},
        {"empty.ovp", QByteArray(), false},
        {"missing-fields.ovp", utf16le(projectText(fields)), true},
        {"huge.ovp", huge, true},
    };
    for (const Case &c : cases) {
        TOvp project;
        const QString file = write(QString::fromLatin1(c.name), c.bytes);
        const FileResult result = project.ReadFromIni(file);
        EXPECT_EQ(result.ok(), c.loads) << c.name;
        if (!result.ok()) {
            EXPECT_TRUE(result.error().contains(QDir::toNativeSeparators(file))) << c.name;
        }
    }

    TOvp damaged;
    ASSERT_TRUE(damaged.ReadFromIni(path(QStringLiteral("missing-fields.ovp"))).ok());
    // The count is cut to what the section can hold; missing fields read empty,
    // kinds outside the sections and negative levels go to the top of the
    // table of contents.
    EXPECT_EQ(TreeShape(damaged.tnTableOfContents), u8s("Only title(),,,,"));
    EXPECT_EQ(damaged.tnUnvisiblePages->childCount() + damaged.tnTemplates->childCount(), 0);
}
