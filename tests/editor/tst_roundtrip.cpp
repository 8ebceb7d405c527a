// Pages loaded into the editing surface and read back without edits keep what
// their author wrote.

#include "editortestsupport.h"

#include "editor/control/scriptcall.h"

#include "qstringtest.h"

#include <QRegularExpression>
#include <QWebEnginePage>

#include <gtest/gtest.h>

using namespace Orivel;
using namespace Orivel::Testing;

namespace {

int countTags(const QString &html, const QString &tag)
{
    return int(html.count(QRegularExpression(QStringLiteral("<%1[\\s>]").arg(tag),
                                             QRegularExpression::CaseInsensitiveOption)));
}

} // namespace

class RoundTrip : public ::testing::TestWithParam<const char *>
{};

TEST_P(RoundTrip, ReadsBackWhatWasLoaded)
{
    const QString page = ReadFixture(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(page.isEmpty());
    ASSERT_TRUE(LoadPage(page, QStringLiteral(ORIVEL_SAMPLE_FOLDER)));
    const QString back = SharedEditor().DocumentHTML();
    EXPECT_EQ(back, page);
    EXPECT_FALSE(SharedEditor().IsDirty());
}

INSTANTIATE_TEST_SUITE_P(Editor, RoundTrip,
                         ::testing::Values("gb2312.htm", "scripts.htm", "tables.htm", "pictures.htm"),
                         [](const auto &info) {
                             return QString::fromLatin1(info.param).section(u'.', 0, 0).toStdString();
                         });

TEST(RoundTripEdges, LooseMarkupKeepsItsElementsAndTheTextAroundTheBody)
{
    const QString lead = QStringLiteral("<!-- before --><html><head><title>t</title></head>\n");
    const QString page = lead +
        QStringLiteral("<BODY><P class=x>one<P>two<BR>three<TABLE><TR><TD>c</TABLE>"
                       "<IMG src=a.png></BODY>\n</html>\n<!-- after -->\n");
    ASSERT_TRUE(LoadPage(page));
    const QString back = SharedEditor().DocumentHTML();
    EXPECT_TRUE(back.startsWith(lead + QStringLiteral("<BODY>")));
    EXPECT_TRUE(back.endsWith(QStringLiteral("</BODY>\n</html>\n<!-- after -->\n")));
    for (const char *tag : {"p", "br", "table", "tr", "td", "img"})
        EXPECT_EQ(countTags(back, QString::fromLatin1(tag)), countTags(page, QString::fromLatin1(tag)))
            << tag;
}

TEST(RoundTripEdges, CharactersTheDeclaredCodePageLacksComeBackAsReferences)
{
    // The engine returns &copy; as the character; gb2312 has none to save it.
    const QString page = QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
        "</head><body><p>&copy; 中文 &#1488; 😀</p></body></html>");
    ASSERT_TRUE(LoadPage(page));
    EXPECT_EQ(SharedEditor().DocumentHTML(),
              QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                             "charset=gb2312\"></head><body><p>&#169; 中文 &#1488; &#128512;</p></body></html>"));

    const QString utf8 = QStringLiteral("<html><head><meta charset=\"utf-8\"></head>"
                                        "<body><p>&copy; 中文</p></body></html>");
    ASSERT_TRUE(LoadPage(utf8));
    EXPECT_EQ(SharedEditor().DocumentHTML(),
              QStringLiteral("<html><head><meta charset=\"utf-8\"></head>"
                             "<body><p>© 中文</p></body></html>"));
}

TEST(RoundTripEdges, HeadContentThatSpillsIntoTheBodyIsNotWrittenTwice)
{
    const QString page = QStringLiteral("<html><head><title>t</title>stray text</head>"
                                        "<body><p>x</p></body></html>");
    ASSERT_TRUE(LoadPage(page));
    EXPECT_EQ(SharedEditor().DocumentHTML(), page);
}

TEST(RoundTripEdges, AChangedBodyTagIsRebuiltFromTheEngine)
{
    ASSERT_TRUE(LoadPage(QStringLiteral("<html><BODY bgColor=#fff>x</BODY></html>")));
    SharedEditor().DOM().body().setAttribute(QStringLiteral("background"), QStringLiteral("a&b.png"));
    EXPECT_EQ(SharedEditor().DocumentHTML(),
              QStringLiteral("<html><body bgcolor=\"#fff\" background=\"a&amp;b.png\">x</BODY></html>"));
    EXPECT_TRUE(SharedEditor().IsDirty());
}

TEST(RoundTripEdges, RelativePicturesAndStylesResolveAgainstTheBaseFolder)
{
    ASSERT_TRUE(LoadPage(ReadFixture(QStringLiteral("pictures.htm")),
                         QStringLiteral(ORIVEL_SAMPLE_FOLDER)));
    QWebEnginePage *page = SharedEditor().page();
    EXPECT_TRUE(WaitFor([&] {
        return RunScriptSync(page, QStringLiteral("document.images[0].naturalWidth"))
                   .value_or(0).toInt() == 680;
    }));
    // sample.css gives the page its font; the engine's default is a serif.
    const QString font = RunScriptSync(page, QStringLiteral("getComputedStyle(document.body).fontFamily"))
                             .value_or(QString()).toString();
    EXPECT_TRUE(font.contains(QStringLiteral("Segoe UI"))) << font.toStdString();
    EXPECT_EQ(SharedEditor().BaseURL(),
              QUrl::fromLocalFile(QStringLiteral(ORIVEL_SAMPLE_FOLDER "/")).toString());
}

TEST(RoundTripEdges, ThePagesScriptsDoNotRunWhileEditing)
{
    ASSERT_TRUE(LoadPage(ReadFixture(QStringLiteral("scripts.htm"))));
    const QString title = RunScriptSync(SharedEditor().page(), QStringLiteral("document.title"))
                              .value_or(QString()).toString();
    EXPECT_EQ(title, QStringLiteral("Scripts"));
    // The only copy of the written paragraph is the script's own text.
    EXPECT_EQ(SharedEditor().DocumentHTML().count(QStringLiteral("<p>written</p>")), 1);
}
