#include "output/webhelp/webescape.h"

namespace Orivel {

namespace {

enum class Quotes { Single, Both };

QString escapeJs(const QString &text, Quotes quotes, bool escapeLessThan)
{
    QString result;
    result.reserve(text.size() + 8);
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case u'\\': result += QLatin1String("\\\\"); break;
        case u'\'': result += QLatin1String("\\'"); break;
        case u'\r': result += QLatin1String("\\r"); break;
        case u'\n': result += QLatin1String("\\n"); break;
        // Line terminators in older script engines.
        case 0x2028: result += QLatin1String("\\u2028"); break;
        case 0x2029: result += QLatin1String("\\u2029"); break;
        case u'"':
            result += quotes == Quotes::Both ? QLatin1String("\\\"") : QLatin1String("\"");
            break;
        case u'<':
            result += escapeLessThan ? QLatin1String("\\u003C") : QLatin1String("<");
            break;
        default: result += ch;
        }
    }
    return result;
}

} // namespace

QString EscapeJsInAttribute(const QString &text)
{
    return escapeJs(text, Quotes::Single, false);
}

QString EscapeJsInScript(const QString &text)
{
    return escapeJs(text, Quotes::Both, true);
}

QString EscapeSearchData(const QString &text)
{
    return escapeJs(text, Quotes::Both, true);
}

} // namespace Orivel
