// Feeds arbitrary bytes as a page to the word splitting of the Web Help
// search index: the page's text, as the search shows it, cut into the words
// the index holds. No word is empty or holds a blank, and every word of a
// page is found again in its own text.

#include "output/webhelp/websearchindex.h"
#include "output/webhelp/websearch.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = Orivel::SearchText(Orivel::HtmlToPlainText(page)).toLower();
    const QStringList words = Orivel::SearchTokens(text);
    for (const QString &word : words) {
        if (word.isEmpty() || word.contains(QLatin1Char(' ')) || !text.contains(word))
            std::abort();
        const int bucket = Orivel::TitleBucket(word, 256);
        if (bucket < 0 || bucket >= 256)
            std::abort();
    }
    return 0;
}
