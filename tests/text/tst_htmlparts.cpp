#include "text/htmlparts.h"

#include "qstringtest.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(HtmlParts, ExtractHtmlTitle)
{
    const std::pair<const char *, const char *> cases[] = {
        {"<TITLE>A &amp; B</TITLE>", "A & B"},
        {"<title id=t>x</title>", ""},
        {"<title>two\r\nlines</title>", "twolines"},
        {"</title><title>reversed", ""},
        {"<title>no end", ""},
        {"<title></title>", ""},
    };
    for (const auto &[page, title] : cases)
        EXPECT_EQ(ExtractHtmlTitle(u8s(page)), u8s(title)) << page;
}

TEST(HtmlParts, ReplaceHtmlTitle)
{
    EXPECT_EQ(ReplaceHtmlTitle(u8s("<head><TITLE>old</Title></head>"), u8s("A & B")),
              u8s("<head><title>A &amp; B</title></head>"));
    EXPECT_EQ(ReplaceHtmlTitle(u8s("<title>x</title>"), u8s("</title><script>")),
              u8s("<title>&lt;/title&gt;&lt;script&gt;</title>"));
    EXPECT_EQ(ReplaceHtmlTitle(u8s("<HEAD></HEAD>"), u8s("A & B")),
              u8s("<head>\r\n<title>A &amp; B</title>\r\n</HEAD>"));
    EXPECT_EQ(ReplaceHtmlTitle(u8s("<p>no head</p>"), u8s("x")), u8s("<p>no head</p>"));
}

TEST(HtmlParts, BodyHeadAndBodyTag)
{
    const QString page = u8s("<html><HEAD profile=x><meta></HEAD><BODY bgcolor=red>\r\n<p>x</p></Body></html>");
    EXPECT_EQ(ExtractHtmlBody(page), u8s("\r\n<p>x</p>"));
    EXPECT_EQ(ExtractHtmlHead(page), u8s("<meta>"));
    EXPECT_EQ(ExtractBodyTag(page), u8s("<BODY bgcolor=red>"));
    EXPECT_EQ(InsertAfterBodyTag(page, u8s("<nav/>")),
              u8s("<html><HEAD profile=x><meta></HEAD><body bgcolor=red><nav/>\r\n<p>x</p></Body></html>"));

    EXPECT_EQ(ExtractHtmlBody(u8s("</body><body>x")), QString());
    EXPECT_EQ(ExtractHtmlBody(u8s("<body>x")), QString());
    EXPECT_EQ(ExtractBodyTag(u8s("<p>x</p>")), QString());
    EXPECT_EQ(InsertAfterBodyTag(u8s("<p>x</p>"), u8s("y")), QString());
    EXPECT_EQ(InsertAfterBodyTag(u8s("<body"), u8s("y")), QString());
}

TEST(HtmlParts, ExtractH1Title)
{
    EXPECT_EQ(ExtractH1Title(u8s("<H1 class=t>  Fish &amp;\r\n Chips </h1>")), u8s("Fish & Chips"));
    EXPECT_EQ(ExtractH1Title(u8s("<h1><b>Bold</b></h1>")), u8s("<b>Bold</b>"));
    EXPECT_EQ(ExtractH1Title(u8s("<h1> </h1>")), u8s("No title"));
    EXPECT_EQ(ExtractH1Title(u8s("<h2>x</h2>")), u8s("No title"));
}
