#include "text/papersizes.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(PaperSizes, TableBothWays)
{
    const int wordSizes[] = {2, 23, 4, 6, 7, 11, 41};
    for (int index = 0; index < 7; ++index) {
        EXPECT_EQ(PaperIndexToWordSize(index), wordSizes[index]) << index;
        EXPECT_EQ(WordSizeToPaperIndex(wordSizes[index]), index) << index;
    }
}

TEST(PaperSizes, UnknownValuesMeanA4)
{
    EXPECT_EQ(PaperIndexToWordSize(9), 7);
    EXPECT_EQ(PaperIndexToWordSize(-1), 7);
    EXPECT_EQ(PaperIndexToWordSize(7), 7);
    EXPECT_EQ(WordSizeToPaperIndex(99), 4);
    EXPECT_EQ(WordSizeToPaperIndex(0), 4);
}
