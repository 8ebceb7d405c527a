#include "text/htmlentities.h"

#include "qstringtest.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(HtmlEntities, Decode)
{
    const std::pair<const char *, const char *> cases[] = {
        {"&lt;b&gt;", "<b>"},
        {"&#65;&#66", "AB"},
        {"&#x41;", "&#x41;"},
        {"AT&T", "AT&T"},
        {"&nbsp;", " "},
        {"&amp;amp;", "&amp;"},
        {"&Eacute;&eacute;", "Éé"},
        {"&copy 2024", "© 2024"},
        {"a & b && c", "a & b && c"},
        {"&#;", "&#;"},
        {"&#", "&#"},
        {"&#65&#66;", "AB"},
        {"&verylongname;", "&verylongname;"},
        {"&notin;", "¬in;"},
        {"&#128512;", "😀"},
        {"&#99999999999;", "\xEF\xBF\xBD"},
        {"tail &amp", "tail &"},
        {"tail &am", "tail &am"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(DecodeHtmlEntities(u8s(text)), u8s(expected)) << text;
}

TEST(HtmlEntities, Encode)
{
    EXPECT_EQ(EncodeHtmlEntities(u8s("a<b & \"c\" ©")), u8s("a&lt;b &amp; &quot;c&quot; &copy;"));
    EXPECT_EQ(EncodeHtmlEntities(u8s("'é>")), u8s("'é&gt;"));
}

TEST(HtmlEntities, IsEntityEscapedText)
{
    const std::pair<const char *, bool> cases[] = {
        {"&#227;&#209;", true},
        {"abc def ghi", true},
        {"one", false},
        {"&#227;", false},
        {"caf\xC3\xA9 au lait", false},
        {"&\xC3\xA9;&#1;", true}, // non-ASCII inside a reference is not looked at
        {"&#227;\xC3\xA9;", false},
        {"&abcdefgh;", true},    // a reference longer than six characters closes by itself
        {"&abcdefgh", false},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(IsEntityEscapedText(u8s(text)), expected) << text;
}
