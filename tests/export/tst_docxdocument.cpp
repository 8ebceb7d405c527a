#include "export/classstyles.h"
#include "project/docpdfsettings.h"
#include "export/documentfonts.h"
#include "export/docxdocument.h"
#include "export/htmltodocx.h"
#include "export/keywordindex.h"
#include "export/picturesize.h"
#include "export/zippackage.h"
#include "distill/titlelist.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

// A PNG header of the given size: all the builder reads of a picture.
QByteArray pngOfSize(int width, int height)
{
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((value >> shift) & 0xFF);
    }
    return bytes + QByteArray(16, '\0');
}

QString convert(const QString &html, DocxResources &resources, const QString &folder = QString(), int textWidth = 9000)
{
    return HtmlToDocx(resources, folder, textWidth).Convert(html);
}

} // namespace

TEST(HtmlToDocx, ConvertsFormattingLinksListsAndTables)
{
    struct Case
    {
        const char *html;
        std::vector<const char *> contains;
        std::vector<const char *> absent;
    };
    const Case cases[] = {
        {"<p>a <b>bold</b> <i>it</i> <u>un</u> <s>st</s></p>",
         {"<w:b/>", "<w:i/>", "<w:u w:val=\"single\"/>", "<w:strike/>", ">bold</w:t>"},
         {}},
        // A page's own heading keeps its look but is no document heading.
        {"<h1>Own heading</h1><p>x</p>", {"<w:b/>", "<w:sz w:val=\"28\"/>", "<w:keepNext/>"}, {"pStyle", "outlineLvl"}},
        {"<p>see <a href=\"#Bookmark3_part\">there</a></p>", {"<w:hyperlink w:anchor=\"Bookmark3_part\""}, {"r:id"}},
        {"<p><a href=\"https://example.org/\">web</a></p>", {"<w:hyperlink r:id=\"rId1\""}, {}},
        {"<a name=\"Bookmark2_top\"></a><p>x</p>", {"w:name=\"Bookmark2_top\""}, {}},
        {"<ul><li>a<li>b</ul><ol><li>c</li></ol>",
         {"<w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/>", "<w:numId w:val=\"2\"/>"},
         {}},
        {"<ul><li>a<ul><li>b</li></ul></li></ul>", {"<w:ilvl w:val=\"1\"/><w:numId w:val=\"2\"/>"}, {}},
        {"<font color=\"#ff0000\" face=\"Arial\" size=\"5\">x</font>",
         {"<w:color w:val=\"FF0000\"/>", "w:ascii=\"Arial\"", "<w:sz w:val=\"36\"/>"},
         {}},
        {"<span style=\"color: rgb(0,128,0); font-size: 12pt; font-weight: bold\">x</span>",
         {"<w:color w:val=\"008000\"/>", "<w:sz w:val=\"24\"/>", "<w:b/>"},
         {}},
        {"<p align=center>c</p>", {"<w:jc w:val=\"center\"/>"}, {}},
        {"<pre>a\n  b</pre>", {"<w:br/>", ">  b</w:t>", "Courier New"}, {}},
        {"<table><tr><th>h1</th><th>h2</th></tr><tr><td colspan=2>wide</td></tr>"
         "<tr><td rowspan=2>tall</td><td>c</td></tr><tr><td>d</td></tr></table>",
         {"<w:gridSpan w:val=\"2\"/>", "<w:vMerge w:val=\"restart\"/>", "<w:vMerge/>", "<w:tblHeader/>",
          "<w:gridCol w:w=\"4620\"/><w:gridCol w:w=\"4380\"/></w:tblGrid>"},
         {}},
        {"<table width=\"50%\" border=0><tr><td width=\"100\">a</td><td>b</td></tr></table>",
         {"<w:tblW w:w=\"4500\"", "<w:gridCol w:w=\"1500\"/><w:gridCol w:w=\"3000\"/>"},
         {"tblBorders"}},
        // A first row of bold cells is a header row too; one bold word is not.
        {"<table><tr><td><b>Name</b></td><td><strong>Use</strong></td></tr><tr><td>a</td><td>b</td></tr></table>",
         {"<w:tblHeader/>", "w:fill=\"E8EEF4\""},
         {}},
        {"<table><tr><td><b>Name</b> of it</td><td>Use</td></tr><tr><td>a</td><td>b</td></tr></table>", {}, {"tblHeader"}},
        // Columns without widths share by their text: short words stay narrow.
        {"<table><tr><td>id</td><td>A sentence that needs far more room than the first column does.</td></tr></table>",
         {"<w:gridCol w:w=\"1280\"/><w:gridCol w:w=\"7720\"/>"},
         {}},
        // A nested table wider than its cell is scaled into it (4500 less the cell margins).
        {"<table><tr><td width=\"50%\">a</td><td width=\"50%\"><table width=\"600\"><tr><td>in</td></tr></table></td></tr></table>",
         {"<w:tblW w:w=\"4340\" w:type=\"dxa\"/>", "<w:gridCol w:w=\"4340\"/>"},
         {"<w:gridCol w:w=\"9000\"/>"}},
        // Damaged input: an unclosed tag, a control character, a lone "<".
        {"<p>a &amp; b \x01 < c <b", {">a &amp; b  <", ">&lt; c <"}, {"\x01"}},
        {"<script>var x = '<p>no</p>';</script><p>yes</p>", {">yes<"}, {">no<"}},
    };
    for (const Case &c : cases) {
        DocxResources resources;
        const QString xml = convert(u8s(c.html), resources);
        for (const char *expected : c.contains)
            EXPECT_TRUE(xml.contains(u8s(expected))) << c.html << "\n  lacks " << expected << "\n  in " << xml.toStdString();
        for (const char *unexpected : c.absent)
            EXPECT_FALSE(xml.contains(u8s(unexpected))) << c.html << "\n  has " << unexpected;
    }
    // Numbered lists count "1.", "2." at the first level and restart in each list.
    DocxResources resources;
    resources.NewList(true);
    const QString numbering = resources.NumberingXml();
    EXPECT_TRUE(numbering.contains(u8s("<w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/>"))) << numbering.toStdString();
    EXPECT_TRUE(numbering.contains(u8s("<w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/><w:lvlOverride w:ilvl=\"0\">"
                                       "<w:startOverride w:val=\"1\"/>")));
}

TEST(HtmlToDocx, PicturesAreEmbeddedAndFittedToTheTextWidth)
{
    QTemporaryDir dir;
    QFile wide(dir.filePath(QStringLiteral("wide.png")));
    ASSERT_TRUE(wide.open(QIODevice::WriteOnly));
    wide.write(pngOfSize(800, 100));
    wide.close();
    QFile small(dir.filePath(QStringLiteral("small.png")));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(pngOfSize(40, 20));
    small.close();

    DocxResources resources;
    // 9000 twips of text width are 5715000 EMU; 800 x 100 pixels scale to that width.
    const QString xml = convert(u8s("<p><img src=\"wide.png\"><img src=\"small.png\" width=80>"
                                    "<img src=\"wide.png\"><img src=\"missing.png\"></p>"),
                                resources, dir.path());
    EXPECT_TRUE(xml.contains(u8s("<wp:extent cx=\"5715000\" cy=\"714375\"/>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u8s("<wp:extent cx=\"762000\" cy=\"381000\"/>"))) << xml.toStdString();
    EXPECT_EQ(xml.count(u8s("<w:drawing>")), 3);
    // What cannot be placed is named with the reason.
    EXPECT_EQ(HtmlToDocx(resources, dir.path(), 9000).Convert(u8s("<img src=\"missing.png\"><img src=\"http://x.org/a.png\">"))
                  .count(u8s("<w:drawing>")),
              0);
    HtmlToDocx converter(resources, dir.path(), 9000);
    converter.Convert(u8s("<p><img src=\"missing.png\"><img src=\"https://x.org/a.png\"><img src=\"wide.png\"></p>"
                          "<iframe src=\"map.htm\">fallback</iframe><p>after</p>"));
    EXPECT_EQ(converter.LeftOut(), QStringList({u8s("missing.png (the file is missing)"),
                                                u8s("https://x.org/a.png (a picture on the web is not embedded)"),
                                                u8s("<iframe> map.htm (embedded content and form fields are not carried)")}));
    // A picture in a cell fits the cell, not half the page.
    const QString cell = convert(u8s("<table><tr><td width=\"30%\"><img src=\"wide.png\"></td><td>b</td></tr></table>"),
                                 resources, dir.path());
    EXPECT_TRUE(cell.contains(u8s("<wp:extent cx=\"1612900\" cy=\"201612\"/>"))) << cell.toStdString();
    // The same file is stored once.
    ASSERT_EQ(resources.Media().size(), 2u);
    EXPECT_EQ(resources.Media()[0].name, u8s("word/media/image1.png"));
}

TEST(PictureSize, ReadsTheSizeFromTheHeader)
{
    EXPECT_EQ(ReadPictureInfo(pngOfSize(800, 100)).size, QSize(800, 100));
    QByteArray gif("GIF89a\x10\x00\x20\x00", 10);
    EXPECT_EQ(ReadPictureInfo(gif).size, QSize(16, 32));
    QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03", 18);
    EXPECT_EQ(ReadPictureInfo(jpeg).size, QSize(64, 48));
    EXPECT_FALSE(ReadPictureInfo("<html>").valid());
    struct Svg
    {
        const char *xml;
        QSize size;
    };
    const Svg svgs[] = {
        {"<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"120\"/>", QSize(320, 120)},
        {"<svg width=\"1in\" height=\"72pt\"></svg>", QSize(96, 96)},
        {"<svg viewBox=\"0 0 50 25\"></svg>", QSize(50, 25)},
        {"<svg width=\"100%\" viewBox=\"0,0,50,25\"></svg>", QSize(50, 25)},
        {"<svg width=\"200\" viewBox=\"0 0 50 25\"></svg>", QSize(200, 100)},
        {"<svg width=\"auto\"></svg>", QSize()},
        {"<html><svg width=\"5\" height=\"5\"/></html>", QSize()},
    };
    for (const Svg &svg : svgs) {
        const PictureInfo info = ReadPictureInfo(QByteArray(svg.xml));
        EXPECT_EQ(info.size, svg.size) << svg.xml;
        if (svg.size.isValid())
            EXPECT_EQ(info.extension, u8s(".svg"));
    }
}

TEST(DocxDocument, PageRulesAndNumbers)
{
    EXPECT_EQ(MillimetresToTwips(25), 71 * 20);
    TDocPDFSettings settings;
    settings.PaperSize = 7;
    EXPECT_EQ(PaperTwips(settings), QSize(11906, 16838));
    settings.PaperSize = 41;
    settings.Width = 100;
    settings.Height = 200;
    EXPECT_EQ(PaperTwips(settings), QSize(285 * 20, 570 * 20));
    settings.Width = 0;
    EXPECT_EQ(PaperTwips(settings), QSize(11906, 16838));

    struct Rule
    {
        int startNewPage;
        int level;
        bool newPage;
    };
    for (const Rule r : {Rule{0, 0, false}, Rule{1, 0, true}, Rule{1, 1, false}, Rule{2, 3, true}, Rule{3, 1, true},
                         Rule{3, 2, false}})
        EXPECT_EQ(StartsNewPage(r.startNewPage, r.level), r.newPage) << r.startNewPage << " " << r.level;

    TTitleList entry;
    entry.Topic = QStringLiteral("Setup");
    entry.ChapterNumber = QStringLiteral("1.2");
    EXPECT_EQ(EntryHeadingText(entry, true), u8s("1.2 Setup"));
    EXPECT_EQ(EntryHeadingText(entry, false), u8s("Setup"));
}

TEST(DocxDocument, WritesCoverContentsHeadingsHeaderAndFooter)
{
    TDocPDFSettings settings;
    settings.PaperSize = 7;
    settings.ShowLevel = 1;
    settings.TOCCaption = QStringLiteral("Contents");
    settings.HeadingFont(1).Name = QStringLiteral("Arial");
    settings.HeadingFont(1).Bold = true;
    settings.HeadingFont(1).Color = 0x0000FF; // red
    TTitleLists list;
    for (const auto &[topic, level] : {std::pair{"Intro", 0}, {"Details", 1}, {"End", 0}}) {
        TTitleList *entry = list.Add();
        entry->Topic = u8s(topic);
        entry->Level = level;
        entry->ChapterNumber = QString::number(list.Count()) + u'.';
        entry->Bookmark = QStringLiteral("Bookmark%1").arg(list.Count() - 1);
        entry->Keywords = QStringLiteral("Install/Windows`\\Setup");
    }

    DocxDocument doc(settings, QStringLiteral("Guide & Co"));
    EXPECT_EQ(doc.TextWidth(), 11906 - 2 * 86 * 20);
    doc.AddCover();
    doc.AddTableOfContents(list);
    for (int i = 0; i < list.Count(); ++i) {
        if (i > 0 && StartsNewPage(1, list[i]->Level))
            doc.AddPageBreak();
        doc.AddHeading(*list[i], list[i]->Keywords);
        doc.AddContent(u8s("<w:p><w:r><w:t>text</w:t></w:r></w:p>"));
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.docx"));
    ASSERT_TRUE(doc.Save(file).ok());
    EXPECT_FALSE(QDir(dir.path()).entryList(QDir::Files).join(u' ').contains(u8s(".part")));

    const QString xml = QString::fromUtf8(ReadZipPart(file, QStringLiteral("word/document.xml")));
    // The cover's section has no header or footer; the rest numbers pages from 1.
    const QStringList sections = xml.split(u8s("<w:sectPr>"));
    ASSERT_EQ(sections.size(), 3);
    EXPECT_FALSE(sections[1].section(u8s("</w:sectPr>"), 0, 0).contains(u8s("Reference")));
    EXPECT_TRUE(sections[2].contains(u8s("<w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/>")));
    EXPECT_TRUE(sections[2].contains(u8s("<w:pgNumType w:start=\"1\"/>")));
    EXPECT_TRUE(sections[2].contains(u8s("<w:pgMar w:top=\"1420\" w:right=\"1720\" w:bottom=\"1420\" w:left=\"1720\"")));
    EXPECT_TRUE(xml.contains(u8s(">Guide &amp; Co<")));
    // Contents: only level 0 with ShowLevel 1, each a link with a page reference.
    EXPECT_EQ(xml.count(u8s("<w:pStyle w:val=\"TOC1\"/>")), 2);
    EXPECT_FALSE(xml.contains(u8s("TOC2")));
    EXPECT_TRUE(xml.contains(u8s("<w:hyperlink w:anchor=\"Bookmark2\" w:history=\"1\">")));
    EXPECT_TRUE(xml.contains(u8s(" PAGEREF Bookmark2 \\h ")));
    // Headings with bookmarks and chapter numbers, new pages before 1. and 3. only.
    static const QRegularExpression heading(u8s("<w:pStyle w:val=\"Heading(\\d)\"/>(<w:pageBreakBefore/>)?</w:pPr>"
                                                "<w:bookmarkStart w:id=\"\\d+\" w:name=\"(Bookmark\\d)\"/>"
                                                "<w:r><w:t xml:space=\"preserve\">([^<]*)</w:t>"));
    QStringList found;
    for (auto it = heading.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        found += m.captured(1) + (m.captured(2).isEmpty() ? u8s(" ") : u8s(" break ")) + m.captured(3) + u' ' + m.captured(4);
    }
    EXPECT_EQ(found, QStringList({u8s("1 break Bookmark0 1. Intro"), u8s("2 Bookmark1 2. Details"),
                                  u8s("1 break Bookmark2 3. End")}));
    EXPECT_TRUE(xml.contains(u8s(" XE &quot;Install:Windows&quot; ")));

    const QString styles = QString::fromUtf8(ReadZipPart(file, QStringLiteral("word/styles.xml")));
    EXPECT_TRUE(styles.contains(u8s("<w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" "
                                    "w:cs=\"Arial\"/><w:b/><w:bCs/><w:color w:val=\"FF0000\"/><w:sz w:val=\"40\"/>")))
        << styles.toStdString();
    EXPECT_TRUE(styles.contains(u8s("w:styleId=\"Heading9\"")));
    EXPECT_TRUE(QString::fromUtf8(ReadZipPart(file, QStringLiteral("word/header1.xml"))).contains(u8s(">Guide &amp; Co<")));
    EXPECT_TRUE(QString::fromUtf8(ReadZipPart(file, QStringLiteral("word/footer1.xml"))).contains(u8s(" PAGE ")));
    EXPECT_TRUE(QString::fromUtf8(ReadZipPart(file, QStringLiteral("docProps/core.xml"))).contains(u8s("<dc:title>Guide &amp; Co</dc:title>")));
}

TEST(ZipPackage, AFailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doc.docx"));
    ASSERT_TRUE(WriteZipPackage(file, {{QStringLiteral("a.xml"), QByteArray("<a/>"), {}}}).ok());
    EXPECT_EQ(ReadZipPart(file, QStringLiteral("a.xml")), QByteArray("<a/>"));
    // A name libzip refuses (a duplicate part) fails before anything is replaced.
    const FileResult failed = WriteZipPackage(
        file, {{QStringLiteral("b.xml"), QByteArray("1"), {}}, {QStringLiteral("b.xml"), QByteArray("2"), {}}});
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().contains(u8s("doc.docx")));
    EXPECT_EQ(ReadZipPart(file, QStringLiteral("a.xml")), QByteArray("<a/>"));
    // So does a part whose file has gone.
    EXPECT_FALSE(WriteZipPackage(file, {{QStringLiteral("c.xml"), {}, dir.filePath(QStringLiteral("gone.xml"))}}).ok());
    EXPECT_EQ(ReadZipPart(file, QStringLiteral("a.xml")), QByteArray("<a/>"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u8s("doc.docx")});
}

TEST(ZipPackage, PartsComeFromMemoryOrFromTheirFiles)
{
    QTemporaryDir dir;
    const QString part = dir.filePath(QStringLiteral("big.xml"));
    QByteArray big;
    for (int i = 0; i < 100000; ++i)
        big += "<p>" + QByteArray::number(i) + "</p>";
    {
        QFile out(part);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(big);
    }
    const QString file = dir.filePath(QStringLiteral("doc.docx"));
    ASSERT_TRUE(WriteZipPackage(file, {{QStringLiteral("a.xml"), QByteArray("<a/>"), {}}, {QStringLiteral("big.xml"), {}, part}}).ok());
    EXPECT_EQ(ReadZipPart(file, QStringLiteral("a.xml")), QByteArray("<a/>"));
    EXPECT_EQ(ReadZipPart(file, QStringLiteral("big.xml")), big);
}

// A large body goes to a spool file as it grows; the written document is the
// same whole, at every size.
TEST(DocxDocument, BodiesOfEverySizeComeBackWhole)
{
    const TDocPDFSettings settings;
    const QString padding(5000, u'x');
    for (const int paragraphs : {1, 250, 700}) {
        DocxDocument doc(settings, QStringLiteral("Big"));
        for (int i = 0; i < paragraphs; ++i)
            doc.AddContent(u8s("<w:p><w:r><w:t>para %1 ").arg(i) + padding + u8s("</w:t></w:r></w:p>"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.docx"));
        ASSERT_TRUE(doc.Save(file).ok()) << paragraphs;
        const QString xml = QString::fromUtf8(ReadZipPart(file, QStringLiteral("word/document.xml")));
        EXPECT_TRUE(xml.startsWith(u8s("<?xml version=\"1.0\""))) << paragraphs;
        EXPECT_EQ(xml.count(u8s("<?xml")), 1) << paragraphs;
        EXPECT_TRUE(xml.endsWith(u8s("</w:sectPr></w:body></w:document>"))) << paragraphs;
        qsizetype at = 0;
        for (int i = 0; i < paragraphs; ++i) {
            at = xml.indexOf(u8s("<w:t>para %1 x").arg(i), at);
            ASSERT_GE(at, 0) << paragraphs << " paragraph " << i;
        }
        EXPECT_EQ(xml.count(u8s("<w:t>para ")), paragraphs);
        EXPECT_EQ(xml.count(padding), paragraphs);
    }
}

TEST(KeywordIndex, SortedMergedAndTwoLevelled)
{
    TTitleLists list;
    const auto add = [&](const char *keywords, const char *bookmark) {
        TTitleList *entry = list.Add();
        entry->Keywords = u8s(keywords);
        entry->Bookmark = QLatin1String(bookmark);
    };
    add("setup\r\nInstall/Windows", "Bookmark0");
    add("Templates`\\Templates/Buttons#buttons`\\install/linux", "Bookmark1");
    add("Setup\r\n\r\nTemplates", "Bookmark2");
    add("Orphan", ""); // no bookmark: nothing to lead to
    const std::vector<IndexTerm> index = CollectKeywordIndex(list);
    QStringList lines;
    for (const IndexTerm &term : index)
        lines += (term.sub.isEmpty() ? term.main : u8s("  ") + term.sub) + u8s(": ") + term.bookmarks.join(u',');
    EXPECT_EQ(lines, QStringList({u8s("Install: "), u8s("  linux: Bookmark1"), u8s("  Windows: Bookmark0"),
                                  u8s("setup: Bookmark0,Bookmark2"), u8s("Templates: Bookmark1,Bookmark2"),
                                  u8s("  Buttons: Bookmark1")}));
}

// A font is missing when what stands in for it has other metrics; each is named once.
TEST(DocumentFonts, MissingFontsAreNamedOnceWithTheirStandIn)
{
    const QHash<QString, QString> installed = {
        {u8s("Calibri"), u8s("Carlito")},         {u8s("Courier New"), u8s("Nimbus Mono PS")},
        {u8s("Segoe UI"), u8s("DejaVu Sans")},    {u8s("DejaVu Sans"), u8s("DejaVu Sans")},
        {u8s("Consolas"), u8s("Noto Sans Mono")}, {u8s("Unknown"), QString()},
    };
    const auto match = [&](const QString &family) { return installed.value(family); };
    EXPECT_EQ(MissingFonts({u8s("Calibri"), u8s("Segoe UI"), u8s("Courier New"), u8s("segoe ui"), u8s("DejaVu Sans"),
                            u8s("Consolas"), u8s("Unknown")},
                           match),
              QList<FontStandIn>({{u8s("Segoe UI"), u8s("DejaVu Sans")}, {u8s("Consolas"), u8s("Noto Sans Mono")}}));
}

// The style sheets' rules for a class on a block element become a paragraph
// style: colours, borders and background, the more specific and later rule
// winning; rules without such a look, or for descendants, make none.
TEST(ClassStyles, NotesTipsAndCodeTakeTheirLookFromTheStyleSheet)
{
    ClassStyles styles;
    styles.AddStyleSheet(u8s("/* notes */ p.note, p.tip { border: 1px solid #cfe0f1; border-left: 4px solid #2a7fd4;"
                             " background: #f0f6fc url(images/note.png) no-repeat 13px 11px; margin: 4px }\n"
                             "p.tip { border-left-color: #2e9a67; background-color: #f0f9f4 }\n"
                             ".lead { color: #3a4a5c; font-size: 15px }\n"
                             "pre { background: #f6f8fa; padding: 10px }\n"
                             "p.figure { margin: 10px 0 }\n"
                             "dl.glossary dt { font-weight: bold }"));
    const QString note = styles.StyleFor(u8s("p"), u8s("note"));
    const QString tip = styles.StyleFor(u8s("p"), u8s("extra tip"));
    const QString lead = styles.StyleFor(u8s("div"), u8s("lead"));
    const QString code = styles.StyleFor(u8s("pre"), QString());
    EXPECT_FALSE(note.isEmpty());
    EXPECT_NE(note, tip);
    EXPECT_EQ(styles.StyleFor(u8s("p"), u8s("note")), note) << "one style a class";
    EXPECT_TRUE(styles.StyleFor(u8s("p"), u8s("figure")).isEmpty()) << "margins alone make no style";
    EXPECT_TRUE(styles.StyleFor(u8s("dt"), u8s("glossary")).isEmpty()) << "descendant rules are not taken";
    EXPECT_TRUE(styles.StyleFor(u8s("div"), u8s("note")).isEmpty()) << "p.note is no rule for a div";
    const QString xml = styles.StylesXml();
    const auto styleOf = [&](const QString &id) {
        const qsizetype at = xml.indexOf(u8s("w:styleId=\"") + id + u'"');
        return at < 0 ? QString() : xml.mid(at, xml.indexOf(u8s("</w:style>"), at) - at);
    };
    EXPECT_TRUE(styleOf(note).contains(u8s("<w:left w:val=\"single\" w:sz=\"24\" w:space=\"4\" w:color=\"2A7FD4\"/>"))) << xml.toStdString();
    EXPECT_TRUE(styleOf(note).contains(u8s("<w:top w:val=\"single\" w:sz=\"6\" w:space=\"4\" w:color=\"CFE0F1\"/>")));
    EXPECT_TRUE(styleOf(note).contains(u8s("w:fill=\"F0F6FC\"")));
    EXPECT_TRUE(styleOf(tip).contains(u8s("w:color=\"2E9A67\"")));
    EXPECT_TRUE(styleOf(tip).contains(u8s("w:fill=\"F0F9F4\"")));
    EXPECT_TRUE(styleOf(lead).contains(u8s("<w:color w:val=\"3A4A5C\"/>")));
    EXPECT_TRUE(styleOf(lead).contains(u8s("<w:sz w:val=\"23\"/>")));
    EXPECT_TRUE(styleOf(code).contains(u8s("w:fill=\"F6F8FA\"")));

    // The converter gives the paragraphs of a styled block that style.
    DocxResources resources;
    resources.Classes().AddStyleSheet(u8s("p.warning { background-color: #fdf5ec }"));
    const QString body = convert(u8s("<p class=\"warning\">Careful</p><p>Plain</p>"), resources);
    EXPECT_TRUE(body.contains(u8s("<w:pPr><w:pStyle w:val=\"")) && body.count(u8s("pStyle")) == 1) << body.toStdString();
}

// A web-address topic is a link to its address, shown as the address; a
// script address is shown but never linked, and no address gives nothing.
TEST(DocxDocument, WebAddressTopicsLinkToTheirAddress)
{
    TDocPDFSettings settings;
    DocxDocument doc(settings, u8s("Guide"));
    doc.AddWebAddress(u8s(" https://example.org/a?b=1&c=2 "));
    doc.AddWebAddress(u8s("javascript:alert(1)"));
    doc.AddWebAddress(QString());
    QString xml;
    QString rels;
    for (const ZipPart &part : doc.Parts()) {
        if (part.name == u8s("word/document.xml"))
            xml = QString::fromUtf8(part.bytes);
        else if (part.name == u8s("word/_rels/document.xml.rels"))
            rels = QString::fromUtf8(part.bytes);
    }
    EXPECT_EQ(xml.count(u8s("<w:hyperlink r:id=")), 1) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u8s("<w:rStyle w:val=\"Hyperlink\"/></w:rPr><w:t xml:space=\"preserve\">https://example.org/a?b=1&amp;c=2<")));
    EXPECT_TRUE(rels.contains(u8s("Target=\"https://example.org/a?b=1&amp;c=2\" TargetMode=\"External\"")));
    EXPECT_TRUE(xml.contains(u8s(">javascript:alert(1)<")));
    EXPECT_FALSE(rels.contains(u8s("javascript:")));
}
