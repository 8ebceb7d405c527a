#include "text/papersizes.h"

#include <array>

namespace Orivel {

namespace {

// Word paper-size numbers of the list entries Letter, Tabloid, Legal, A3, A4,
// B5 and custom size, in list order.
constexpr std::array<int, 7> WordSizes = {2, 23, 4, 6, 7, 11, 41};
constexpr int A4WordSize = 7;
constexpr int A4Index = 4;

} // namespace

int PaperIndexToWordSize(int index)
{
    if (index < 0 || index >= int(WordSizes.size()))
        return A4WordSize;
    return WordSizes[index];
}

int WordSizeToPaperIndex(int size)
{
    for (int i = 0; i < int(WordSizes.size()); ++i) {
        if (WordSizes[i] == size)
            return i;
    }
    return A4Index;
}

} // namespace Orivel
