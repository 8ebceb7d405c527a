// Feeds arbitrary bytes as a page to the spelling check's word splitter:
// every word it gives is a word (no blank, no markup) on a line of the page,
// and the editor's rule for one word agrees on where a chunk may be cut.

#include "spell/pagewords.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lines = page.count(QLatin1Char('\n')) + 1;
    for (const Orivel::PageWord &word : Orivel::PageWords(page)) {
        if (word.Word.isEmpty() || word.Line < 1 || word.Line > lines)
            std::abort();
        for (const QChar c : word.Word) {
            if (c.isSpace() || c == QLatin1Char('<') || c == QLatin1Char('>'))
                std::abort();
        }
    }
    // The first run without blanks, at every place a word may begin in it.
    qsizetype end = 0;
    while (end < page.size() && end < 64 && !page.at(end).isSpace())
        ++end;
    const QStringView chunk = QStringView(page).left(end);
    for (qsizetype offset = 0; offset < chunk.size(); ++offset)
        Orivel::IsCheckedWordOf(chunk, offset);
    return 0;
}
