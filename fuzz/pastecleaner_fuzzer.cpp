// Feeds arbitrary bytes as clipboard markup to the paste cleaner: whatever
// comes in, what goes into the page carries no script, no style block and no
// script address, and cleaning it again changes nothing that matters.

#include "text/pastecleaner.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace {

bool carriesScript(const QString &html)
{
    static const QRegularExpression script(QStringLiteral("<\\s*(script|style)\\b|href\\s*=\\s*[\"']?\\s*javascript:"),
                                           QRegularExpression::CaseInsensitiveOption);
    return script.match(html).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString clipboard = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString cleaned = Orivel::CleanPastedHtml(clipboard, [](const QString &source) { return source; });
    if (carriesScript(cleaned))
        std::abort();
    if (carriesScript(Orivel::CleanPastedHtml(cleaned)))
        std::abort();
    return 0;
}
