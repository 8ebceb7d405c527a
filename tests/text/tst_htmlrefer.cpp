#include "text/htmlrefer.h"

#include "text/fileoperations.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

// Sets the shared extension list for one test and empties it afterwards.
class HtmlRefer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        useExtensions({".gif", ".htm", ".css"});
    }
    void TearDown() override { FileExtensions().Clear(); }

    static void useExtensions(std::initializer_list<const char *> extensions)
    {
        FileExtensions().Clear();
        for (const char *extension : extensions)
            FileExtensions().Add(u8s(extension));
    }

    QString folder() const { return m_dir.path() + u'/'; }

    void writeFile(const QString &name, const QString &text = QString()) const
    {
        const QString path = folder() + name;
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
};

QStringList u8list(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(u8s(text));
    return list;
}

} // namespace

TEST(HtmlReferSorted, InsertSortedUnique)
{
    QStringList list;
    EXPECT_TRUE(InsertSortedUnique(list, u8s("/b")));
    EXPECT_TRUE(InsertSortedUnique(list, u8s("/a")));
    EXPECT_TRUE(InsertSortedUnique(list, u8s("/c")));
    EXPECT_TRUE(InsertSortedUnique(list, u8s("/B")));
    EXPECT_FALSE(InsertSortedUnique(list, u8s("/b")));
    EXPECT_EQ(list, u8list({"/B", "/a", "/b", "/c"}));
}

// The scanner of GetFiles alone: names as found, before normalising and
// before the existence check.
TEST_F(HtmlRefer, ScannerFindsNames)
{
    struct Case
    {
        const char *text;
        std::initializer_list<const char *> names;
    };
    const Case cases[] = {
        {"<img src=\"pics/a.gif\">", {"/base/pics/a.gif"}},
        {"<img src=pics/a.gif>", {"/base/pics/a.gif"}},
        {"<p style=\"background: url(pics/a.gif)\">", {"/base/pics/a.gif"}},
        {"<p style=\"background: url('pics/a.gif')\">", {"/base/pics/a.gif"}},
        {"<a href=\"b.htm#top\">", {"/base/b.htm"}},
        {"<img src=\"a.gif?v=2\">", {"/base/a.gif"}},
        {"<img src=\"a.b.gif\">", {"/base/a.b.gif"}},
        {"<img src=\"my pic.gif\">", {"/base/my pic.gif"}},
        {"<img src=\"pics\\a.gif\">", {"/base/pics\\a.gif"}},
        {"<img src=\" a.gif \">", {"/base/a.gif"}},
        {"a.gif at the start", {"/base/a.gif"}},
        {"<img src=\"b.gif\"><img src=\"a.gif\"><img src='b.gif'>", {"/base/a.gif", "/base/b.gif"}},
        // absolute paths, schemes and anchors are not local references
        {"<img src=\"C:\\x\\a.gif\">", {}},
        {"<img src=\"http://host/a.gif\">", {}},
        {"<a href=\"#x.htm\">", {}},
        {"<a href=\"a|b.htm\">", {}},
        // extensions outside the list
        {"<img src=\"a.jpg\">", {}},
        {"<a href=\"b.html\">", {}},
        {"file.gif.bak ", {}},
    };
    for (const Case &c : cases) {
        THTMLRefer refer;
        refer.Path = u8s("/base/");
        refer.Source2 = u8s(c.text);
        QStringList list;
        refer.ExtractFiles(list);
        EXPECT_EQ(list, u8list(c.names)) << c.text;
    }
}

TEST_F(HtmlRefer, ScannerSkipsNamesLongerThanAPath)
{
    for (const int length : {4091, 4092}) {
        THTMLRefer refer;
        refer.Path = u8s("/base/");
        const QString name = QString(length, u'a') + u8s(".gif");
        refer.Source2 = u8s("url(") + name + u8s(") url(a.gif)");
        QStringList list;
        refer.ExtractFiles(list);
        QStringList expected = {u8s("/base/a.gif")};
        if (name.size() <= 4096)
            expected.append(u8s("/base/") + name);
        EXPECT_EQ(list, expected) << length;
    }
}

TEST_F(HtmlRefer, ScannerKeepsListSorted)
{
    THTMLRefer refer;
    refer.Path = u8s("/base/");
    refer.Source2 = u8s("<img src=\"c.gif\"><img src=\"a.gif\">");
    QStringList list = u8list({"/base/a.gif", "/base/b.gif"});
    refer.ExtractFiles(list);
    EXPECT_EQ(list, u8list({"/base/a.gif", "/base/b.gif", "/base/c.gif"}));
}

TEST_F(HtmlRefer, GetFilesListsExistingNormalisedFiles)
{
    writeFile(u8s("pics/a.gif"));
    writeFile(u8s("b.htm"));
    writeFile(u8s("my pic.gif"));
    writeFile(u8s("z.css"));
    writeFile(u8s("page.htm"),
              u8s("<link href=\"z.css\" rel=stylesheet>\r\n"
                  "<img src=\"pics/a.gif\"><img src=\"pics\\a.gif\"><img src=\"sub/../pics/a.gif\">\r\n"
                  "<a href=\"b.htm#top\">b</a><img src=\"my%20pic.gif\"><img src=\"missing.gif\">\r\n"
                  "<img src=\"http://host/b.htm\">"));
    // The list may already hold entries; those that are not files go too.
    QStringList list = {folder() + u8s("z.css"), folder() + u8s("gone.gif")};
    THTMLRefer refer;
    refer.GetFiles(folder() + u8s("page.htm"), list);
    QStringList expected;
    for (const char *name : {"b.htm", "my pic.gif", "page.htm", "pics/a.gif", "z.css"})
        expected.append(folder() + u8s(name));
    EXPECT_EQ(list, expected);
}

TEST_F(HtmlRefer, GetTemplateCutsReferences)
{
    writeFile(u8s("a.gif"));
    writeFile(u8s("b.htm"));
    writeFile(u8s("Up.GIF"));
    writeFile(u8s("pics/c.gif"));
    writeFile(u8s("a.gif b.gif"));
    writeFile(u8s("x y.htm"));
    struct Case
    {
        const char *text;
        std::initializer_list<const char *> pieces;
    };
    const Case cases[] = {
        {"<img src=\"a.gif\">", {"<img src=\"", "a.gif", "\">"}},
        {"<img src=a.gif>", {"<img src=", "a.gif", ">"}},
        {"<img src=a.gif border=0>", {"<img src=", "a.gif", " border=0>"}},
        {"url(pics/c.gif)", {"url(", "pics/c.gif", ")"}},
        {"url('pics\\c.gif')", {"url('", "pics\\c.gif", "')"}},
        {"<a href=\"b.htm#top\">", {"<a href=\"", "b.htm", "#top\">"}},
        {"<a href=b.htm?x=1>", {"<a href=", "b.htm", "?x=1>"}},
        {"<IMG SRC=\"Up.GIF\">", {"<IMG SRC=\"", "Up.GIF", "\">"}},
        {"<a href=\"x y.htm\">", {"<a href=\"", "x y.htm", "\">"}},
        // not references: missing file, unknown extension, bad context
        {"<img src=\"none.gif\">", {"<img src=\"none.gif\">"}},
        {"<img src=\"a.png\">", {"<img src=\"a.png\">"}},
        {"see a.gif, b.htm.", {"see a.gif, b.htm."}},
        {"<img src=\"a\r\n.gif\">", {"<img src=\"a\r\n.gif\">"}},
        {"<p>a.gif</p>", {"<p>a.gif</p>"}},
        // a walk back ends at the previous occurrence of the same extension
        {"\"a.gif b.gif\"", {"\"", "a.gif", " b.gif\""}},
        // two references: text, reference, text, reference, text
        {"<img src=\"a.gif\"><p>hello</p><a href='b.htm'>x</a>",
         {"<img src=\"", "a.gif", "\"><p>hello</p><a href='", "b.htm", "'>x</a>"}},
    };
    for (const Case &c : cases) {
        THTMLRefer refer;
        QStringList pieces = {u8s("old")};
        refer.GetTemplate(u8s(c.text), folder(), pieces);
        EXPECT_EQ(pieces, u8list(c.pieces)) << c.text;
        EXPECT_EQ(refer.count(), (pieces.size() - 1) / 2) << c.text;
    }
}

TEST_F(HtmlRefer, GetTemplatePositionsAreOneBasedAndSorted)
{
    writeFile(u8s("a.gif"));
    writeFile(u8s("b.htm"));
    THTMLRefer refer;
    QStringList pieces;
    // ".gif" is scanned before ".htm"; the positions still come out in text order.
    refer.GetTemplate(u8s("<a href=\"b.htm\"><img src=\"a.gif\">"), folder(), pieces);
    const QList<TReferPosition> expected = {{10, 15}, {27, 32}};
    EXPECT_EQ(refer.Positions, expected);
}

TEST_F(HtmlRefer, GetTemplateOverlappingNamesCutOnce)
{
    // ".gif" takes "a.gif" (stops at the blank's walk back to the quote) while
    // ".htm" takes the whole quoted name; the longer name is cut, once.
    writeFile(u8s("a.gif"));
    writeFile(u8s("a.gif x.htm"));
    THTMLRefer refer;
    QStringList pieces;
    refer.GetTemplate(u8s("<a href=\"a.gif x.htm\">"), folder(), pieces);
    EXPECT_EQ(pieces, u8list({"<a href=\"", "a.gif x.htm", "\">"}));
}

TEST_F(HtmlRefer, GetTemplateIgnoresEmptyExtension)
{
    writeFile(u8s("a.gif"));
    FileExtensions().Add(QString());
    THTMLRefer refer;
    QStringList pieces;
    refer.GetTemplate(u8s("<img src=\"a.gif\">"), folder(), pieces);
    EXPECT_EQ(pieces, u8list({"<img src=\"", "a.gif", "\">"}));
}

TEST_F(HtmlRefer, GetTemplateReadsFileWithItsFolder)
{
    useExtensions({".htm"});
    writeFile(u8s("t/pics/a.gif"));
    writeFile(u8s("t/b.htm"));
    writeFile(u8s("t/template.htm"), u8s("<img src=\"pics/a.gif\"><a href=\"b.htm\">"));
    THTMLRefer refer;
    QStringList pieces;
    refer.GetTemplate(folder() + u8s("t/template.htm"), pieces);
    EXPECT_EQ(pieces, u8list({"<img src=\"pics/a.gif\"><a href=\"", "b.htm", "\">"}));
    EXPECT_EQ(refer.Path, folder() + u8s("t/"));
}
