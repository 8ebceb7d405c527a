#include "text/htmltags.h"

#include "qstringtest.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(HtmlTags, ExtractFirstTag)
{
    EXPECT_EQ(ExtractFirstTag(u8s("<!doctype html><html>"), u8s("!DOCTYPE")), u8s("<!doctype html>"));
    EXPECT_EQ(ExtractFirstTag(u8s("<p><Table border=1><td>"), u8s("table")), u8s("<Table border=1>"));
    EXPECT_EQ(ExtractFirstTag(u8s("<p>"), u8s("table")), QString());
}

TEST(HtmlTags, GetTagAttribute)
{
    struct Case
    {
        const char *tag;
        const char *name;
        const char *value;
    };
    const Case cases[] = {
        {"<a href=\"x.htm\" name=top>", "NAME", "top"},
        {"<a href=\"x.htm\" name=top>", "href", "x.htm"},
        {"<a href = \"x\">", "href", ""},
        {"<a\thref='y z'\r\nname=n>", "href", "y z"},
        {"<a href=\"a>b\">", "href", "a"},
        {"<img src=pic.gif>", "src", "pic.gif"},
        {"<a title=\"t\"name=n>", "name", ""},
        {"<a title=\"t\" name=n>", "name", "n"},
        {"<a name=>", "name", ""},
        {"<br>", "br", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetTagAttribute(u8s(c.tag), u8s(c.name)), u8s(c.value)) << c.tag << ' ' << c.name;
}

TEST(HtmlTags, ListBookmarkNames)
{
    EXPECT_EQ(ListBookmarkNames(u8s("<a name=\"s1\"></a><a href=\"#s1\" name=\"s2\">")), u8s("s1"));
    EXPECT_EQ(ListBookmarkNames(u8s("<A NAME=one>x</A> <p> <a name='two' >")), u8s("one\r\ntwo"));
    EXPECT_EQ(ListBookmarkNames(u8s("<a name=unclosed")), QString());
}

TEST(HtmlTags, CollapseTagWhitespace)
{
    EXPECT_EQ(CollapseTagWhitespace(u8s("<FONT  face=x\r\n\tsize=2>a  b</font>"), u8s("font")),
              u8s("<FONT face=x size=2>a  b</font>"));
    EXPECT_EQ(CollapseTagWhitespace(u8s("<p  class=x>  </p>"), u8s("font")), u8s("<p  class=x>  </p>"));
    EXPECT_EQ(CollapseTagWhitespace(u8s("</font  >"), u8s("font")), u8s("</font  >"));
    const QString large = u8s("<font  x>") + QString(100000, u'a');
    EXPECT_EQ(CollapseTagWhitespace(large, u8s("font")), large);
}
