// Feeds arbitrary bytes as a page to the project check's scanner of links,
// bookmarks and style sheet addresses: every reference it finds lies on a
// line of the page and splits into a file and a bookmark.

#include "check/pagelinks.h"

#include <cstdint>
#include <cstdlib>

namespace {

void checkLines(const QList<Orivel::PageLink> &links, qsizetype lines)
{
    for (const Orivel::PageLink &link : links) {
        if (link.line < 1 || link.line > lines)
            std::abort();
        QString file, bookmark;
        Orivel::SplitLinkTarget(link.value, file, bookmark);
        Orivel::IsWebAddress(link.value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lines = page.count(QLatin1Char('\n')) + 1;
    checkLines(Orivel::ScanPageLinks(page).links, lines);
    checkLines(Orivel::ScanStyleUrls(page, true), lines);
    checkLines(Orivel::ScanStyleUrls(page, false), lines);
    return 0;
}
