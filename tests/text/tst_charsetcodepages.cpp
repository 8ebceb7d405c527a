/*
 * Checks the lookups between charset names, Windows code pages and font charset numbers. Names go
 * in and come out as a code page, as a number or as text; the table's own list of pages is checked
 * for order; then pages are mapped back to a name and a font number. The two directions are not
 * inverses: "iso-8859-1" gives 28591, while it is 1252 that gives "iso-8859-1".
 */
#include <gtest/gtest.h>

#include "text/charsetcodepages.h"

#include <algorithm>

using namespace Orivel;

TEST(CharsetCodePagesTest, LooksUpNamesWithoutRegardToCase)
{
    struct Case
    {
        const char *name;
        int codePage;
    };
    const Case cases[] = {
        {"GB2312", 936},
        {"gb2312", 936},
        {"Gb2312", 936},
        {"UTF-8", 65001},
        {"WINDOWS-1254", 1254},
        {"latin1", 1252},
        {"iso-8859-1", 28591},
        {"ISO-8859-8 Visual", 28598},
        {"_iso-2022-jp$ESC", 50221},
        // Names that are prefixes of one another must not be confused.
        {"_autodetect", 50932},
        {"_autodetect_all", 50001},
        {"_autodetect_kr", 50949},
        {"ks_c_5601", 949},
        {"ks_c_5601-1989", 949},
        {"x-user-defined", 50000},
        {"ASMO-708", 708},
        // Not in the table.
        {"utf8", 0},
        {"gb231", 0},
        {"gb23120", 0},
        {"", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(CharsetCodePage(name), c.codePage);
        // An unknown name gives 0 as a number but an empty string as text, not "0".
        EXPECT_EQ(CharsetCodePages(name), c.codePage ? QString::number(c.codePage) : QString());
    }
}

TEST(CharsetCodePagesTest, TableCodePagesAreDistinctAndAscending)
{
    const QList<int> codePages = CharsetTableCodePages();
    ASSERT_FALSE(codePages.isEmpty());
    EXPECT_EQ(codePages.front(), 708);
    EXPECT_EQ(codePages.back(), 65001);
    // Looks for a neighbouring pair whose left value is greater than or equal to the right one.
    // Finding none proves strict ascent, so a repeated page such as 936, 936 would fail as well as
    // a wrong order.
    EXPECT_TRUE(std::adjacent_find(codePages.begin(), codePages.end(), std::greater_equal<int>())
                == codePages.end());
    EXPECT_TRUE(codePages.contains(20866));
}

TEST(CharsetCodePagesTest, MapsCodePagesToCharsetAndFontSet)
{
    struct Case
    {
        int codePage;
        const char *charsetName;
        const char *fontCharset;
    };
    // The last rows have no entry of their own, 28591 among them although its name is in the name
    // table: they give an empty name and font charset "0".
    const Case cases[] = {
        {874, "Windows-874", "222"},   {932, "shift_jis", "128"},     {936, "gb2312", "134"},
        {949, "euc-kr", "129"},        {950, "big5", "136"},          {1250, "Windows-1250", "238"},
        {1251, "Windows-1251", "204"}, {1252, "iso-8859-1", "0"},     {1253, "Windows-1253", "161"},
        {1254, "Windows-1254", "162"}, {1255, "Windows-1255", "177"}, {1256, "Windows-1256", "178"},
        {1257, "Windows-1257", "186"}, {1258, "Windows-1258", "163"}, {65001, "", "0"},
        {0, "", "0"},                  {1259, "", "0"},               {28591, "", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(CodePageToCharsetName(c.codePage).toStdString(), c.charsetName);
        EXPECT_EQ(CodePageToFontCharset(c.codePage).toStdString(), c.fontCharset);
    }
}
