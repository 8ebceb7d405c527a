// Find and replace in a page's text and across the project's pages.

#include "project/ovp.h"
#include "qstringtest.h"
#include "text/textfiles.h"
#include "text/textmatch.h"
#include "workspace/find/pagefind.h"
#include "workspace/find/projectfind.h"
#include "editor/commands/runhits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Orivel;

TEST(PageFind, ReplacesOnlyTextAndKeepsTheMarkupAroundIt)
{
    struct Case
    {
        const char *page;
        const char *query;
        const char *replacement;
        bool wholeWord;
        const char *result;
    };
    const Case cases[] = {
        // Tag names, attributes and comments are never touched; a word in a
        // link stays in the link.
        {"<p class=\"list\">After the <a href=\"list.htm\" title=\"list\">list</a>.<!-- list --></p>", "list",
         "table", false,
         "<p class=\"list\">After the <a href=\"list.htm\" title=\"list\">table</a>.<!-- list --></p>"},
        {"<list>list</list><style>list{}</style>", "list", "x", false, "<list>x</list><style>list{}</style>"},
        // References are matched decoded and replaced whole; the replacement
        // is escaped.
        {"<p>Tom &amp; Jerry, caf&#233;, a&nbsp;b</p>", "Tom & Jerry", "A<B> & C", false,
         "<p>A&lt;B&gt; &amp; C, caf&#233;, a&nbsp;b</p>"},
        {"<p>caf&#233; caf&eacute;</p>", "caf\u00e9", "bar", false, "<p>bar bar</p>"},
        {"<p>a&nbsp;b a b</p>", "a b", "c", false, "<p>c c</p>"},
        // No hit across a tag.
        {"<p><b>Hun</b>spell</p>", "Hunspell", "x", false, "<p><b>Hun</b>spell</p>"},
        // Chinese text, whole words asked for.
        {"<p>\u5e2e\u52a9\u6587\u6863</p>", "\u6587\u6863", "\u624b\u518c", true, "<p>\u5e2e\u52a9\u624b\u518c</p>"},
        {"<p>help helper</p>", "help", "aid", true, "<p>aid helper</p>"},
    };
    for (const Case &c : cases) {
        const TextMatcher matcher(u8s(c.query), {false, c.wholeWord});
        EXPECT_EQ(ReplaceInPage(u8s(c.page), matcher, u8s(c.replacement)), u8s(c.result)) << c.page;
    }
}

TEST(PageFind, HitsCarryTheirLineAndTheLinesText)
{
    const QString page = u8s("<html><head><title>find</title></head>\n<body>\n"
                             "<p>First line</p>\n<p>Find &amp; replace,\n   find again</p>\n"
                             "<ul><li>One</li><li>Two <b>find</b>ing<!-- x -->s</li></ul></body></html>");
    const QList<PageHit> hits = FindInPage(page, TextMatcher(u8s("find"), {}));
    ASSERT_EQ(hits.size(), 3);
    EXPECT_EQ(hits.at(0).Line, 4);
    EXPECT_EQ(hits.at(0).LineText, u8s("Find & replace,"));
    EXPECT_EQ(hits.at(0).HitInLine, 0);
    EXPECT_EQ(hits.at(1).Line, 5);
    EXPECT_EQ(hits.at(1).LineText, u8s("find again"));
    EXPECT_EQ(page.mid(hits.at(1).SourceStart, hits.at(1).SourceEnd - hits.at(1).SourceStart), u8s("find"));
    // The line shows all its text: block tags part words, inline ones and
    // comments do not.
    EXPECT_EQ(hits.at(2).LineText, u8s("One Two findings"));
    EXPECT_EQ(hits.at(2).LineText.mid(hits.at(2).HitInLine, hits.at(2).HitLength), u8s("find"));

    // A long line is shown around the hit.
    const QString longLine = QString(300, u'x') + u8s(" needle ") + QString(300, u'y');
    const QList<PageHit> cut = FindInPage(u8s("<p>") + longLine + u8s("</p>"), TextMatcher(u8s("needle"), {}));
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut.at(0).LineText.mid(cut.at(0).HitInLine, cut.at(0).HitLength), u8s("needle"));
    EXPECT_LT(cut.at(0).LineText.size(), 200);
}

namespace {

class ProjectFindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ovp.RootDir = dir.path() + u'/';
    }

    void addPage(const char *caption, const QString &url, const QByteArray &bytes, bool outsideContents = false)
    {
        if (!bytes.isNull()) {
            QFile file(ovp.RootDir + url);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TLeftTreeData data;
        data.Url = url;
        data.Status = TLeftTreeData::LinkedPage;
        ovp.TreeView().appendNode(outsideContents ? ovp.tnUnvisiblePages : ovp.tnTableOfContents, u8s(caption), data);
    }

    QByteArray bytesOf(const QString &url)
    {
        QFile file(ovp.RootDir + url);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    TOvp ovp;
};

} // namespace

TEST_F(ProjectFindTest, ListsHitsByTopicAndReplacesInEachPageItsOwnCharset)
{
    // A GBK page, a UTF-8 page shown by two topics, a page outside the
    // contents, one without the word and a missing one.
    addPage("\u4e2d\u6587", QStringLiteral("gbk.htm"),
            QByteArray("<html><head><meta charset=\"gbk\"><title>Help</title></head><body><p>Help \xb0\xef\xd6\xfa"
                       "</p></body></html>"));
    addPage("Welcome", QStringLiteral("welcome.htm"),
            QByteArray("<html><head><meta charset=\"utf-8\"></head><body>\n<p>help <a href=\"help.htm\">help</a></p>"
                       "</body></html>"));
    addPage("Welcome again", QStringLiteral("welcome.htm#top"), QByteArray());
    addPage("Hidden", QStringLiteral("hidden.htm"), QByteArray("<body>helpful</body>"), true);
    addPage("Other", QStringLiteral("other.htm"), QByteArray("<body>nothing</body>"));
    addPage("Missing", QStringLiteral("missing.htm"), QByteArray());

    const TextMatcher matcher(u8s("help"), {false, true});
    const ProjectFindResult found = FindInProject(ovp, matcher);
    QStringList listed;
    for (const ProjectHit &hit : found.Hits)
        listed << QStringLiteral("%1:%2:%3").arg(hit.Caption).arg(hit.Hit.Line).arg(hit.Hit.LineText);
    EXPECT_EQ(listed, QStringList({u8s("\u4e2d\u6587:1:Help \u5e2e\u52a9"), u8s("Welcome:2:help help"),
                                   u8s("Welcome:2:help help")}));
    EXPECT_EQ(found.Hits.at(2).Hit.HitInLine, 5);
    EXPECT_EQ(found.Pages, 4);
    ASSERT_EQ(found.Errors.size(), 1);
    EXPECT_TRUE(found.Errors.at(0).contains(u8s("missing.htm"))) << found.Errors.at(0).toStdString();

    const QByteArray untouched = bytesOf(QStringLiteral("other.htm"));
    const ProjectReplaceResult replaced = ReplaceInProject(ovp, matcher, u8s("\u5e2e\u52a9 & aid"));
    EXPECT_EQ(replaced.Pages, 2);
    EXPECT_EQ(replaced.Places, 3);
    EXPECT_EQ(replaced.Errors.size(), 1);
    EXPECT_EQ(bytesOf(QStringLiteral("gbk.htm")),
              QByteArray("<html><head><meta charset=\"gbk\"><title>Help</title></head><body><p>\xb0\xef\xd6\xfa &amp; aid"
                         " \xb0\xef\xd6\xfa</p></body></html>"));
    EXPECT_EQ(QString::fromUtf8(bytesOf(QStringLiteral("welcome.htm"))),
              u8s("<html><head><meta charset=\"utf-8\"></head><body>\n<p>\u5e2e\u52a9 &amp; aid <a href=\"help.htm\">"
                  "\u5e2e\u52a9 &amp; aid</a></p></body></html>"));
    EXPECT_EQ(bytesOf(QStringLiteral("hidden.htm")), QByteArray("<body>helpful</body>"));
    EXPECT_EQ(bytesOf(QStringLiteral("other.htm")), untouched);
}

TEST(RunHits, FindStepsGoToTheNextOrPreviousHitAndStartOver)
{
    // Runs "a x a", "", "x a": hits at (0,0) (0,4) (2,2).
    const QList<RunHit> hits = FindInRuns({u8s("a x a"), QString(), u8s("x a")}, TextMatcher(u8s("a"), {}));
    ASSERT_EQ(hits.size(), 3);
    struct Case
    {
        RunPosition from, to;
        bool backward;
        qsizetype next;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, false, 0},  // a caret before the first hit
        {{0, 0}, {0, 1}, false, 1},  // the first hit selected
        {{0, 4}, {0, 5}, false, 2},
        {{2, 2}, {2, 3}, false, 0},  // from the last, the first again
        {{3, 0}, {3, 0}, false, 0},  // a caret after every run
        {{0, 4}, {0, 5}, true, 0},
        {{0, 0}, {0, 1}, true, 2},   // from the first, the last again
        {{1, 0}, {1, 0}, true, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NextRunHit(hits, c.from, c.to, c.backward), c.next) << c.from.Run << ":" << c.from.Offset;
    EXPECT_EQ(SelectedRunHit(hits, {0, 4}, {0, 5}), 1);
    EXPECT_EQ(SelectedRunHit(hits, {0, 4}, {0, 4}), -1);
    EXPECT_EQ(NextRunHit({}, {0, 0}, {0, 0}, false), -1);
}
