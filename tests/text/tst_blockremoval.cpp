/*
 * Checks two ways of cutting delimited blocks out of a string: an exact one that leaves unclosed
 * blocks alone, and a case-blind one that can also demand a phrase inside the block.
 */
#include "text/blockremoval.h"

#include "qstringtest.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(BlockRemoval, RemoveTextBetweenMatchesExactly)
{
    EXPECT_EQ(RemoveTextBetween(u8s("a[x]b[y]c"), u8s("["), u8s("]")), u8s("abc"));
    EXPECT_EQ(RemoveTextBetween(u8s("a<!--x-->b<!--y"), u8s("<!--"), u8s("-->")), u8s("ab<!--y"));
    EXPECT_EQ(RemoveTextBetween(u8s("a<X>b</X>"), u8s("<x>"), u8s("</x>")), u8s("a<X>b</X>"));
}

TEST(BlockRemoval, RemoveMarkedBlocksIgnoresCaseAndFilters)
{
    EXPECT_EQ(RemoveMarkedBlocks(u8s("@page x{background:url(a.gif);} @page y{margin:0;}"),
                                 u8s("@page"), u8s(";}"), u8s(":url(")),
              u8s(" @page y{margin:0;}"));
    // The surviving unclosed marker comes back in the argument's spelling, "<script>", not the
    // page's "<Script>".
    EXPECT_EQ(RemoveMarkedBlocks(u8s("a<SCRIPT>x</Script>b<Script>"), u8s("<script>"), u8s("</script>")),
              u8s("ab<script>"));
    EXPECT_EQ(RemoveMarkedBlocks(u8s("<X>keep</X><x>DROP</x>"), u8s("<x>"), u8s("</x>"), u8s("drop")),
              u8s("<x>keep</x>"));
}
