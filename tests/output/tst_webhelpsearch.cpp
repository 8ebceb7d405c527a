#include "output/webhelp/websearch.h"
#include "output/webhelp/websearchindex.h"

#include "qstringtest.h"
#include "webhelptestsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

TEST(WebHelpSearch, SearchDataEscapesEveryValue)
{
    TTextsForWeb texts{{u8s("line\r\nnext \\ \"q\" 'a' </script>\u2028"), u8s("T \"1\""), u8s("topics/a.htm")},
                       {QString(), QString(), u8s("topics/b.htm")}};
    EXPECT_EQ(OutputSearchJS(texts),
              u8s("var contents = new Array(\"line\\r\\nnext \\\\ \\\"q\\\" \\'a\\' \\u003C/script>\\u2028\","
                  "\"T \\\"1\\\"\",\"topics/a.htm\",\"\",\"\",\"topics/b.htm\");"));
    EXPECT_EQ(OutputSearchJS({}), u8s("var contents = new Array();"));
}

TEST(WebHelpSearch, TextsAreDecodedAndSplitIntoTheWordsTheIndexHolds)
{
    EXPECT_EQ(SearchText(u8s("a&nbsp; &amp;&#x4e2d;&#20013;\r\n\tb&bogus; &#0; &LT;")), u8s("a &中中 b&bogus; &#0; <"));
    const struct
    {
        const char *text;
        const char *tokens;
    } cases[] = {
        {"hello, world", "hello|world"},
        {"v2.0 naïve e\u0301t\u00e9 x_y", "v2|0|naïve|e\u0301t\u00e9|x|y"},
        // Chinese and Japanese as overlapping pairs, the run's last character alone.
        {"创建项目", "创建|建项|项目|目"},
        {"ab创建cd 项", "ab|创建|建|cd|项"},
        {"テスト", "テス|スト|ト"},
        {"한국어 단어", "한국어|단어"},
        {"\U00020000\U00020001", "\U00020000\U00020001|\U00020001"},
        {"  -- ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchTokens(u8s(c.text)).join(u'|'), u8s(c.tokens)) << c.text;
}

TEST(WebHelpSearch, PostingTextWritesStepsInBase36AndALetterPerPage)
{
    const struct
    {
        std::vector<quint32> postings; // page << 5 | count << 1 | in title
        const char *text;
    } cases[] = {
        {{}, ""},
        {{0 << 5 | 2 << 1}, "0E"},
        {{7 << 5 | 1, 8 << 5 | 10 << 1 | 1}, "7B1V"},
        {{35 << 5 | 0, 36 << 5 | 0, (36 + 1296) << 5 | 2}, "zA1A100C"},
        {{99999u << 5 | 3}, "255rD"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PostingText(c.postings), u8s(c.text)) << c.text;
}

namespace {

// The object literal a search script hands on, read as JSON.
QJsonObject searchScriptObject(const QString &fileName)
{
    const QString script = readUtf8(fileName);
    return QJsonDocument::fromJson(script.mid(script.indexOf(u'{'), script.lastIndexOf(u'}') - script.indexOf(u'{') + 1).toUtf8())
        .object();
}

} // namespace

// Word shards cover ranges of words in order: whatever the size of the site,
// every word is in the one shard whose range holds it, and its pages read back.
TEST(WebHelpSearch, WordShardsHoldEveryWordInItsRangeAtManySizes)
{
    for (const int pages : {1, 40, 2500}) {
        QTemporaryDir folder;
        SearchIndexWriter writer(folder.path());
        QSet<QString> written;
        for (int page = 0; page < pages; ++page) {
            // A word on every page, words on one page each, words shared by a few.
            const QString text = u8s("common w%1x v%2 u%3").arg(page).arg(page % 97).arg(page * 7919 % 1000);
            writer.addPage({text, u8s("Page %1").arg(page), u8s("topics/p%1.htm").arg(page)});
            for (const QString &word : text.split(u' ') + QStringList{u8s("page"), QString::number(page)})
                written.insert(word);
        }
        ASSERT_TRUE(writer.finish().ok());
        const QString search = folder.path() + u8s("/search/");
        const QString manifest = readUtf8(search + u8s("index.js"));
        const qsizetype shards = manifest.indexOf(u8s("shards:[")) + 7;
        const QJsonArray firstWords =
            QJsonDocument::fromJson(manifest.mid(shards, manifest.indexOf(u']', shards) - shards + 1).toUtf8()).array();
        ASSERT_FALSE(firstWords.isEmpty());
        QSet<QString> found;
        for (qsizetype n = 0; n < firstWords.size(); ++n) {
            const QString from = firstWords.at(n).toString();
            const QString to = n + 1 < firstWords.size() ? firstWords.at(n + 1).toString() : QString();
            ASSERT_TRUE(to.isNull() || from < to) << pages;
            const QJsonObject shard = searchScriptObject(search + u8s("w%1.js").arg(n));
            ASSERT_FALSE(shard.isEmpty()) << pages << " shard " << n;
            for (auto it = shard.begin(); it != shard.end(); ++it) {
                EXPECT_TRUE(it.key() >= from && (to.isNull() || it.key() < to)) << it.key().toStdString();
                EXPECT_FALSE(found.contains(it.key())) << it.key().toStdString();
                found.insert(it.key());
            }
        }
        EXPECT_EQ(found, written) << pages;
        // The word of every page: one step of 1 per page after the first.
        for (qsizetype n = 0; n < firstWords.size(); ++n) {
            const QJsonObject shard = searchScriptObject(search + u8s("w%1.js").arg(n));
            if (shard.contains(u8s("common"))) {
                EXPECT_EQ(shard.value(u8s("common")).toString(), u8s("0C") + u8s("1C").repeated(pages - 1));
            }
        }
        if (pages == 2500) {
            EXPECT_GT(firstWords.size(), 1);
        }
        // Title buckets as many as the pages need, each title in the one its hash names.
        const int buckets = SearchIndexWriter::TitleBuckets(pages);
        EXPECT_EQ(buckets, pages == 2500 ? 16 : 1);
        EXPECT_TRUE(manifest.contains(u8s("titleBuckets:%1,").arg(buckets))) << manifest.toStdString();
        EXPECT_EQ(QDir(search).entryList({u8s("e*.js")}, QDir::Files).size(), buckets);
        for (int page = 0; page < pages; page += 97) {
            const QString title = u8s("page %1").arg(page);
            const QJsonObject bucket = searchScriptObject(search + u8s("e%1.js").arg(TitleBucket(title, buckets)));
            EXPECT_EQ(bucket.value(title).toArray(), QJsonArray({page})) << title.toStdString();
        }
        if (pages == 1) { // index.js, a word shard, a text shard, a title bucket
            EXPECT_EQ(QDir(search).entryList(QDir::Files).size(), 4);
        }
    }
    for (const auto &[pages, buckets] : {std::pair{0, 1}, {9, 1}, {256, 1}, {257, 2}, {10000, 64}, {65536, 256},
                                         {100000, 256}})
        EXPECT_EQ(SearchIndexWriter::TitleBuckets(pages), buckets) << pages;
}

// A prefix whose words are on many pages gets an entry of its own with their
// pages merged: the counts added up to the most counted, in the title when
// one of the words is.
TEST(WebHelpSearch, PrefixesOfManyPagesGetOneMergedEntry)
{
    QTemporaryDir folder;
    SearchIndexWriter writer(folder.path(), 3);
    // The word "c" sorts before the words of "ca" and has no prefix of two letters.
    writer.addPage({u8s("c cat cat car dog"), u8s("Cat"), u8s("topics/a.htm")});
    writer.addPage({u8s("car dog dog"), u8s("Dog"), u8s("topics/b.htm")});
    writer.addPage({u8s("cab ") + u8s("car ").repeated(12), u8s("Page"), u8s("topics/c.htm")});
    ASSERT_TRUE(writer.finish().ok());
    const QString search = folder.path() + u8s("/search/");
    const QString manifest = readUtf8(search + u8s("index.js"));
    // c and ca: cat, car and cab on 5 pages together; car alone on 3, dog on 2.
    EXPECT_TRUE(manifest.endsWith(u8s("summaries:[\"c\",\"ca\"]});"))) << manifest.toStdString();
    const QJsonObject words = searchScriptObject(search + u8s("w0.js"));
    // Page 0: c, cat twice in text and once in the title, car once; page 1:
    // car; page 2: cab and 12 car, at most 10. "ca" leaves out the word "c".
    EXPECT_EQ(words.value(u8s("!c")).toString(), u8s("0J1C1U")) << QJsonDocument(words).toJson().toStdString();
    EXPECT_EQ(words.value(u8s("!ca")).toString(), u8s("0H1C1U"));
    EXPECT_FALSE(words.contains(u8s("!car")));
    EXPECT_EQ(words.value(u8s("car")).toString(), u8s("0C1C1U"));
}

TEST(WebHelpSearch, HtmlToPlainTextKeepsTheReadableText)
{
    const struct
    {
        const char *html;
        const char *text;
    } cases[] = {
        {"before<p>one</p>two", "\r\n\r\none two"},
        {"<body>a<br>b<BR/>c</body>", "a\r\nb\r\nc"},
        // Block boundaries part words, inline tags, comments and the end of the text do not.
        {"<body><table><tr><td>Hunspell dictionaries</td><td>Spell checking</td></tr><tr><th>A</th><td>B</td></tr></table>",
         "Hunspell dictionaries Spell checking A B"},
        {"<body><h1>Title</h1>Text<h2 id=x>Sub</h2><div>a</div><div>b</div><dl><dt>t</dt><dd>d</dd></dl></body>",
         "Title Text Sub a b t d"},
        {"<body><blockquote>q</blockquote><pre>p</pre><section>s</section></body>", "q p s"},
        {"<body><b>Hun</b>spell <a href=\"x\">li<span>nk</span></a>ed a<!-- c -->b</body>", "Hunspell linked ab"},
        {"<body>x<script type=\"t\">var a = 1 < 2;</script>y</body>", "xy"},
        {"<head><title>T</title><style>p{}</style></head><body>z</body>", "z"},
        {"<body><ul><li>one</li><li>two</li></ul></body>", "\r\none\r\ntwo\r\n"},
        {"<body>line\r\nbreak &amp; a > b\n</body>", "line break &amp; a > b "},
        {"<body><p>\r\nstart</body>", "\r\n\r\nstart"},
        {"text without tags", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlToPlainText(u8s(c.html)), u8s(c.text)) << c.html;
}
