// Feeds arbitrary bytes as clipboard markup to the paste cleaner: whatever
// comes in, what goes into the page carries no script, no style block, no
// event attribute and no script address, also when cleaned again.

#include "text/pastecleaner.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace {

// The tags of the cleaned markup (text is escaped, so every "<" followed by a
// letter starts one), read attribute by attribute: no script or style
// element, no event attribute, no address that runs a script.
bool carriesScript(const QString &html)
{
    static const QRegularExpression tag(
        QStringLiteral("<([A-Za-z][A-Za-z0-9:]*)((?:\\s+[^\\s=/>]+(?:\\s*=\\s*(?:\"[^\"]*\"|'[^']*'|[^\\s>]+))?)*)\\s*/?>"));
    static const QRegularExpression attribute(
        QStringLiteral("\\s+([^\\s=/>]+)(?:\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+))?"));
    static const QRegularExpression scriptAddress(QStringLiteral("^[\"']?\\s*(javascript|vbscript):"),
                                                  QRegularExpression::CaseInsensitiveOption);
    for (auto tags = tag.globalMatch(html); tags.hasNext();) {
        const QRegularExpressionMatch t = tags.next();
        const QString name = t.captured(1).toLower();
        if (name == QLatin1String("script") || name == QLatin1String("style"))
            return true;
        for (auto attributes = attribute.globalMatch(t.captured(2)); attributes.hasNext();) {
            const QRegularExpressionMatch a = attributes.next();
            const QString key = a.captured(1).toLower();
            if (key.startsWith(QLatin1String("on"))
                || ((key == QLatin1String("href") || key == QLatin1String("src")) && scriptAddress.match(a.captured(2)).hasMatch()))
                return true;
        }
    }
    return false;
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
