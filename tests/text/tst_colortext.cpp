/*
 * Checks conversion between HTML colour text and integers that hold red in the lowest byte, the
 * reverse of the written order.
 */
#include "text/colortext.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(ColorText, ColorToHtmlWritesRedFirstInUpperCase)
{
    // The low byte FF is red and comes first, then green 80, then blue 00.
    EXPECT_EQ(ColorToHtml(0x0080FF), QStringLiteral("#FF8000"));
    EXPECT_EQ(ColorToHtml(0x00ABCDEF), QStringLiteral("#EFCDAB"));
    EXPECT_EQ(ColorToHtml(0), QStringLiteral("#000000"));
}

TEST(ColorText, StripColorHashOnlyWhenLeadingHash)
{
    EXPECT_EQ(StripColorHash(QStringLiteral("##AB#CDEF")), QStringLiteral("ABCDEF"));
    EXPECT_EQ(StripColorHash(QStringLiteral("AB#CDEF")), QStringLiteral("AB#CDEF"));
}

TEST(ColorText, HtmlToColor)
{
    // The last two rows have six characters and would pass as signed or prefixed hex numbers, yet
    // they are not colours.
    const struct {
        const char *text;
        int color;
    } cases[] = {
        {"#ff8000", 0x000080FF},
        {"FF8000", 0x000080FF},
        {"#FF8000AA", 0x000080FF}, // characters after the sixth are ignored
        {"#12345", NoColor},
        {"#GG0000", NoColor},
        {"", NoColor},
        {"+12345", NoColor},
        {"0x1234", NoColor},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlToColor(QString::fromUtf8(c.text)), c.color) << c.text;
}

TEST(ColorText, RoundTrip)
{
    for (int color : {0x000000, 0xFFFFFF, 0x123456, 0x0080FF})
        EXPECT_EQ(HtmlToColor(ColorToHtml(color)), color);
}
