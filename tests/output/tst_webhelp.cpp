#include "output/buildcommand.h"
#include "output/contents.h"
#include "output/webhelp/webhelpbuild.h"
#include "output/webhelp/webindex.h"
#include "output/webhelp/webpages.h"
#include "output/webhelp/websearch.h"
#include "output/webhelp/websearchindex.h"
#include "output/webhelp/webtree.h"
#include "project/ovp.h"

#include "qstringtest.h"
#include "webhelptestsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QUrl>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString fixture(const char *name)
{
    return QString::fromUtf8(readBytes(QStringLiteral(ORIVEL_TEST_DATA "/webhelp/") + QLatin1String(name)));
}

const char *const framePages[] = {"index.htm", "webhelpresponsive.htm", "indexh.htm", "webhelpframe.htm", "webhelptop.htm",
                                  "webhelptoph.htm", "webhelpcontents.htm", "webhelplefth.htm",
                                  "webhelpsearch.htm", "webhelpbookmark.htm", "webhelpleft.htm",
                                  "webhelptoolbar.htm", "webhelpindex.htm"};

// Every frame page carries every tag, so each test sees which ones a page replaces.
const QByteArray framePage =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=($CHARSET$)\">"
    "<title>($PROJECTTITLE$)</title></head><body background=\"back.jpg\">\n"
    "default=($DEFAULTPAGE$) width=($NAVWIDTH$) back=($BackColor$) font=($FONTCOLOR$)\n"
    "<!--BEGINBAR-->tabs<!--ENDBAR-->\n//document.write(1)\n"
    "nav=($NAVIGATION$)\nindex=($INDEXLIST$)\n</body></html>";

class WebHelp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath(QStringLiteral("project/"));
        program = dir.filePath(QStringLiteral("program/"));
        out = dir.filePath(QStringLiteral("site/"));
        QDir().mkpath(root);
        project.RootDir = root;
        project.Title = u8s("Help");
        project.Encoding = QStringLiteral("utf-8");
        project.WebHelpOutputFolder = dir.filePath(QStringLiteral("site"));
        project.WebBackColor = QStringLiteral("#FFFFFF");
        project.WebFontColor = QStringLiteral("#000080");
        project.ViewCompiledFile = false;
    }

    void write(const QString &name, const QByteArray &bytes) { writeBytes(root + name, bytes); }

    void writePage(const QString &name, const QByteArray &body, const QByteArray &title = "t")
    {
        write(name, "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                    "<title>" + title + "</title></head><body>" + body + "</body></html>");
    }

    void writeShipped()
    {
        for (const char *name : framePages)
            writeBytes(program + QStringLiteral("webhelp/") + QLatin1String(name), framePage);
        writeBytes(program + QStringLiteral("webhelp/languages.js"), "var lang;($SETLANGUAGE$)\n");
        writeBytes(program + QStringLiteral("webhelp/webhelptopic.js"), "var language=\"($HELPLANGUAGE$)\";\n");
        writeBytes(program + QStringLiteral("webhelp/style.css"), "body{}");
        writeBytes(program + QStringLiteral("webhelp/images/next.gif"), "NEXT");
        writeBytes(program + QStringLiteral("webhelp/bg/back3.jpg"), "BACK3");
        writeBytes(program + QStringLiteral("webhelp/imgs/tshaped.gif"), "T");
        writeBytes(program + QStringLiteral("webhelp/ricons/11.gif"), "R11");
        for (int i = 1; i <= 11; ++i)
            writeBytes(program + QStringLiteral("webhelp/icons/%1.gif").arg(i), QByteArray::number(i));
    }

    TopicNode *topic(TopicNode *parent, const QString &title, const QString &url, const QString &keywords = QString(),
                     int status = TLeftTreeData::LinkedPage)
    {
        TLeftTreeData data;
        data.Url = url;
        data.Keywords = keywords;
        data.Status = status;
        return project.TreeView().appendNode(parent, title, data);
    }

    TopicNode *toc() const { return project.tnTableOfContents; }

    // The project of the fixtures: nested topics, a heading without page,
    // an outside address, a title and a keyword that look like markup.
    void makeSmallProject()
    {
        write(QStringLiteral("a.htm"),
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
              "<title>old</title></head><body><p>Caf\xE9 start</p><img src=\"pics/one.gif\"></body></html>");
        writePage(QStringLiteral("sub/b.htm"),
                  "<h1>Install</h1><p>Line one<br>two</p><script>var x = 1;</script><ul><li>i</li></ul>");
        writePage(QStringLiteral("sub/c.htm"), "Deep \"quoted\" \\ text</body>");
        writePage(QStringLiteral("q.htm"), "<p>Question &amp; answer</p>");
        write(QStringLiteral("pics/one.gif"), "GIF89a-one");
        TopicNode *start = topic(toc(), u8s("Getting started"), QStringLiteral("a.htm"), u8s("Setup\r\nInstall#step2"));
        topic(start, u8s("Install"), QStringLiteral("sub/b.htm"), u8s("Setup\r\nSetup/Linux"));
        TopicNode *heading = topic(start, u8s("Empty heading"), QString(), QString(), TLeftTreeData::NoPage);
        topic(heading, u8s("Deep"), QStringLiteral("sub/c.htm"), u8s("Deep//er"));
        topic(toc(), u8s("Web"), QStringLiteral("http://example.com/x.htm"));
        topic(toc(), u8s("Q&A \"x\" <img src=x onerror=alert(1)>"), QStringLiteral("q.htm"),
              u8s("<b>bold</b>/child"));
    }

    void fill()
    {
        contents = std::make_unique<TContents>(program);
        contents->ovp = &project;
        contents->Fill();
    }

    BuildReport build()
    {
        lines.clear();
        return BuildOutputs(project, KindWebHelp, program, [this](const QString &line) { lines.append(line); },
                            true);
    }

    QTemporaryDir dir;
    QString root;
    QString program;
    QString out;
    TOvp project;
    std::unique_ptr<TContents> contents;
    QStringList lines;
};

} // namespace

// ---- contents tree ----

TEST_F(WebHelp, TreesOfTheSmallProjectMatchFixtures)
{
    makeSmallProject();
    fill();
    EXPECT_EQ(MakeJs(*contents), fixture("tree-script.txt"));
    EXPECT_EQ(MakeHTML(*contents), fixture("tree-static.txt"));
    project.StartFromRoot = false;
    project.DrawLines = false;
    project.AutoCollapse = true;
    project.RealColorIcon = true;
    EXPECT_EQ(MakeJs(*contents), fixture("tree-script-plain.txt"));
}

TEST_F(WebHelp, SingleTopicWithoutRootHasNeitherConnectorNorIndent)
{
    writePage(QStringLiteral("a.htm"), "A");
    topic(toc(), u8s("A"), QStringLiteral("a.htm"));
    project.StartFromRoot = false;
    fill();
    EXPECT_EQ(MakeJs(*contents),
              u8s("<script>SetEnv(0,false)</script><div><nobr><a href=\"topics/a.htm\" "
                  "onclick=\"return LinkClick('0',false,true)\" target=\"content\" title=\"A\" "
                  "onmousemove=\"window.status='A'\"><img src=\"icons/9.gif\" class=\"p\"> "
                  "<span id=\"l0\" class=\"unselected\">A</span></a></nobr></div>\r\n"
                  "<script>divlist = []</script>"));
    project.StartFromRoot = true;
    EXPECT_TRUE(MakeJs(*contents).contains(u8s("<div><nobr><img src=\"icons/sline.gif\" class=\"p\"><a ")));
}

TEST_F(WebHelp, FolderWithTwoChildrenOpensAndClosesOneBlock)
{
    for (const char *name : {"a.htm", "b.htm", "c.htm"})
        writePage(QLatin1String(name), "x");
    TopicNode *a = topic(toc(), u8s("A"), QStringLiteral("a.htm"));
    topic(a, u8s("B"), QStringLiteral("b.htm"));
    topic(a, u8s("C"), QStringLiteral("c.htm"));
    fill();
    const QString link = u8s("<a href=\"topics/%1.htm\" onclick=\"return LinkClick('%2',false,true)\" "
                             "target=\"content\" title=\"%3\" onmousemove=\"window.status='%3'\">"
                             "<img src=\"icons/9.gif\" class=\"p\"> <span id=\"l%2\" class=\"unselected\">%3</span></a>");
    EXPECT_EQ(MakeJs(*contents),
              u8s("<script>SetEnv(0,false)</script><div><nobr><a href=\"#\" onClick=\"return NodeClick('0')\">"
                  "<img id=\"imgn0\" src=\"icons/splus.gif\" class=\"p\"></a><a href=\"topics/a.htm\" "
                  "onclick=\"return LinkClick('0',true,true)\" onDblClick=\"return LinkDblClick('0')\" "
                  "target=\"content\" title=\"A\" onmousemove=\"window.status='A'\"><img id=\"img0\" "
                  "src=\"icons/1.gif\" class=\"p\"> <span id=\"l0\" class=\"unselected\">A</span></a>"
                  "</nobr></div>\r\n<div id=\"d0\" style=\"display:none\"><div><nobr>"
                  "<img src=\"icons/blank.gif\" class=\"p\"><img src=\"icons/tshaped.gif\" class=\"p\">")
                  + link.arg(u8s("b"), u8s("1"), u8s("B"))
                  + u8s("</nobr></div>\r\n<div><nobr><img src=\"icons/blank.gif\" class=\"p\">"
                        "<img src=\"icons/upangle.gif\" class=\"p\">")
                  + link.arg(u8s("c"), u8s("2"), u8s("C"))
                  + u8s("</nobr></div>\r\n</div><script>divlist = [0]</script>"));
}

TEST_F(WebHelp, LargeTreesKeepTheirOuterBranchesAsRecordsUntilOpened)
{
    // 21 chapters of 100 topics, the last topics of each in a subfolder.
    TopicNode *chapter = nullptr;
    TopicNode *folder = nullptr;
    for (int i = 0; i < 2100; ++i) {
        const QString title = QStringLiteral("T%1 <b>").arg(i);
        if (i % 100 == 0)
            chapter = topic(toc(), title, QString());
        else if (i % 100 == 90)
            folder = topic(chapter, title, QString());
        else
            topic(i % 100 > 90 ? folder : chapter, title, QString());
    }
    topic(folder, u8s("a|b\nc"), u8s("x|y.htm"));
    fill();
    std::vector<TreeBranch> branches;
    const QString tree = MakeJs(*contents, BranchWriting::BySize, &branches);
    // Each chapter's block is empty, marked with the chapter's level; its
    // items are records of its own, one line an item.
    ASSERT_EQ(branches.size(), 21u);
    EXPECT_EQ(tree.count(u8s("data-branch=")), 21);
    EXPECT_TRUE(tree.contains(u8s("<div id=\"d100\" style=\"display:none\" data-branch=\"1\"></div><div><nobr>")));
    EXPECT_FALSE(tree.contains(u8s("T101")));
    EXPECT_EQ(branches[1].folder, 100);
    EXPECT_TRUE(branches[1].records.startsWith(u8s("2|l|tshaped|p|9|topics/|T101 &lt;b&gt;\n")));
    // A subfolder and the pages in it.
    EXPECT_TRUE(branches[1].records.contains(
        u8s("\n2|l|uaplus|f|1|topics/|T190 &lt;b&gt;\n3|lb|tshaped|p|9|topics/|T191 &lt;b&gt;\n")));
    EXPECT_TRUE(branches[1].records.endsWith(u8s("3|lb|upangle|p|9|topics/|T199 &lt;b&gt;\n")));
    EXPECT_TRUE(branches[20].records.endsWith(u8s("|topics/x&#124;y.htm|a&#124;b&#10;c\n")));
    // The branch's file: a script call with the records as a string.
    EXPECT_TRUE(BranchScript(branches[1]).startsWith(u8s("orivelTree(100,\"2|l|tshaped|p|9|topics/|T101 &lt;b&gt;\\n")));
    EXPECT_TRUE(tree.contains(u8s("<script>divlist = [0,90,100,190,200,290,")));
    // Without a place for the records, or asked for, the tree is written whole.
    for (const QString &whole : {MakeJs(*contents), MakeJs(*contents, BranchWriting::Whole, &branches), MakeHTML(*contents)}) {
        EXPECT_FALSE(whole.contains(u8s("data-branch")));
        EXPECT_TRUE(whole.contains(u8s("T101 &lt;b&gt;</span>")));
    }
}

namespace {

// The contents page around a tree (with its branches' files, if any), as a
// browser's document after the tree page's load and a call of the tree
// script (ShowAll unless given), from Chromium's --dump-dom; empty without
// Chromium.
struct TreePage
{
    QString tree;
    std::vector<TreeBranch> branches;
    QString onLoad = QStringLiteral("ShowAll()");
};

std::vector<QString> treesInABrowser(const QString &folder, const std::vector<TreePage> &pages)
{
    const QString chromium = QStringLiteral("/usr/bin/chromium");
    if (!QFileInfo(chromium).isExecutable())
        return {};
    QString page = QString::fromUtf8(readBytes(QStringLiteral(ORIVEL_ASSETS "/webhelp/webhelpcontents.htm")));
    page.replace(u8s("($CHARSET$)"), u8s("utf-8"));
    std::vector<std::unique_ptr<QProcess>> runs;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QString site = folder + u8s("/site%1/").arg(i);
        const QString call = u8s("<script>window.addEventListener(\"load\", function () { ") + pages[i].onLoad
                             + u8s("; });</script></body>");
        writeBytes(site + u8s("webhelpcontents.htm"),
                   QString(page).replace(u8s("($NAVIGATION$)"), pages[i].tree).replace(u8s("</body>"), call).toUtf8());
        for (const TreeBranch &branch : pages[i].branches)
            writeBytes(site + u8s("tree/b%1.js").arg(branch.folder), BranchScript(branch).toUtf8());
        auto run = std::make_unique<QProcess>();
        // The time budget lets the branches' files load before the document is taken.
        run->start(chromium, {u8s("--headless"), u8s("--no-sandbox"), u8s("--disable-gpu"),
                              u8s("--user-data-dir=") + folder + u8s("/profile%1").arg(i), u8s("--virtual-time-budget=10000"),
                              u8s("--dump-dom"), QUrl::fromLocalFile(site + u8s("webhelpcontents.htm")).toString()});
        runs.push_back(std::move(run));
    }
    std::vector<QString> shown;
    for (auto &run : runs) {
        run->waitForFinished(60000);
        const QString dom = QString::fromUtf8(run->readAllStandardOutput());
        const qsizetype start = dom.indexOf(u8s("<div id=\"tree\""));
        shown.push_back(start < 0 ? dom : dom.mid(start, dom.indexOf(u8s("<script>window.addEventListener")) - start));
    }
    return shown;
}

} // namespace

// The page builds a lazy branch into the markup a small tree has, whatever
// the tree's settings, titles and shapes.
TEST_F(WebHelp, LazyBranchesGrowIntoTheMarkupOfTheWholeTree)
{
    TopicNode *first = topic(toc(), u8s("Chapter"), QStringLiteral("a.htm"));
    for (int i = 0; i < 3; ++i)
        topic(first, u8s("Page %1").arg(i), QStringLiteral("p%1.htm").arg(i));
    TopicNode *heading = topic(first, u8s("Heading | without page"), QString(), QString(), TLeftTreeData::NoPage);
    TopicNode *deep = topic(heading, u8s("It's \\ deep <b>&amp;"), QStringLiteral("d.htm"));
    topic(deep, u8s("Deepest\r\nline"), QStringLiteral("sub/it's|x.htm"));
    topic(heading, u8s("Outside"), QStringLiteral("http://example.com/a?b=1&c=2"));
    topic(first, u8s("Last \u2028 line"), QStringLiteral("z.htm"));
    topic(toc(), u8s("Lone page"), QStringLiteral("lone.htm"));
    TopicNode *second = topic(toc(), u8s("Second"), QString(), QString(), TLeftTreeData::NoPage);
    TopicNode *inner = topic(second, u8s("Inner folder"), QStringLiteral("i.htm"));
    topic(inner, u8s("Inner page"), QStringLiteral("ip.htm"));
    topic(toc(), u8s("End"), QStringLiteral("end.htm"));

    std::vector<TreePage> pages;
    for (const bool fromRoot : {false, true}) {
        project.StartFromRoot = fromRoot;
        project.DrawLines = !fromRoot;
        project.RealColorIcon = fromRoot;
        fill();
        pages.push_back({MakeJs(*contents, BranchWriting::Whole), {}});
        TreePage lazy;
        lazy.tree = MakeJs(*contents, BranchWriting::Lazy, &lazy.branches);
        ASSERT_EQ(lazy.branches.size(), 2u);
        pages.push_back(lazy);
    }
    // A topic deep in a branch not built yet, selected as its page asks.
    TreePage select = pages.back();
    select.onLoad = u8s("selectNode(6)");
    pages.push_back(select);
    const std::vector<QString> shown = treesInABrowser(dir.path(), pages);
    if (shown.empty())
        GTEST_SKIP() << "no Chromium at /usr/bin/chromium";
    for (int i = 0; i < 4; i += 2) {
        EXPECT_TRUE(shown[i].contains(u8s("id=\"l13\""))) << shown[i].toStdString();
        EXPECT_FALSE(shown[i + 1].contains(u8s("data-branch")));
        EXPECT_EQ(shown[i + 1].toStdString(), shown[i].toStdString());
    }
    // Its branch is built and open down to it; the other branch is not loaded.
    const QString &selected = shown[4];
    EXPECT_TRUE(selected.contains(u8s("<span id=\"l6\" class=\"selected\">"))) << selected.toStdString();
    // Blocks are the groups of the ARIA tree.
    for (const char *open : {"<div id=\"d0\" style=\"\" role=\"group\">", "<div id=\"d4\" style=\"\" role=\"group\">",
                             "<div id=\"d5\" style=\"\" role=\"group\">"})
        EXPECT_TRUE(selected.contains(u8s(open))) << open;
    EXPECT_TRUE(selected.contains(u8s("<div id=\"d10\" style=\"display:none\" data-branch=\"1\" role=\"group\"></div>")));
}

TEST(WebHelpIcons, IconArrayPairsPictures)
{
    struct Case
    {
        int icon;
        bool folder;
        bool realColor;
        const char *closed;
        const char *open;
    };
    const Case cases[] = {
        {0, true, false, "1.gif", "2.gif"},   {3, true, false, "3.gif", "4.gif"},
        {4, true, false, "3.gif", "4.gif"},   {8, true, false, "7.gif", "8.gif"},
        {12, true, false, "12.gif", "12.gif"}, {0, false, false, "9.gif", "9.gif"},
        {5, false, false, "5.gif", "5.gif"},  {5, true, true, "1.gif", "2.gif"},
        {5, false, true, "11.gif", "11.gif"},
    };
    for (const Case &c : cases) {
        const TIconPair pair = IconArray(c.icon, c.folder, c.realColor);
        EXPECT_EQ(pair.closed, QLatin1String(c.closed)) << c.icon << c.folder << c.realColor;
        EXPECT_EQ(pair.open, QLatin1String(c.open)) << c.icon << c.folder << c.realColor;
    }
}

// ---- index ----

TEST_F(WebHelp, IndexOfTheSmallProjectMatchesFixture)
{
    makeSmallProject();
    fill();
    EXPECT_EQ(MakeIndexForWeb(*contents), fixture("index.txt"));
}

TEST_F(WebHelp, IndexSharesOptionsAndWritesHeadings)
{
    writePage(QStringLiteral("a.htm"), "A");
    writePage(QStringLiteral("b.htm"), "B");
    topic(toc(), u8s("A"), QStringLiteral("a.htm"), u8s("Setup"));
    topic(toc(), u8s("B"), QStringLiteral("b.htm"), u8s("Setup"));
    fill();
    EXPECT_EQ(MakeIndexForWeb(*contents),
              u8s("<option value=\"writepage([['A','topics/a.htm'],['B','topics/b.htm']]);\">Setup</option>"));

    project.TreeView().removeChildren(toc());
    topic(toc(), u8s("A"), QStringLiteral("a.htm"), u8s("Setup/Linux"));
    fill();
    EXPECT_EQ(MakeIndexForWeb(*contents),
              u8s("<option>Setup</option>\r\n<option value=\"writepage([['A','topics/a.htm']]);\">"
                  "&nbsp;&nbsp;&nbsp;&nbsp;Linux</option>"));

    project.TreeView().removeChildren(toc());
    topic(toc(), u8s("A"), QStringLiteral("a.htm"), u8s("  \r\n"));
    fill();
    EXPECT_EQ(MakeIndexForWeb(*contents), QString());
}

// ---- titles, keywords and text stay data ----

TEST_F(WebHelp, HostileTitlesAndKeywordsComeOutAsText)
{
    const QString hostile[] = {u8s("<img src=x onerror=alert(1)>"), u8s("'); alert(1); ('"),
                               u8s("</script><script>alert(1)</script>"), u8s("a\\'b\"c&d")};
    int n = 0;
    for (const QString &title : hostile) {
        const QString name = QStringLiteral("p%1.htm").arg(n++);
        writePage(name, "x");
        topic(toc(), title, name, title + u8s("/") + title);
    }
    fill();
    for (const QString &tree : {MakeJs(*contents), MakeHTML(*contents)}) {
        EXPECT_FALSE(tree.contains(u8s("<img src=x"))) << tree.toStdString();
        EXPECT_FALSE(tree.contains(u8s("</script><script>alert")));
        EXPECT_TRUE(tree.contains(u8s("title=\"&lt;img src=x onerror=alert(1)&gt;\"")));
        EXPECT_TRUE(tree.contains(u8s(">&lt;img src=x onerror=alert(1)&gt;</span>")));
        EXPECT_TRUE(tree.contains(u8s(">a\\'b&quot;c&amp;d</span>")));
    }
    const QString tree = MakeJs(*contents);
    EXPECT_TRUE(tree.contains(u8s("window.status='\\'); alert(1); (\\''\"")));
    EXPECT_TRUE(tree.contains(u8s("window.status='a\\\\\\'b&quot;c&amp;d'\"")));

    const QString index = MakeIndexForWeb(*contents);
    EXPECT_FALSE(index.contains(u8s("<img src=x"))) << index.toStdString();
    EXPECT_FALSE(index.contains(u8s("</script>")));
    EXPECT_TRUE(index.contains(u8s("<option>&lt;img src=x onerror=alert(1)&gt;</option>")));
    EXPECT_TRUE(index.contains(u8s("['\\'); alert(1); (\\'','topics/p1.htm']")));
    EXPECT_TRUE(index.contains(u8s("['a\\\\\\'b&quot;c&amp;d','topics/p3.htm']")));
}

TEST_F(WebHelp, WebAddressTopicsLinkToTheirAddressAndScriptsToNothing)
{
    writePage(QStringLiteral("a.htm"), "x");
    topic(toc(), u8s("Page"), QStringLiteral("a.htm"));
    topic(toc(), u8s("Web"), u8s(" https://example.org/a?b=1&c=2 "), QString(), TLeftTreeData::OutsideLink);
    topic(toc(), u8s("Mail"), u8s("mailto:help@example.org"), QString(), TLeftTreeData::OutsideLink);
    topic(toc(), u8s("Script"), u8s("javascript:alert(1)"), QString(), TLeftTreeData::OutsideLink);
    fill();
    for (const QString &tree : {MakeJs(*contents), MakeHTML(*contents)}) {
        EXPECT_TRUE(tree.contains(u8s("href=\"https://example.org/a?b=1&amp;c=2\""))) << tree.toStdString();
        EXPECT_TRUE(tree.contains(u8s("href=\"mailto:help@example.org\"")));
        EXPECT_FALSE(tree.contains(u8s("javascript:")));
        EXPECT_FALSE(tree.contains(u8s("href=\"topics/\"")));
    }
}

TEST(WebHelpPages, SynScriptPointsAtTheSiteIndexAndEscapesTheAddress)
{
    const QString top = SynScript(u8s("a.htm"), 0);
    EXPECT_TRUE(top.startsWith(u8s("<script language=\"JavaScript\" type=\"text/JavaScript\">\r\nfunction syn(){\r\n")));
    EXPECT_TRUE(top.contains(u8s("  parent.nav.tree.selectNode(0);\r\n")));
    EXPECT_TRUE(top.contains(u8s("  parent.location.href = \"../index.htm?page=a.htm\";\r\n")));
    EXPECT_TRUE(top.contains(u8s("}\r\n</script> \r\n")));
    // Its message names the page, for the responsive page's address.
    EXPECT_TRUE(top.contains(u8s("parent.postMessage({orivel:\"select\",n:0,page:\"a.htm\"},\"*\")")));
    EXPECT_TRUE(top.endsWith(u8s("<link rel=\"stylesheet\" type=\"text/css\" href=\"../webhelptopic.css\">\r\n"
                                 "<script type=\"text/javascript\" src=\"../webhelptopic.js\"></script>\r\n")));
    // A page outside the contents reports its address when framed, and
    // neither selects a node nor leads into the site when opened alone.
    const QString outside = SynScript(u8s("sub/x y.htm"), -1);
    EXPECT_TRUE(outside.contains(u8s("if(parent!=self){try{parent.postMessage({orivel:\"select\",n:-1,page:\"sub/x%20y.htm\"},\"*\");}catch(e){}}")))
        << outside.toStdString();
    EXPECT_FALSE(outside.contains(u8s("selectNode")));
    EXPECT_FALSE(outside.contains(u8s("index.htm")));
    EXPECT_TRUE(outside.contains(u8s("href=\"../../webhelptopic.css\"")));
    EXPECT_TRUE(SynScript(u8s("sub\\a.htm"), 7).contains(u8s("\"../../index.htm?page=sub/a.htm\";")));
    const QString hostile = SynScript(u8s("x\";alert(1);'</script> 100%.htm"), 1);
    EXPECT_TRUE(hostile.contains(u8s("\"../../index.htm?page=x%22%3Balert%281%29%3B%27%3C/script%3E%20100%25.htm\";")))
        << hostile.toStdString();
    EXPECT_TRUE(hostile.contains(u8s("page:\"x%22%3Balert%281%29%3B%27%3C/script%3E%20100%25.htm\"}")));
}

TEST(WebHelpPages, AddSavedFromUrlMarksThePageAsLocal)
{
    const QString mark = u8s("<!-- saved from url=(0014)about:internet -->");
    EXPECT_EQ(AddSavedFromUrl(u8s("<html></html>")),
              u8s("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n") + mark
                  + u8s("\r\n<html></html>"));
    EXPECT_EQ(AddSavedFromUrl(u8s("<!doctype html>\n<html></html>")),
              u8s("<!doctype html>\r\n") + mark + u8s("\n<html></html>"));
}

// ---- the site ----

TEST_F(WebHelp, SiteOfTheSmallProject)
{
    writeShipped();
    makeSmallProject();
    write(QStringLiteral("sub/it's.htm"), "<html><body>default</body></html>");
    project.WebHelpDefaultSame = false;
    project.WebHelpDefault = u8s("sub/it's.htm");
    project.WebHelpLanguage = 6;
    project.WebBackground = 3;
    project.NavWidth = 200;
    project.Title = u8s("Help & <more>");
    writeBytes(out + QStringLiteral("stale.htm"), "old");

    const BuildReport report = build();
    ASSERT_TRUE(report.allBuilt()) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u8s("Filename: ") + QDir::toNativeSeparators(out + u8s("index.htm"))));
    EXPECT_FALSE(QFileInfo::exists(out + u8s("stale.htm")));

    // Frame pages: the tags of each page replaced, the others left.
    const QString index = readUtf8(out + u8s("index.htm"));
    EXPECT_TRUE(index.contains(u8s("<title>Help &amp; &lt;more&gt;</title>")));
    // The default page is written as an address, safe in script strings and attributes.
    // The responsive page is the door: it has the width and colours the frame set spreads over its pages.
    EXPECT_TRUE(index.contains(u8s("default=sub/it%27s.htm width=200 back=#FFFFFF font=#000080")));
    EXPECT_TRUE(readUtf8(out + u8s("indexh.htm")).contains(u8s("default=sub/it%27s.htm width=($NAVWIDTH$)")));
    EXPECT_TRUE(readUtf8(out + u8s("webhelpframe.htm")).contains(u8s("width=200 back=#FFFFFF font=($FONTCOLOR$)")));
    const QString top = readUtf8(out + u8s("webhelptop.htm"));
    EXPECT_TRUE(top.contains(u8s("back=#FFFFFF font=#000080")));
    EXPECT_TRUE(top.contains(u8s("<body background=\"back.jpg\">")));
    EXPECT_TRUE(top.contains(u8s("//document.write")));
    const QString treePage = readUtf8(out + u8s("webhelpcontents.htm"));
    EXPECT_TRUE(treePage.contains(u8s("nav=") + fixture("tree-script.txt") + u8s("\nindex=($INDEXLIST$)")));
    EXPECT_TRUE(treePage.contains(u8s("<!--BEGINBAR-->tabs<!--ENDBAR-->")));
    EXPECT_TRUE(readUtf8(out + u8s("webhelplefth.htm")).contains(u8s("nav=") + fixture("tree-static.txt")));
    EXPECT_TRUE(readUtf8(out + u8s("webhelpindex.htm")).contains(u8s("nav=($NAVIGATION$)\nindex=") + fixture("index.txt")));
    EXPECT_TRUE(readUtf8(out + u8s("webhelpleft.htm")).contains(u8s("back=($BackColor$)")));
    EXPECT_EQ(readUtf8(out + u8s("languages.js")), u8s("var lang;lang=\"se\";\n"));
    // Pages that name no language take the help's, as a language tag.
    EXPECT_EQ(readUtf8(out + u8s("webhelptopic.js")), u8s("var language=\"es\";\n"));
    EXPECT_EQ(readUtf8(out + u8s("data.js")), fixture("data.js"));

    // The search index: pages in the order of data.js, titles and texts as the
    // search page shows them (entities decoded, blanks joined), values escaped.
    const QString search = out + u8s("search/");
    // Few pages: one word shard, its first word in index.js.
    EXPECT_EQ(readUtf8(search + u8s("index.js")),
              u8s("orivelSearch.index({pages:5,textsPerShard:8,titleBuckets:1,shards:[\"1\"],summaries:[]});"));
    EXPECT_EQ(readUtf8(search + u8s("t0.js")),
              u8s("orivelSearch.texts(0,[\"Getting started\",\"topics/a.htm\",\" Café start\","
                  "\"Q&A \\\"x\\\" \\u003Cimg src=x onerror=alert(1)>\",\"topics/q.htm\",\" Question & answer\","
                  "\"Install\",\"topics/sub/b.htm\",\"Install Line one two i \","
                  "\"Deep\",\"topics/sub/c.htm\",\"Deep \\\"quoted\\\" \\\\ text\","
                  "\"sub/it\\'s.htm\",\"topics/sub/it\\'s.htm\",\"default\"]);"));
    // Each word with its pages: step from the page before, a letter for times
    // in the text * 2 + 1 when the title has it.
    const QString words = readUtf8(search + u8s("w0.js"));
    EXPECT_TRUE(words.startsWith(u8s("orivelSearch.words(0,{\"1\":"))) << words.toStdString();
    EXPECT_TRUE(words.contains(u8s("\"café\":\"0C\""))) << words.toStdString();
    EXPECT_TRUE(words.contains(u8s("\"install\":\"2D\""))) << words.toStdString();
    EXPECT_TRUE(readUtf8(search + u8s("e%1.js").arg(TitleBucket(u8s("install"), 1))).contains(u8s("\"install\":[2]")));

    // Shipped files and pictures; missing ones are skipped.
    EXPECT_EQ(readBytes(out + u8s("back.jpg")), "BACK3");
    EXPECT_EQ(readBytes(out + u8s("style.css")), "body{}");
    EXPECT_EQ(readBytes(out + u8s("images/next.gif")), "NEXT");
    EXPECT_FALSE(QFileInfo::exists(out + u8s("images/print.gif")));
    EXPECT_EQ(readBytes(out + u8s("icons/tshaped.gif")), "T");
    for (const char *name : {"1.gif", "2.gif", "9.gif"})
        EXPECT_TRUE(QFileInfo::exists(out + u8s("icons/") + QLatin1String(name))) << name;
    EXPECT_FALSE(QFileInfo::exists(out + u8s("icons/11.gif")));

    // Topic pages: UTF-8 with a mark, the topic title, the tree script.
    const QByteArray a = readBytes(out + u8s("topics/a.htm"));
    EXPECT_TRUE(a.startsWith("\xEF\xBB\xBF<!DOCTYPE HTML PUBLIC")) << a.constData();
    const QString aText = readUtf8(out + u8s("topics/a.htm"));
    EXPECT_TRUE(aText.contains(u8s("charset=UTF-8")));
    EXPECT_TRUE(aText.contains(u8s("<title>Getting started</title>")));
    EXPECT_TRUE(aText.contains(u8s("<body><script language=\"JavaScript\"")));
    EXPECT_TRUE(aText.contains(u8s("selectNode(0);")));
    EXPECT_TRUE(aText.contains(u8s("Café start")));
    const QString b = readUtf8(out + u8s("topics/sub/b.htm"));
    EXPECT_TRUE(b.contains(u8s("\"../../index.htm?page=sub/b.htm\""))) << b.toStdString();
    EXPECT_TRUE(b.contains(u8s(",page:\"sub/b.htm\"}")));
    EXPECT_TRUE(b.contains(u8s("<link rel=\"stylesheet\" type=\"text/css\" href=\"../../webhelptopic.css\">")));
    const QString q = readUtf8(out + u8s("topics/q.htm"));
    EXPECT_TRUE(q.contains(u8s("<title>Q&amp;A &quot;x&quot; &lt;img src=x onerror=alert(1)&gt;</title>")))
        << q.toStdString();
    EXPECT_EQ(readBytes(out + u8s("topics/pics/one.gif")), "GIF89a-one");
    // A page without a head to declare its charset in is UTF-8 all the same.
    EXPECT_TRUE(readBytes(out + u8s("topics/sub/it's.htm")).startsWith("\xEF\xBB\xBF<!DOCTYPE"));
}

TEST_F(WebHelp, SiteOptionsChangeTheFramePages)
{
    writeShipped();
    writePage(QStringLiteral("a.htm"), "A");
    topic(toc(), u8s("A"), QStringLiteral("a.htm"));
    project.ShowIndex = false;
    project.WebBackground = 0;
    project.WebHelpLanguage = 0;
    project.RealColorIcon = true;
    project.WebHelpClassicFrames = true;
    project.WebBackColor = u8s("#fff\";alert(1)//");
    ASSERT_TRUE(build().allBuilt()) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(readUtf8(out + u8s("webhelpframe.htm")).contains(u8s("back=#fffalert1 ")));
    for (const char *name : {"webhelptop.htm", "webhelptoph.htm"}) {
        const QString top = readUtf8(out + QLatin1String(name));
        EXPECT_TRUE(top.contains(u8s("<body>\n"))) << name;
        EXPECT_TRUE(top.contains(u8s("\ndocument.write(1)"))) << name;
        EXPECT_FALSE(top.contains(u8s("//document"))) << name;
    }
    for (const char *name : {"webhelpcontents.htm", "webhelplefth.htm", "webhelpindex.htm"})
        EXPECT_FALSE(readUtf8(out + QLatin1String(name)).contains(u8s("tabs"))) << name;
    EXPECT_TRUE(readUtf8(out + u8s("webhelpsearch.htm")).contains(u8s("tabs")));
    // The frame set is the door when the project keeps it.
    EXPECT_TRUE(readUtf8(out + u8s("index.htm")).contains(u8s("default=a.htm width=($NAVWIDTH$)")));
    EXPECT_EQ(readUtf8(out + u8s("languages.js")), u8s("var lang;\n"));
    EXPECT_FALSE(QFileInfo::exists(out + u8s("back.jpg")));
    EXPECT_EQ(readBytes(out + u8s("icons/11.gif")), "R11");
}

// The responsive page carries the header: without index and search it has no
// search box, without a background picture no picture.
TEST_F(WebHelp, ResponsivePageFollowsTheHeaderOptions)
{
    writeShipped();
    writePage(QStringLiteral("a.htm"), "A");
    topic(toc(), u8s("A"), QStringLiteral("a.htm"));
    for (const bool showIndex : {true, false}) {
        project.ShowIndex = showIndex;
        project.WebBackground = showIndex ? 3 : 0;
        ASSERT_TRUE(build().allBuilt()) << lines.join(u'\n').toStdString();
        const QString index = readUtf8(out + u8s("index.htm"));
        EXPECT_EQ(index.contains(u8s("//document.write(1)")), showIndex) << index.toStdString();
        EXPECT_EQ(index.contains(u8s(" background=\"back.jpg\"")), showIndex) << index.toStdString();
        EXPECT_TRUE(index.contains(u8s("default=a.htm width=270 back=#FFFFFF font=#000080")));
    }
}

TEST_F(WebHelp, TemplatePagesCarryTheTreeScript)
{
    writeShipped();
    write(QStringLiteral("tpl/page.htm"),
          "<html><head><title>T</title><link rel=stylesheet href=\"t.css\"></head><body><h1>($title$)</h1>"
          "<div>($content$)</div></body></html>");
    write(QStringLiteral("tpl/t.css"), "h1{}");
    writePage(QStringLiteral("sub/a.htm"), "<p>Alpha</p>", "old title");
    writePage(QStringLiteral("own.htm"), "<p>Own</p>");
    writePage(QStringLiteral("extra.htm"), "<p>Extra</p>");
    topic(toc(), u8s("A </title><b>"), QStringLiteral("sub/a.htm"));
    TopicNode *own = topic(toc(), u8s("Own"), QStringLiteral("own.htm"));
    TLeftTreeData ownData = own->data;
    ownData.ApplyTemp = true;
    project.TreeView().setNodeData(own, ownData);
    TLeftTreeData extra;
    extra.Url = QStringLiteral("extra.htm");
    extra.Kind = TLeftTreeData::PageOutsideToc;
    project.TreeView().appendNode(project.tnUnvisiblePages, u8s("Extra"), extra);
    project.WebHelpTemplateSame = false;
    project.WebHelpTemplate = QStringLiteral("tpl/page.htm");
    ASSERT_TRUE(build().allBuilt()) << lines.join(u'\n').toStdString();

    const QString a = readUtf8(out + u8s("topics/sub/a.htm"));
    EXPECT_TRUE(a.contains(u8s("<title>A &lt;/title&gt;&lt;b&gt;</title>"))) << a.toStdString();
    EXPECT_TRUE(a.contains(u8s("<h1>A &lt;/title&gt;&lt;b&gt;</h1>")));
    EXPECT_TRUE(a.contains(u8s("href=\"../tpl/t.css\"")));
    EXPECT_TRUE(a.contains(u8s("\"../../index.htm?page=sub/a.htm\"")));
    EXPECT_TRUE(a.contains(u8s("<div><p>Alpha</p></div>")));
    EXPECT_TRUE(a.contains(u8s("charset=UTF-8")));
    // A topic kept out of the template is not merged, but follows the tree
    // like every topic; a page outside the contents only reports its address.
    const QString ownPage = readUtf8(out + u8s("topics/own.htm"));
    EXPECT_FALSE(ownPage.contains(u8s("<h1>")));
    EXPECT_TRUE(ownPage.contains(u8s("selectNode(1);"))) << ownPage.toStdString();
    EXPECT_TRUE(ownPage.contains(u8s("<title>t</title>")));
    const QString extraPage = readUtf8(out + u8s("topics/extra.htm"));
    EXPECT_TRUE(extraPage.contains(u8s("<h1>Extra</h1>")));
    EXPECT_FALSE(extraPage.contains(u8s("syn()")));
    EXPECT_TRUE(extraPage.contains(u8s("n:-1,page:\"extra.htm\"")));
    EXPECT_EQ(readBytes(out + u8s("topics/tpl/t.css")), "h1{}");
    EXPECT_FALSE(QFileInfo::exists(out + u8s("topics/tpl/page.htm")));
}

TEST_F(WebHelp, FilesOutsideTheProjectAreNotWritten)
{
    writeShipped();
    writeBytes(dir.filePath(QStringLiteral("shared/pic.gif")), "SHARED");
    writePage(QStringLiteral("a.htm"), "<img src=\"../shared/pic.gif\">");
    topic(toc(), u8s("A"), QStringLiteral("a.htm"));
    topic(toc(), u8s("Up"), QStringLiteral("../outside.htm"));
    writeBytes(dir.filePath(QStringLiteral("outside.htm")), "<html><body>outside</body></html>");
    ASSERT_TRUE(build().allBuilt()) << lines.join(u'\n').toStdString();
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("shared/pic.gif"))), "SHARED");
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("outside.htm"))), "<html><body>outside</body></html>");
    EXPECT_FALSE(QFileInfo::exists(out + u8s("shared/pic.gif")));
    EXPECT_FALSE(QFileInfo::exists(out + u8s("outside.htm")));
    EXPECT_TRUE(lines.join(u'\n').contains(u8s("outside the project folder")));
}

TEST_F(WebHelp, UnsafeOutputFoldersAreRefused)
{
    writeShipped();
    writePage(QStringLiteral("a.htm"), "A");
    topic(toc(), u8s("A"), QStringLiteral("a.htm"));
    // A stand-in home folder, so that a fault here cannot touch the real one.
    const QByteArray realHome = qgetenv("HOME");
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    const QString folders[] = {QString(), u8s("<Project_Folder>"), root, dir.path(), u8s("/"), home};
    for (const QString &folder : folders) {
        project.WebHelpOutputFolder = folder;
        const BuildReport report = build();
        EXPECT_FALSE(report.allBuilt()) << folder.toStdString();
        EXPECT_EQ(report.failures.size(), 1);
        EXPECT_TRUE(QFileInfo::exists(root + u8s("a.htm")));
        EXPECT_FALSE(QFileInfo::exists(root + u8s("topics"))) << folder.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(u8s("topics"))));
    }
    EXPECT_FALSE(QFileInfo::exists(home + u8s("/data.js")));
    qputenv("HOME", realHome);
}

TEST_F(WebHelp, NothingIsWrittenWithoutTopicsOrWithAMissingTemplate)
{
    writeShipped();
    writeBytes(out + QStringLiteral("keep.htm"), "keep");
    EXPECT_FALSE(build().allBuilt());
    EXPECT_EQ(readBytes(out + u8s("keep.htm")), "keep");

    writePage(QStringLiteral("a.htm"), "A");
    topic(toc(), u8s("A"), QStringLiteral("a.htm"));
    project.HtmlHelpTemplate = QStringLiteral("missing.htm");
    EXPECT_FALSE(build().allBuilt());
    EXPECT_TRUE(lines.contains(u8s("The template \"") + QDir::toNativeSeparators(root + u8s("missing.htm"))
                               + u8s("\" is not exsiting!")));
    EXPECT_EQ(readBytes(out + u8s("keep.htm")), "keep");
    EXPECT_FALSE(QFileInfo::exists(out + u8s("index.htm")));
}
