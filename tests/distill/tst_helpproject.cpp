#include "distill/chmdecompile.h"
#include "distill/hhpfile.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

class HelpProject : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Names are relative to the temporary folder, and missing subfolders are created. An existing
    // file is replaced, which lets aliasMap use one project name again and again.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Uses a new reader for each call, so Context holds the rows of this project alone. Each row
    // has the form page:id.
    QStringList aliasMap(const QByteArray &project)
    {
        TCHMDecompile reader;
        reader.ReadAliasMap(write(QStringLiteral("map.hhp"), project));
        return reader.Context;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(HelpProject, AliasesAndMapGiveContextIds)
{
    // The trailing comment, the empty line and the tabs in these two files must not end up in a
    // page name or an id. They stay in place for all cases, but only the one with #include lines
    // refers to them.
    write(QStringLiteral("alias.h"), "IDH_B=b.htm ; comment\r\n\r\nIDH_C=c.htm\r\n");
    write(QStringLiteral("Map.H"), "#define IDH_B 20\r\n#define\tIDH_C\t30\r\n// other\r\n");
    // An alias links a symbol to a page, and the map links the symbol to a number. Without a map
    // row the symbol itself stands as the id; without an alias the page part is empty, as in ":5".
    // The rows come out as a, b, c although the project gives IDH_A after the included files.
    const struct
    {
        const char *what;
        QByteArray project;
        QStringList expected;
    } cases[] = {
        {"alias and map rows", "[ALIAS]\r\nIDH_A=a.htm\r\n[MAP]\r\n#define IDH_A 10\r\n", {u8s("a.htm:10")}},
        {"aliases without a map", "[ALIAS]\r\nIDH_A=a.htm\r\n\r\n[FILES]\r\nx.htm\r\n", {u8s("a.htm:IDH_A")}},
        {"included files, in other letter case, tabs and blanks",
         "[alias]\r\n#include alias.h\r\nIDH_A = a.htm\r\n[map]\r\n#include \"map.h\"\r\n#define IDH_A 10\r\n",
         {u8s("a.htm:10"), u8s("b.htm:20"), u8s("c.htm:30")}},
        {"a map row without an alias", "[MAP]\r\n#define IDH_X 5\r\n", {u8s(":5")}},
        {"no sections", "[OPTIONS]\r\nTitle=x\r\n", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(aliasMap(c.project), c.expected) << c.what;
}

TEST_F(HelpProject, ProjectFromWindowsWithOtherLetterCaseAndBackslashes)
{
    write(QStringLiteral("keepasscontents.hhc"),
          "<UL><LI><OBJECT><param name=\"Name\" value=\"Intro\"><param name=\"Local\" value=\"Help\\Intro.HTM\">"
          "</OBJECT></UL>");
    write(QStringLiteral("help/intro.htm"), "<html></html>");
    write(QStringLiteral("sub/index.hhk"),
          "<UL><LI><OBJECT><param name=\"Name\" value=\"start\"><param name=\"Local\" value=\"help/intro.htm\">"
          "</OBJECT></UL>");
    // The contents file in the options takes precedence over "other.hhc" in the window row, while
    // the index is named only in that row. The caption holds a comma, so splitting at every comma
    // would shift the fields after it.
    const QString hhp = write(QStringLiteral("Proj.hhp"),
                              "[OPTIONS]\r\nContents file=KeePassContents.hhc\r\nDefault topic=Help\\Intro.htm\r\n"
                              "Default Window=main\r\nTitle=KeePass Help\r\n\r\n"
                              "[WINDOWS]\r\nmain=\"KeePass, Help\",\"other.hhc\",\"Sub\\Index.HHK\",\"Help\\Intro.htm\",,,,,,0x2520\r\n"
                              "\r\n[ALIAS]\r\nIDH_INTRO=help\\intro.htm\r\n\r\n[MAP]\r\n#define IDH_INTRO 7\r\n");
    TCHMDecompile reader;
    const FileResult result = reader.LoadFromHHP(hhp);
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_EQ(reader.Title, u8s("KeePass Help"));
    // The default page keeps the project's own spelling, unlike the file paths and the entry
    // address below, which take the spelling on disk.
    EXPECT_EQ(reader.DefaultPage, u8s("Help\\Intro.htm"));
    EXPECT_EQ(reader.DefaultWindow, u8s("main"));
    EXPECT_EQ(reader.FileName, u8s("Proj"));
    EXPECT_EQ(reader.rootFolder, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(reader.hhcFile, dir.filePath(QStringLiteral("keepasscontents.hhc")));
    EXPECT_EQ(reader.hhkFile, dir.filePath(QStringLiteral("sub/index.hhk"))); // from the window
    // Stops the test here if the list is empty, before List[0] is used.
    ASSERT_EQ(reader.List.Count(), 1);
    EXPECT_EQ(reader.List[0]->Url, u8s("help/intro.htm"));
    // The alias and the index spell the page differently from the contents file, in slashes or
    // letter case, yet both must reach the same entry.
    EXPECT_EQ(reader.List[0]->ContextNumber, u8s("7"));
    EXPECT_EQ(reader.List[0]->Keywords, u8s("start"));
}

TEST_F(HelpProject, ProjectWithoutItsContentsFileFailsNamingIt)
{
    const QString none = write(QStringLiteral("none.hhp"), "[OPTIONS]\r\nTitle=x\r\n");
    // One reader serves all four loads, so a failed load must not prevent the next from reporting
    // its own error.
    TCHMDecompile reader;
    FileResult result = reader.LoadFromHHP(none);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains(none)) << result.error().toStdString();

    const QString missing = write(QStringLiteral("missing.hhp"), "[OPTIONS]\r\nContents file=gone.hhc\r\n");
    result = reader.LoadFromHHP(missing);
    EXPECT_FALSE(result.ok());
    // Both names are needed: the project that was opened and the contents file it asks for.
    EXPECT_TRUE(result.error().contains(missing) && result.error().contains(QLatin1String("gone.hhc")))
        << result.error().toStdString();

    // a default window with too few fields counts as naming no file
    const QString shortWindow = write(QStringLiteral("short.hhp"),
                                      "[OPTIONS]\r\nDefault Window=w\r\n[WINDOWS]\r\nw=\"Caption\"\r\n");
    EXPECT_FALSE(reader.LoadFromHHP(shortWindow).ok());

    // Only the path is built; no file is written, so the load fails on the project itself and the
    // message is compared in full.
    const QString absent = dir.filePath(QStringLiteral("absent.hhp"));
    EXPECT_EQ(reader.LoadFromHHP(absent).error(), absent + QStringLiteral(" doesn't exist!"));
}

TEST(HhpFile, QuotedFieldsKeepTheirCommas)
{
    // Two commas in a row give an empty field, which keeps later fields at their position, and a
    // field without quotes is accepted too.
    EXPECT_EQ(SplitQuotedFields(u8s("\"a,b\",\"c\",,d")), (QStringList{u8s("a,b"), u8s("c"), QString(), u8s("d")}));
    // An empty row gives no fields at all, whereas QString::split would return a single empty one.
    EXPECT_TRUE(SplitQuotedFields(QString()).isEmpty());
}
