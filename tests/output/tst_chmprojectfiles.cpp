#include "output/chmprojectwriter.h"
#include "project/chmproject.h"
#include "text/codepages.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

QByteArray readBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fixture(const char *name)
{
    return readBytes(QStringLiteral(ORIVEL_TEST_DATA "/chmproject/") + QLatin1String(name));
}

void touch(const QString &fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

class CHMProjectFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        project.Folder = dir.path() + u'/';
        project.Title = QStringLiteral("Guide");
        project.CHM = QStringLiteral("help.chm");
        project.DefaultTopic = QStringLiteral("a.htm");
        project.Language = QStringLiteral("0x0409");
    }

    QString path(const char *name) const { return project.Folder + QLatin1String(name); }

    QTemporaryDir dir;
    TCHMProject project;
};

} // namespace

// Every file written by a build with contents, index and context ids; the
// folder also holds an earlier build's project files and help file, which
// the file list leaves out, and the author's files with names like theirs,
// which it keeps.
TEST_F(CHMProjectFiles, WritesTheFourFilesByteForByte)
{
    for (const char *name : {"a.htm", "pic.gif", "sub/b.htm", "a.h.txt", "notes.h", "old.CHM",
                             "build.LOG", "data.hhk", "sub/x.hhc", "sub/y.HHP", "help.hhp", "help.hhc",
                             "help.hhk", "help.h", "help.log", "help.chm"})
        touch(path(name));
    project.IndexFont = QStringLiteral("Arial,9,0");
    project.TOC = QStringLiteral("<UL><LI><OBJECT type=\"text/sitemap\">\r\n"
                                 "<param name=\"Name\" value=\"A\">\r\n"
                                 "<param name=\"Local\" value=\"a.htm\">\r\n"
                                 "</OBJECT>\r\n</UL>");
    project.IndexList = QStringLiteral("<UL><LI><OBJECT type=\"text/sitemap\">\r\n"
                                       "<param name=\"Name\" value=\"Fonts\">\r\n"
                                       "<param name=\"Name\" value=\"A\">\r\n"
                                       "<param name=\"Local\" value=\"a.htm\">\r\n"
                                       "</OBJECT></UL>");
    project.Alias = QStringLiteral("IDH_ID5=a.htm\r\nIDH_ID7=sub/b.htm\r\n");
    project.Map = QStringLiteral("#define IDH_ID5 5\r\n#define IDH_ID7 7\r\n");

    const FileResult result = OutputChmProject(project, false, false, false);
    ASSERT_TRUE(result.ok()) << result.error().toStdString();

    EXPECT_EQ(project.Files,
              QStringList({QStringLiteral("a.h.txt"), QStringLiteral("a.htm"), QStringLiteral("build.LOG"),
                           QStringLiteral("data.hhk"), QStringLiteral("notes.h"), QStringLiteral("old.CHM"),
                           QStringLiteral("pic.gif"), QStringLiteral("sub\\b.htm"), QStringLiteral("sub\\x.hhc"),
                           QStringLiteral("sub\\y.HHP")}));
    EXPECT_EQ(readBytes(path("help.hhp")), fixture("guide.hhp"));
    EXPECT_EQ(readBytes(path("help.hhc")), fixture("guide.hhc"));
    EXPECT_EQ(readBytes(path("help.hhk")), fixture("guide.hhk"));
    EXPECT_EQ(readBytes(path("help.h")), fixture("guide.h"));
}

TEST_F(CHMProjectFiles, PanesSwitchedOffWriteNoFileAndEmptyNames)
{
    struct Case
    {
        const char *name;
        bool content, index;
        const char *toc;
        const char *absent;
        const char *emptyLine;
        const char *window;
    };
    const Case cases[] = {
        {"contents off", false, true, "<UL></UL>", "help.hhc", "Contents file=\r\n",
         "main=\"Guide\",\"\",\"help.hhk\","},
        {"no contents items", true, true, "", "help.hhc", "Contents file=\r\n",
         "main=\"Guide\",\"\",\"help.hhk\","},
        {"index off", true, false, "<UL></UL>", "help.hhk", "Index file=\r\n",
         "main=\"Guide\",\"help.hhc\",\"\","},
    };
    for (const Case &c : cases) {
        QDir(project.Folder).removeRecursively();
        QDir().mkpath(project.Folder);
        project.Content = c.content;
        project.Index = c.index;
        project.TOC = QLatin1String(c.toc);
        ASSERT_TRUE(OutputChmProject(project, false, false, false).ok()) << c.name;
        EXPECT_FALSE(QFile::exists(path(c.absent))) << c.name;
        EXPECT_FALSE(QFile::exists(path("help.h"))) << c.name;
        const QByteArray hhp = readBytes(path("help.hhp"));
        EXPECT_TRUE(hhp.contains(c.emptyLine)) << c.name;
        EXPECT_TRUE(hhp.contains(c.window)) << c.name;
        EXPECT_FALSE(hhp.contains("[ALIAS]") || hhp.contains("[MAP]")) << c.name;
    }
}

TEST_F(CHMProjectFiles, WindowDefinitionOfOtherSettings)
{
    project.HHCFile = QStringLiteral("x.hhc");
    project.Left = 10;
    project.Top = 20;
    project.Width = 300;
    project.Height = 200;
    project.PaneWidth = 150;
    project.DefaultTab = 2;
    project.ShowPane = false;
    project.Maximize = true;
    project.StayOnTop = true;
    project.Search = false;
    project.SetFace();
    project.SetToolbar();
    project.SetWindow();
    project.SetWindowEx();
    EXPECT_EQ(ChmWindowDefinition(project),
              QStringLiteral("\"Guide\",\"x.hhc\",\"\",\"a.htm\",\"a.htm\",\"a.htm\",\"\",,,0x3120,"
                             "150,0x387E,[10,20,310,220],0x10B0000,0x8,,1,2,,0,"));
}

// The viewer reads the title, the default topic and the window in the
// language's code page; the compiler opens the files by their names on disk.
TEST_F(CHMProjectFiles, TextsInTheLanguageCodePageFileNamesAsOnDisk)
{
    const QString page = u8s("介绍.htm");
    touch(project.Folder + page);
    project.CHM = u8s("帮助.chm");
    project.Title = u8s("中文帮助");
    project.DefaultTopic = page;
    project.Language = QStringLiteral("0x0804");
    project.CodePage = 936;
    project.TOC = u8s("<UL>中文</UL>");
    project.Alias = QStringLiteral("IDH_ID1=") + page + QStringLiteral("\r\n");
    project.Map = QStringLiteral("#define IDH_ID1 1\r\n");
    ASSERT_TRUE(OutputChmProject(project, false, false, false).ok());

    const auto gbk = [](const char *text) { return UnicodeToCodePage(u8s(text), 936); };
    const QByteArray hhp = readBytes(project.Folder + u8s("帮助.hhp"));
    EXPECT_TRUE(hhp.contains("Title=" + gbk("中文帮助") + "\r\n"));
    EXPECT_TRUE(hhp.contains("Default topic=" + gbk("介绍.htm") + "\r\n"));
    EXPECT_TRUE(hhp.contains("main=\"" + gbk("中文帮助") + "\",\"" + gbk("帮助.hhc") + "\""));
    EXPECT_TRUE(hhp.contains("Compiled file=" + QByteArray("帮助.chm") + "\r\n"));
    EXPECT_TRUE(hhp.contains("Contents file=" + QByteArray("帮助.hhc") + "\r\n"));
    EXPECT_TRUE(hhp.contains("[FILES]\r\n" + QByteArray("介绍.htm") + "\r\n"));
    EXPECT_TRUE(hhp.contains("IDH_ID1=" + QByteArray("介绍.htm") + "\r\n"));
    EXPECT_TRUE(hhp.contains("#include " + QByteArray("帮助.h") + "\r\n"));
    EXPECT_TRUE(readBytes(project.Folder + u8s("帮助.hhc")).contains(gbk("<UL>中文</UL>\r\n")));
}

TEST_F(CHMProjectFiles, AFileThatCannotBeWrittenIsNamed)
{
    project.Folder = dir.path() + QStringLiteral("/missing/");
    project.TOC = QStringLiteral("<UL></UL>");
    const FileResult result = OutputChmProject(project, false, false, false);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains(QStringLiteral("help.hhc"))) << result.error().toStdString();
}

TEST_F(CHMProjectFiles, DeletesTheProjectFilesWhenAsked)
{
    project.TOC = QStringLiteral("<UL></UL>");
    project.Map = QStringLiteral("#define IDH_ID1 1\r\n");
    project.Alias = QStringLiteral("IDH_ID1=a.htm\r\n");
    ASSERT_TRUE(OutputChmProject(project, false, false, true).ok());
    EXPECT_TRUE(QDir(project.Folder).isEmpty());
}
