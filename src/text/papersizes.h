#pragma once

namespace Orivel {

// The paper list of the document export (index 0..6) and the word-processor
// paper-size numbers that the export settings hold.
int PaperIndexToWordSize(int index);   // outside 0..6 -> 7 (A4)
int WordSizeToPaperIndex(int size);    // unknown size -> 4 (A4)

} // namespace Orivel
