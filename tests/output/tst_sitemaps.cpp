#include "output/contents.h"
#include "project/ovp.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

struct Topic
{
    const char *title;
    const char *url;
    const char *keywords = "";
    int status = 0;
    bool exists = true;
    int level = 1;
    int icon = 0;
    const char *context = "";
};

class Sitemaps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ovp.RootDir = dir.path() + u'/';
        contents.ovp = &ovp;
        contents.HtmlHelpCodepage = 1252;
    }

    void add(TContentsItems &items, const Topic &topic)
    {
        auto item = std::make_unique<TContentsItem>();
        item->Title = u8s(topic.title);
        item->Url = u8s(topic.url);
        item->Keywords = u8s(topic.keywords);
        item->Status = topic.status;
        item->Level = topic.level;
        item->Icon = topic.icon;
        item->ContextNumber = u8s(topic.context);
        if (topic.exists && !item->Url.isEmpty()) {
            const QString file = ovp.RootDir + item->Url;
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile page(file);
            EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        }
        items.push_back(std::move(item));
    }

    QTemporaryDir dir;
    TOvp ovp;
    TContents contents{QString()};
};

const QString CrLf = QStringLiteral("\r\n");

QString param(const char *name, const char *value)
{
    return QStringLiteral("<param name=\"%1\" value=\"%2\">").arg(QLatin1String(name), u8s(value))
           + CrLf;
}

QString tocItem(const char *name, const char *local, const char *icon)
{
    QString text = QStringLiteral("<LI><OBJECT type=\"text/sitemap\">") + CrLf
                   + param("Name", name) + param("Local", local);
    if (*icon)
        text += param("ImageNumber", icon);
    return text + QStringLiteral("</OBJECT>") + CrLf;
}

// An index object's start with its keyword name.
QString keyword(const char *name)
{
    return QStringLiteral("<LI><OBJECT type=\"text/sitemap\">") + CrLf + param("Name", name);
}

QString pageLink(const char *title, const char *local)
{
    return param("Name", title) + param("Local", local);
}

QString heading(const char *name)
{
    return QStringLiteral("<LI> <OBJECT type=\"text/sitemap\">") + CrLf + param("Name", name)
           + param("See Also", name) + QStringLiteral("</OBJECT>") + CrLf + QStringLiteral("<UL>")
           + CrLf;
}

const QString EndObject = QStringLiteral("</OBJECT>");

} // namespace

TEST_F(Sitemaps, ContentsListFollowsTheLevels)
{
    add(contents.ContentsItems, {"Intro & more", "a.htm", "", 0, true, 1, 0});
    add(contents.ContentsItems, {"Über 中", "sub/b.htm", "", 0, true, 2, 3});
    add(contents.ContentsItems, {"Heading", "", "", 2, false, 3, -1});
    add(contents.ContentsItems, {"New", "$$unsavedpage1.htm", "", 1, false, 1, 1});
    EXPECT_EQ(contents.MakeHHCList(),
              QStringLiteral("<UL>") + tocItem("Intro &amp; more", "a.htm", "0")
                  + QStringLiteral("<UL>") + tocItem("Über ?", "sub/b.htm", "3")
                  + QStringLiteral("<UL>") + tocItem("Heading", "", "")
                  + QStringLiteral("</UL></UL>") + tocItem("New", "$$unsavedpage1.htm", "1")
                  + QStringLiteral("</UL>"));

    add(contents.ContentsItems, {"Last", "c.htm", "", 0, true, 2, 0});
    EXPECT_TRUE(contents.MakeHHCList().endsWith(tocItem("Last", "c.htm", "0")
                                                + QStringLiteral("</UL></UL>")));
}

TEST_F(Sitemaps, NoContentsItemsGiveNoList)
{
    add(contents.NonContentsItems, {"Outside", "a.htm"});
    EXPECT_EQ(contents.MakeHHCList(), QString());
}

TEST_F(Sitemaps, IndexList)
{
    struct Case
    {
        const char *name;
        std::vector<Topic> topics;
        QString expected;
    };
    const Case cases[] = {
        {"no keywords", {{"A", "a.htm"}}, QStringLiteral("<UL></OBJECT></UL>")},
        {"two second levels under one heading",
         {{"A", "a.htm", "Fonts/Size"}, {"B", "b.htm", "Fonts/Colour"}},
         QStringLiteral("<UL>") + heading("Fonts") + keyword("Colour") + pageLink("B", "b.htm")
             + EndObject + keyword("Size") + pageLink("A", "a.htm") + EndObject
             + QStringLiteral("</UL>\r\n</UL>")},
        {"a keyword and one below it",
         {{"A", "a.htm", "Fonts"}, {"B", "b.htm", "Fonts/Size"}},
         QStringLiteral("<UL>") + keyword("Fonts") + pageLink("A", "a.htm") + EndObject
             + QStringLiteral("<UL>\r\n") + keyword("Size") + pageLink("B", "b.htm") + EndObject
             + QStringLiteral("</UL>\r\n</UL>")},
        {"bookmark and a slash inside a level",
         {{"A", "a.htm", "Size#big"}, {"B", "sub/b.htm", "a//b"}},
         QStringLiteral("<UL>") + keyword("a/b") + pageLink("B", "sub/b.htm") + EndObject
             + keyword("Size") + pageLink("A", "a.htm#big") + EndObject + QStringLiteral("</UL>")},
        {"one keyword on two topics",
         {{"A", "a.htm", "Print"}, {"B", "b.htm", "Print"}},
         QStringLiteral("<UL>") + keyword("Print") + pageLink("A", "a.htm") + pageLink("B", "b.htm")
             + EndObject + QStringLiteral("</UL>")},
        {"sorted without regard to case; only saved pages that exist",
         {{"A", "a.htm", "banana\r\n\r\n  Apple  \r\n"},
          {"B", "b.htm", "cherry", 1},
          {"C", "c.htm", "date", 0, false},
          {"D", "d.htm", "Cherry"}},
         QStringLiteral("<UL>") + keyword("Apple") + pageLink("A", "a.htm") + EndObject
             + keyword("banana") + pageLink("A", "a.htm") + EndObject + keyword("Cherry")
             + pageLink("D", "d.htm") + EndObject + QStringLiteral("</UL>")},
        {"entities, a leading # and the code page",
         {{"A<B 中", "a.htm", "#1 & 2\nGröße 中"}},
         QStringLiteral("<UL>") + keyword("#1 &amp; 2") + pageLink("A&lt;B ?", "a.htm") + EndObject
             + keyword("Größe ?") + pageLink("A&lt;B ?", "a.htm") + EndObject
             + QStringLiteral("</UL>")},
    };
    for (const Case &c : cases) {
        contents.ContentsItems.clear();
        for (const Topic &topic : c.topics)
            add(contents.ContentsItems, topic);
        EXPECT_EQ(contents.MakeHHKList(), c.expected) << c.name;
    }
}

TEST_F(Sitemaps, IndexTakesKeywordsFromTheContentsOnly)
{
    add(contents.NonContentsItems, {"A", "a.htm", "Outside"});
    EXPECT_EQ(contents.MakeHHKList(), QStringLiteral("<UL></OBJECT></UL>"));
}

TEST_F(Sitemaps, ContextIdsOfSavedPagesThatExist)
{
    add(contents.ContentsItems, {"A", "a.htm", "", 0, true, 1, 0, " 12 "});
    add(contents.ContentsItems, {"B", "b.htm", "", 0, true, 1, 0, ""});
    add(contents.ContentsItems, {"C", "c.htm", "", 0, false, 1, 0, "3"});
    add(contents.ContentsItems, {"D", "d.htm", "", 1, true, 1, 0, "4"});
    add(contents.NonContentsItems, {"E", "sub/e.htm", "", 0, true, 1, 0, "20"});
    QString alias = QStringLiteral("old");
    QString map = QStringLiteral("old");
    contents.MakeContextSensitive(alias, map);
    EXPECT_EQ(alias, QStringLiteral("IDH_ID12=a.htm\r\nIDH_ID20=sub/e.htm\r\n"));
    EXPECT_EQ(map, QStringLiteral("#define IDH_ID12 12\r\n#define IDH_ID20 20\r\n"));
}
