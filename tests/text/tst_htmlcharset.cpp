#include "text/htmlcharset.h"

#include "qstringtest.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(HtmlCharset, GetHtmlCharset)
{
    const std::pair<const char *, const char *> cases[] = {
        {"content=\"text/html; CHARSET=Big5\"", "big5"},
        {"<meta charset=\"utf-8\">", "utf-8"},
        {"<meta charset='gb2312'>", "gb2312"},
        {"charset=windows-1251;x", "windows-1251;x"},
        {"charset=", ""},
        {"<p>none</p>", ""},
    };
    for (const auto &[page, charset] : cases)
        EXPECT_EQ(GetHtmlCharset(u8s(page)), u8s(charset)) << page;
}

TEST(HtmlCharset, SetHtmlCharset)
{
    const std::pair<const char *, const char *> cases[] = {
        {"content=\"text/html; CHARSET=gb2312\">", "content=\"text/html; charset=UTF-8\">"},
        {"<meta charset=\"x\">", "<meta charset=\"UTF-8\">"},
        {"<meta charset='x'>", "<meta charset='UTF-8'>"},
        {"<meta charset=\"x y\">", "<meta charset=UTF-8\"x y\">"},
        {"<meta charset=big5>", "<meta charset=UTF-8>"},
        {"charset=", "charset=UTF-8"},
        {"<HEAD><title>t</title>",
         "<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"><title>t</title>"},
        {"<p>no head</p>", "<p>no head</p>"},
    };
    for (const auto &[page, expected] : cases)
        EXPECT_EQ(SetHtmlCharset(u8s(page), u8s("UTF-8")), u8s(expected)) << page;
}
