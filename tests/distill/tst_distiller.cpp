/*
 * Checks how a help system is turned into standalone pages: links and tags are rewritten, pages
 * are split, headers and footers that pages share are removed, and links between pages become
 * bookmarks. The tests that need files build them in a temporary folder, run TCHMDistill over them
 * and then inspect the entry list and the pages, which are rewritten in place. Where a project is
 * used, its contents file is loaded first, and the pages must be on disk before Execute or
 * Execute2 runs. Other tests fill rootFolder or List by hand and call a single step directly.
 */
#include "distill/chmdistill.h"
#include "distill/distilllinks.h"
#include "text/codepages.h"
#include "text/textfiles.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

// A file that cannot be opened gives an empty array, just like an empty file, so callers compare
// with bytes that are not empty or search for a known string.
QByteArray readBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// All three parts go in as raw HTML without escaping, so the content may close and reopen elements
// around it.
QString page(const QString &title, const QString &content, const QString &head = QString())
{
    return QStringLiteral("<html><head><title>") + title + QStringLiteral("</title>") + head
           + QStringLiteral("</head><body>") + content + QStringLiteral("</body></html>");
}

// The navigation every page of a typical help file repeats around its text.
QString navigated(const QString &title, const QString &text)
{
    return page(title, QStringLiteral("<div class=nav><a href=\"index.htm\">Home</a> | Product Guide Navigation</div>"
                                      "<h1>") + title + QStringLiteral("</h1><p>") + text
                           + QStringLiteral("</p><hr><p>Copyright 2005 Example Software Corporation</p>"));
}

// A paragraph of its own for each page: long enough to be the content, and
// unlike the others (similar paragraphs would count as shared).
QString longText(int n)
{
    static const char *const words[] = {"printing", "margins", "exporting", "fonts",   "tables",   "keyboard",
                                        "network",  "backup",  "colours",   "search",  "language", "accounts",
                                        "plugins",  "updates", "licence",   "shortcut"};
    QString text;
    // Start and stride both depend on n. For n = 1 the index runs 7, 11, 15, 3, 7 and gives
    // "backup accounts, shortcut fonts backup, ", with a comma where k and n have the same
    // remainder by 3 (k = 1, 4, 7). Words and commas repeat every 48 values of n, so among 1500
    // pages the number at the start is what keeps such paragraphs apart.
    for (int k = 0; k < 14; ++k)
        text += QLatin1String(words[(n * 7 + k * (n + 3)) % 16]) + (k % 3 == n % 3 ? QStringLiteral(", ") : QStringLiteral(" "));
    return QStringLiteral("Page %1 is about ").arg(n) + text.trimmed() + u'.';
}

// A help system in a folder: a help project, its contents file and pages,
// read like an import reads it.
class Distiller : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters, since paths are formed as root + name. The help folder sits
        // one level below the temporary folder, which leaves room for files beside it that must
        // stay untouched. The folder itself comes into being with the first write.
        root = dir.filePath(QStringLiteral("help/"));
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = root + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // An ASSERT would not compile here, because it returns without a value and this method
        // returns the path. The file is closed when the method returns, so its bytes are on disk
        // before a caller uses the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString write(const QString &name, const QString &text) { return write(name, text.toUtf8()); }

    // Contents items as (title, local or empty, nested list follows).
    void load(const QByteArray &hhc)
    {
        write(QStringLiteral("toc.hhc"), hhc);
        const QString hhp = write(QStringLiteral("help.hhp"), QByteArray("[OPTIONS]\r\nContents file=toc.hhc\r\n"));
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_TRUE(distill.LoadFromHHP(hhp).ok());
    }

    static QByteArray item(const char *name, const char *local = nullptr)
    {
        // The list item is left unclosed, as HTML allows. Without a local the Local parameter is
        // missing altogether, which makes the item a heading with no page.
        QByteArray text = QByteArray("<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"") + name + "\">";
        if (local)
            text += QByteArray("<param name=\"Local\" value=\"") + local + "\">";
        return text + "</OBJECT>\r\n";
    }

    QString text(const QString &name) { return ReadTextFile(root + name).text; }

    // Declared before distill and so destroyed after it: the folder outlives the object that works
    // on its files. GoogleTest builds a new fixture for each test, so neither files nor entries
    // carry over.
    QTemporaryDir dir;
    QString root;
    TCHMDistill distill;
};

} // namespace

TEST_F(Distiller, LinksAreRewrittenIntoTheHelpFolder)
{
    distill.rootFolder = root;
    distill.chmFile = dir.filePath(QStringLiteral("main.chm"));
    write(QStringLiteral("sub/p.htm"), QByteArray("x"));
    const QString current = root + QStringLiteral("sub/p.htm");
    // Results are relative to the page that holds the link, here in sub/, so a target in the root
    // gains "../". The name of the own chm file matches in any letter case. A drive path, or a
    // path that climbs above the root, shrinks to its bare file name, while "../f.htm" still lies
    // inside and stays. A link into another chm becomes empty, and one without "::" is returned
    // unchanged, like web and mail addresses.
    const struct
    {
        const char *url;
        const char *expected;
    } cases[] = {
        {"ms-its:main.chm::/sub/a.htm", "a.htm"},
        {"mk:@MSITStore:C:\\Help\\MAIN.CHM::/top.htm", "../top.htm"},
        {" /b.htm#x ", "../b.htm#x"},
        {"C:\\Windows\\help\\c.htm", "c.htm"},
        {"../../../etc/d.htm", "d.htm"},
        {"/../../e.htm", "e.htm"},
        {"../f.htm", "../f.htm"},
        {"http://example.com/a/../g.htm", "http://example.com/a/../g.htm"},
        {"mailto:x@example.com", "mailto:x@example.com"},
        {"ms-its:missing.chm::/a.htm", ""},
        {"ms-its:nothing", "ms-its:nothing"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(distill.ProcessDecompiledUrl(u8s(c.url), current), u8s(c.expected)) << c.url;
}

TEST_F(Distiller, RewritesAttributesOfTags)
{
    distill.rootFolder = root;
    const QString current = root + QStringLiteral("p.htm");
    // Quotes, blanks and unquoted values must come out as they went in; only the address changes.
    // A title attribute and the text between tags keep their leading slash. A quote that is never
    // closed still has its address rewritten, and a tag that never ends is left alone.
    const struct
    {
        const char *html;
        const char *expected;
    } cases[] = {
        {"<link media=\"screen\" href='/a.css'>", "<link media=\"all\" href='a.css'>"},
        {"<link media=print href=/a.css>", "<link media=print href=a.css>"},
        {"<a href = \"/x.htm\" title=\"/y.htm\">/z.htm</a>", "<a href = \"x.htm\" title=\"/y.htm\">/z.htm</a>"},
        {"<img src=\"/i.gif>", "<img src=\"i.gif>"},
        {"<td background=/b.gif nowrap>", "<td background=b.gif nowrap>"},
        {"a < b and <p", "a < b and <p"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(distill.ProcessSCR(u8s(c.html), current), u8s(c.expected)) << c.html;
}

TEST_F(Distiller, ChapterNumbersBookmarksAndThreshold)
{
    // The last step goes from level 0 straight to 2, skipping a level.
    for (int level : {0, 1, 1, 2, 0, 2})
        distill.List.Add()->Level = level;
    distill.GetChapterNumber();
    distill.GetBookmark();
    QStringList numbers;
    for (int i = 0; i < distill.List.Count(); ++i)
        numbers.append(distill.List[i]->ChapterNumber);
    // An entry at level 0 ends in a dot, deeper ones do not. Counters restart below a new parent,
    // and the skipped level stays as an empty part, hence "2..1".
    EXPECT_EQ(numbers, (QStringList{u8s("1."), u8s("1.1"), u8s("1.2"), u8s("1.2.1"), u8s("2."), u8s("2..1")}));
    // The bookmark number is the index in the list, counted from zero, and not the chapter number.
    EXPECT_EQ(distill.List[5]->Bookmark, u8s("Bookmark5"));

    // The replacement works on plain text, in style rules as well as in tags: letter case and
    // blanks around the colon do not matter, and the value keeps its quotes or the lack of them.
    EXPECT_EQ(UnhideStyles(u8s("a{DISPLAY : none} p{display:none} td[align=justify] <p ALIGN=\"justify\">")),
              u8s("a{display:block} p{display:block} td[Align=left] <p Align=\"left\">"));
}

TEST_F(Distiller, ImportOfAHelpSystemKeepsTheContentOfEachPage)
{
    // Unclosed list items and objects, a heading without a page, a web
    // address, a page every entry of a chapter shares through bookmarks.
    load(QByteArray("<HTML><BODY><UL>\r\n") + item("Intro", "intro.htm") + "<UL>" + item("Install", "install.htm")
         + item("Setup", "Setup.HTM") + "</UL>" + item("Reference") + "<UL>" + item("Part A", "ref.htm#a")
         + item("Part B", "ref.htm#b") + "</UL>" + item("Only anchor", "single.htm#s") + item("Site", "https://example.com/")
         + item("Frames", "frames.htm") + "<LI><OBJECT><param name=\"Name\" value=\"Broken\"><param name=\"Local\" value=\"broken.htm\">"
         + "</UL>");
    // The pages are written only after load, so the contents file is read before they exist. The
    // three links cover a page missing from the contents, one already listed in other letter case,
    // and one outside the folder.
    write(QStringLiteral("intro.htm"), navigated(u8s("Intro"), longText(1) + u8s(" See <a href=\"extra.htm\">more</a>, "
                                                                               "<a href=\"setup.htm#x\">setup</a> and <a href=\"../outside.htm\">out</a>.")));
    // The link to gen.htm exists only inside a script string, yet the page is expected in the
    // list.
    write(QStringLiteral("install.htm"), navigated(u8s("Install"), longText(2)
                                                                        + u8s("<script>document.write('<a href=\"gen.htm\">x</a>');</script>")));
    write(QStringLiteral("setup.htm"), navigated(u8s("Setup"), longText(3)));
    // Closes the paragraph opened by navigated, so that each anchor starts a paragraph of its own
    // and the page can be divided between Part A and Part B.
    write(QStringLiteral("ref.htm"), navigated(u8s("Reference"), u8s("</p><p><a name=\"a\"></a>")
                                                                      + longText(4) + u8s("</p><p><a name=\"b\"></a>") + longText(5)));
    write(QStringLiteral("single.htm"), navigated(u8s("Single"), u8s("<a name=\"s\"></a>") + longText(6)));
    write(QStringLiteral("frames.htm"), QByteArray("<html><FRAMESET cols=\"50%,50%\"><frame src=\"intro.htm\"></FRAMESET></html>"));
    write(QStringLiteral("broken.htm"), navigated(u8s("Broken"), longText(7)));
    write(QStringLiteral("extra.htm"), navigated(u8s("Extra page"), longText(8)));
    write(QStringLiteral("gen.htm"), navigated(u8s("Generated"), longText(9)));
    const QString outside = dir.filePath(QStringLiteral("outside.htm"));
    {
        // Both the hidden style and the leading slash would be changed if this file were
        // processed, so unchanged bytes show that it was not.
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p style=\"display:none\">untouched</p><a href=\"/x.htm\">");
    }

    distill.Execute2();

    QStringList rows;
    for (int i = 0; i < distill.List.Count(); ++i) {
        const TTitleList *e = distill.List[i];
        rows.append(QStringLiteral("%1|%2|%3|%4").arg(e->Topic).arg(e->Level).arg(e->Url).arg(e->Status));
    }
    // Two entries share ref.htm, so it is split into ref_0.htm and ref_1.htm; single.htm has one
    // entry and merely loses its anchor. Status 2 is expected for entries without content of their
    // own (a heading, a frameset), 3 for a web address. Pages found only through links follow at
    // the end under an untitled heading and take their topic from the page title. setup.htm is not
    // added again, although the link spells it differently.
    const QStringList expected{
        u8s("Intro|0|intro.htm|0"),       u8s("Install|1|install.htm|0"), u8s("Setup|1|Setup.HTM|0"),
        u8s("Reference|0||2"),            u8s("Part A|1|ref_0.htm|0"),    u8s("Part B|1|ref_1.htm|0"),
        u8s("Only anchor|0|single.htm|0"), u8s("Site|0|https://example.com/|3"), u8s("Frames|0|frames.htm|2"),
        u8s("Broken|0|broken.htm|0"),     u8s("|0||2"),                   u8s("Extra page|1|extra.htm|0"),
        u8s("Generated|1|gen.htm|0"),
    };
    EXPECT_EQ(rows, expected);

    // Header and footer that most pages share are gone; the text stays.
    const QString intro = text(QStringLiteral("intro.htm"));
    EXPECT_TRUE(intro.contains(longText(1))) << intro.toStdString();
    EXPECT_FALSE(intro.contains(u8s("Navigation")));
    EXPECT_FALSE(intro.contains(u8s("Copyright")));
    EXPECT_TRUE(intro.contains(u8s("<title>Intro</title>")));
    EXPECT_TRUE(intro.contains(u8s("href=\"outside.htm\""))) << "a link out of the folder keeps only its name";

    const QString partA = text(QStringLiteral("ref_0.htm"));
    const QString partB = text(QStringLiteral("ref_1.htm"));
    EXPECT_TRUE(partA.contains(longText(4)));
    // The split has to cut at the anchors; a mere copy of the whole page under two names would
    // fail here.
    EXPECT_FALSE(partA.contains(longText(5)));
    EXPECT_TRUE(partB.contains(longText(5)));
    EXPECT_TRUE(text(QStringLiteral("extra.htm")).contains(longText(8)));
    EXPECT_FALSE(text(QStringLiteral("extra.htm")).contains(u8s("Copyright")));

    // Nothing outside the help folder is written.
    EXPECT_EQ(readBytes(outside), QByteArray("<p style=\"display:none\">untouched</p><a href=\"/x.htm\">"));
    // This is the name a split of the outside page would get.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("outside_0.htm"))));
}

TEST_F(Distiller, PagesInLegacyCodePagesKeepTheirText)
{
    struct Case
    {
        int codePage;
        const char *charset;
        const char *text;
    };
    const Case cases[] = {
        {936, "gb2312", "简体中文的帮助页面"},
        {950, "big5", "繁體中文的說明頁面"},
        {932, "shift_jis", "日本語のヘルプページ"},
        {1252, "windows-1252", "Café, crème brûlée, déjà vu"},
    };
    for (const Case &c : cases) {
        // With a declaration the page names its own charset; without one, CodePage is what tells
        // the encoding.
        for (bool declared : {true, false}) {
            SCOPED_TRACE(std::string(c.charset) + (declared ? " declared" : " undeclared"));
            // Folder and distiller are new in each round, so no entry or code page from the round
            // before can influence the result.
            QTemporaryDir folder;
            TCHMDistill d;
            d.rootFolder = folder.path() + u'/';
            d.CodePage = c.codePage; // the help file's language
            const QString head = declared ? u8s("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=")
                                                + QLatin1String(c.charset) + u8s("\">")
                                          : QString();
            const QString html = page(u8s("T"), u8s("<p>") + u8s(c.text) + u8s("</p><a href=\"/b.htm\">b</a>"), head);
            const QByteArray bytes = UnicodeToCodePage(html, c.codePage);
            const QString file = d.rootFolder + QStringLiteral("a.htm");
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            // The file object stays in scope during FillFileList, so it must be closed here for
            // the buffered bytes to reach the disk.
            out.close();
            TTitleList *entry = d.List.Add();
            entry->Topic = u8s("A");
            entry->Url = u8s("a.htm");
            d.FillFileList();

            const QByteArray written = readBytes(file);
            // The text must still be in the original code page, not converted to UTF-8.
            EXPECT_TRUE(written.contains(UnicodeToCodePage(u8s(c.text), c.codePage)));
            const QString read = ReadTextFile(file).text;
            EXPECT_TRUE(read.contains(u8s(c.text))) << read.toStdString();
            // Shows that the page really was rewritten: a file left alone would pass the two
            // checks above but still hold "/b.htm".
            EXPECT_TRUE(read.contains(u8s("href=\"b.htm\"")));
        }
    }
}

TEST_F(Distiller, PageThatCannotBeReadWithoutLossIsLeftAsItIs)
{
    distill.rootFolder = root;
    distill.CodePage = 932;
    // A lone lead byte is no character in shift_jis, nor valid UTF-8.
    const QByteArray bytes("<html><body><p>\x81</p><a href=\"/b.htm\">b</a></body></html>");
    write(QStringLiteral("a.htm"), bytes);
    TTitleList *entry = distill.List.Add();
    entry->Url = u8s("a.htm");
    distill.Execute2();
    EXPECT_EQ(readBytes(root + QStringLiteral("a.htm")), bytes);
}

TEST_F(Distiller, BookmarkLinksForOneDocument)
{
    // One gets index 0 and chapter "1.", Two index 1 and chapter "1.1"; the bookmarks and the hint
    // below are built from these.
    load(QByteArray("<UL>") + item("One", "one.htm") + "<UL>" + item("Two", "two.htm") + "</UL></UL>");
    write(QStringLiteral("one.htm"), page(u8s("One"), u8s("<p><a name=\"top\"></a>") + longText(1)
                                                           + u8s(" <a href=\"two.htm#sec\">to two</a> <A HREF='#top'>up</A> <a href=\"http://x/\">web</a></p>")));
    write(QStringLiteral("two.htm"), page(u8s("Two"), u8s("<p><a name=\"sec\"></a>") + longText(2) + u8s("</p>")));
    distill.AddHint = true;
    distill.HintFormat = u8s("see [title no.]");
    distill.Execute();
    const QString one = text(QStringLiteral("one.htm"));
    EXPECT_TRUE(one.contains(u8s("<a name=\"Bookmark0_top\">"))) << one.toStdString();
    // The anchor is prefixed with the bookmark of the target page, not of the page holding the
    // link, and the hint follows the closing tag with the chapter number filled in.
    EXPECT_TRUE(one.contains(u8s("<a href=\"#Bookmark1_sec\">to two</a>(see 1.1)")));
    // A link within the page gets the prefix but no hint, which the blank right after the tag
    // proves. Quotes and letter case are kept.
    EXPECT_TRUE(one.contains(u8s("<A HREF='#Bookmark0_top'>up</A> ")));
    EXPECT_TRUE(one.contains(u8s("<a href=\"http://x/\">web</a></p>")));
}

// What most pages share goes and each page's own text stays, at any size: a
// large help is compared against a sample of its pages.
TEST_F(Distiller, SharedHeaderAndFooterAreFoundAtEverySize)
{
    for (const int pages : {5, 1500}) {
        // write and text both go through root, so changing it gives each size its own folder and
        // no page of the smaller help remains in the larger one.
        root = dir.filePath(QStringLiteral("help%1/").arg(pages));
        QByteArray hhc("<HTML><BODY><UL>\r\n");
        for (int n = 0; n < pages; ++n) {
            const QByteArray name = "p" + QByteArray::number(n) + ".htm";
            hhc += item(name.constData(), name.constData());
            write(QString::fromLatin1(name), navigated(QString::fromLatin1(name), longText(n)));
        }
        write(QStringLiteral("toc.hhc"), hhc + "</UL>");
        // load would use the fixture's distiller for both sizes; a new one per round starts with
        // an empty list.
        TCHMDistill sized;
        ASSERT_TRUE(sized.LoadFromHHP(write(QStringLiteral("help.hhp"), QByteArray("[OPTIONS]\r\nContents file=toc.hhc\r\n"))).ok());
        sized.Execute2();
        // For 5 pages this covers all of them (0, 1, 3, 2, 4); for 1500 it picks 0, 1, 3, 750 and
        // 1499, from the beginning, middle and end.
        for (const int n : {0, 1, 3, pages / 2, pages - 1}) {
            const QString page = text(u8s("p%1.htm").arg(n));
            EXPECT_TRUE(page.contains(longText(n))) << pages << " p" << n;
            EXPECT_FALSE(page.contains(u8s("Navigation"))) << pages << " p" << n;
            EXPECT_FALSE(page.contains(u8s("Copyright"))) << pages << " p" << n;
        }
    }
}
