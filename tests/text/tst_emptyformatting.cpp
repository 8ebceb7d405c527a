/*
 * Checks the removal of font tags without attributes and of colour attributes without a value,
 * while unclosed tags, stray end tags and bare angle brackets come through unharmed.
 */
#include "text/emptyformatting.h"

#include "qstringtest.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(EmptyFormatting, RemovesEmptyFontsAndColourAttributes)
{
    // Where tags overlap, as in "<font>a<b>b</font>c", only the font pair goes and the unclosed
    // <b> stays. Line breaks become a space only in tags that are rewritten.
    const std::pair<const char *, const char *> cases[] = {
        {"<font>x</font>", "x"},
        {"<FONT \r\n>x</Font>", "x"},
        {"<font color=red>x</font>", "<font color=red>x</font>"},
        {"<font\r\ncolor=red\r\n>x</font>", "<font color=red >x</font>"},
        {"<td bgColor= width=5>", "<td width=5>"},
        {"<TD style=\"COLOR: \" width=5>x</TD>", "<TD>x</TD>"},
        {"<tr bgColor=>", "<tr>"},
        {"<td borderColor= borderColorDark=>", "<td >"},
        {"<p><font>a<b>b</font>c</p>", "<p>a<b>bc</p>"},
        {"<td><p>one<br>two</td>", "<td><p>one<br>two</td>"},
        {"text </b> stray", "text </b> stray"},
        {"a < b and c > d", "a < b and c > d"},
        {"x <font color=red", "x <font color=red"},
        {"<p>open <font>at end", "<p>open at end"},
        {"<!-- <font> --> y", "<!--  --> y"},
        // Line breaks inside revised tags separate attributes; they never glue them.
        {"<TD\r\nbgColor=\r\nwidth=5>", "<TD width=5>"},
        {"<FONT face=Arial \r\ncolor=red>x</FONT>", "<FONT face=Arial color=red>x</FONT>"},
    };
    for (const auto &[page, expected] : cases)
        EXPECT_EQ(RemoveEmptyFormatting(u8s(page)), u8s(expected)) << page;
}

TEST(EmptyFormatting, DeepUnclosedNestingIsHandledInOnePass)
{
    QString page;
    // None of these 50000 open tags matches the final </body>. Recursing once per tag could
    // exhaust the stack, and rescanning the page for each would take quadratic time.
    for (int i = 0; i < 50000; ++i)
        page += u8s("<br>line ");
    page += u8s("</body>");
    EXPECT_EQ(RemoveEmptyFormatting(page), page);
}
