#include "text/pastecleaner.h"

#include "qstringtest.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

QString fixture(const char *name)
{
    QFile file(QStringLiteral(ORIVEL_TEST_DATA "/paste/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Pictures as the editor treats them: embedded ones become files, missing
// local files go, addresses on the web stay.
QString pictureAddress(const QString &source)
{
    if (source.startsWith(QLatin1StringView("data:")))
        return QStringLiteral("images/picture-1.png");
    if (source.startsWith(QLatin1StringView("file:")))
        return QString();
    return source;
}

struct CleanCase
{
    const char *name;
    const char *html;
    const char *expected;
};

const CleanCase cleanCases[] = {
    {"styles, classes and ids go", "<p class=\"x\" id=\"y\" style=\"color:red;box-sizing:border-box\">a</p>",
     "<p>a</p>"},
    {"fonts and colours go, loose text becomes a paragraph", "<font face=Arial color=red size=5>a</font>",
     "<p>a</p>"},
    {"head, scripts, styles, comments and meta go",
     "<html><head><title>T</title><style>p{color:red}</style></head><body><meta charset=utf-8>"
     "<script>x()</script><!-- note --><p>a</p><noscript>n</noscript></body></html>",
     "<p>a</p>"},
    {"links to scripts keep their text only", "<p><a href=\" JavaScript:alert(1)\" onclick=\"x()\">a</a></p>",
     "<p>a</p>"},
    {"anchors stay", "<p><a name=top></a><a id=\"x\" class=\"c\">Top</a></p>",
     "<p><a name=\"top\"></a><a name=\"x\">Top</a></p>"},
    {"addresses are written escaped", "<a href='x.htm?a=1&amp;b=\"2\"'>l</a>",
     "<p><a href=\"x.htm?a=1&amp;b=&quot;2&quot;\">l</a></p>"},
    {"styled spans become markup",
     "<span style=\"font-weight:700;font-style:italic\">a</span><span style=\"mso-bidi-font-weight:bold\">b</span>"
     "<span style=\"vertical-align:super\">2</span><span style=\"text-decoration:underline\">u</span>",
     "<p><b><i>a</i></b>b<sup>2</sup><u>u</u></p>"},
    {"bold switched off by its style is no bold",
     "<b style=\"font-weight:normal;\" id=\"docs-internal-guid-1\"><p>a</p><p>b <b>c</b></p></b>",
     "<p>a</p><p>b <b>c</b></p>"},
    {"a block ends the paragraph it is in", "<p>a<ul><li>b</li></ul>c</p>", "<p>a</p><ul><li>b</li></ul><p>c</p>"},
    {"loose text in divisions becomes paragraphs", "<div>a <b>b</b></div>\n<div><div>c</div></div>",
     "<p>a <b>b</b></p><p>c</p>"},
    {"tables keep their spans",
     "<table style=\"x\" width=\"100%\"><tbody><tr><th rowspan=\"2\" style=\"y\">h</th>"
     "<td colspan=3 width=5 bgcolor=red>d</td><td colspan=1></td></tr></tbody></table>",
     "<table><tbody><tr><th rowspan=\"2\">h</th><td colspan=\"3\">d</td><td></td></tr></tbody></table>"},
    {"nested lists", "<ol start=\"3\" style=\"x\"><li>a<ul><li>b</li></ul></li><li>c</ol>",
     "<ol start=\"3\"><li>a<ul><li>b</li></ul></li><li>c</li></ol>"},
    {"preformatted text keeps its spaces and lines", "<pre style=\"x\">a\n  b</pre><p>c\n  d</p>",
     "<pre>a\n  b</pre><p>c d</p>"},
    {"empty paragraphs go", "<p>&nbsp;</p><p><br></p><p> </p><h2></h2><p>a</p><ul></ul>", "<p>a</p>"},
    {"line breaks and rules stay", "<p>a<br>b</p><hr style=\"x\"><p>c</p>", "<p>a<br>b</p><hr><p>c</p>"},
    {"unfinished markup is closed", "<p><b>a", "<p><b>a</b></p>"},
    {"an element that hides its content but never ends hides nothing", "<head><p>a</p><select>b",
     "<p>a</p><p>b</p>"},
    {"a script that never ends runs to the end", "<p>a</p><script>x()</p>", "<p>a</p>"},
    {"a stray less-than is text", "<p>a < b</p>", "<p>a &lt; b</p>"},
    {"code and keyboard stay", "<p><code class=\"x\">f()</code> <kbd>F1</kbd></p>",
     "<p><code>f()</code> <kbd>F1</kbd></p>"},
    {"pictures go through the address rule",
     "<img src=\"data:image/png;base64,AAAA\" style=\"x\"><img src=\"file:///C:/a.png\">"
     "<img src=\"https://x/a.png\" width=\"10\" height=\"2em\" alt=\"A &amp; B\">",
     "<p><img src=\"images/picture-1.png\"><img src=\"https://x/a.png\" alt=\"A &amp; B\" width=\"10\"></p>"},
    {"a word processor's list paragraph with nothing open around it",
     "<p style=\"mso-list:l0 level1 lfo1\">One</p><p style=\"mso-list:l0 level2 lfo1\">Two</p>",
     "<ul><li>One<ul><li>Two</li></ul></li></ul>"},
    {"a word processor's list in a cell continues only the lists opened in that cell",
     "<p style=\"mso-list:l0 level3\">a<tr><td><p style=\"mso-list:l0 level1\">b"
     "<p style=\"mso-list:l0 level1\">c<p style=\"mso-list:l0 level1\">d",
     "<ul><li><ul><li><ul><li>a<td><ul><li>b</li><li>c</li><li>d</li></ul></td></li></ul></li></ul></li></ul>"},
    {"office conditionals and its paragraph marks",
     "<p>a<o:p></o:p></p><!--[if gte mso 9]><xml><o:x/></xml><![endif]--><p>b<![if !vml]>c<![endif]>"
     "<o:p>&nbsp;</o:p></p>",
     "<p>a</p><p>bc&nbsp;</p>"},
};

void PrintTo(const CleanCase &c, std::ostream *out)
{
    *out << c.name;
}

class CleanPastedHtmlTable : public ::testing::TestWithParam<CleanCase>
{};

TEST_P(CleanPastedHtmlTable, KeepsStructureAndMeaning)
{
    EXPECT_EQ(CleanPastedHtml(u8s(GetParam().html), pictureAddress), u8s(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(PasteCleaner, CleanPastedHtmlTable, ::testing::ValuesIn(cleanCases),
                         [](const auto &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

struct FixtureCase
{
    const char *file;
    const char *expected;
};

const FixtureCase fixtureCases[] = {
    {"web.html",
     "<h2>Installing</h2><p>Run <code>make install</code> as <strong>root</strong>, then read the "
     "<a href=\"https://example.org/guide?lang=en&amp;v=2\">guide</a>.</p>"
     "<ul><li>Fast</li><li><b>Small</b> and safe</li></ul>"
     "<p><img src=\"images/picture-1.png\" alt=\"Logo\" width=\"120\"></p>"},
    {"word.html",
     "<h1><a name=\"_Toc1\"></a>Setting up</h1><p>Open the <b>Options</b> dialog and choose <i>Paths</i>.</p>"
     "<ul><li>First step<ul><li>Detail</li></ul></li><li>Second step</li></ul><ol><li>Numbered</li></ol>"
     "<table border=\"1\"><tr><td colspan=\"2\"><b>Key</b></td></tr><tr><td>F1</td><td>Help</td></tr></table>"
     "<p>H<sub>2</sub>O and x<sup>2</sup> matter.</p>"},
    {"libreoffice.html",
     "<h2>Printing</h2><p>Choose <b>File</b> then <i>Print</i>, or press Ctrl+P.</p>"
     "<ol><li>Pick a printer</li><li><u>Check</u> the pages</li></ol>"
     "<table><tr><td>Paper</td><td><b>A4</b></td></tr></table>"
     "<p><a href=\"https://help.example.org/print\">More about printing</a><sup>1</sup></p>"},
};

void PrintTo(const FixtureCase &c, std::ostream *out)
{
    *out << c.file;
}

class CleanPastedFixtures : public ::testing::TestWithParam<FixtureCase>
{};

// Clipboard markup as a browser, a word processor and an office suite put it there.
TEST_P(CleanPastedFixtures, DropsForeignStyling)
{
    const QString html = fixture(GetParam().file);
    ASSERT_FALSE(html.isEmpty()) << GetParam().file;
    EXPECT_EQ(CleanPastedHtml(html, pictureAddress), u8s(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(PasteCleaner, CleanPastedFixtures, ::testing::ValuesIn(fixtureCases),
                         [](const auto &info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
