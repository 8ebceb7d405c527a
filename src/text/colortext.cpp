/*
 * Converts between integer colours, with red in the low byte, and HTML text, where red comes
 * first, so both directions reverse the byte order.
 */
#include "text/colortext.h"

namespace Orivel {

namespace {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString ColorToHtml(int color)
{
    // The mask keeps one byte, since the shifted values still carry the higher colour bytes.
    const auto hex = [](int byte) {
        return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QLatin1Char('#') + hex(color) + hex(color >> 8) + hex(color >> 16);
}

QString StripColorHash(const QString &text)
{
    if (!text.startsWith(QLatin1Char('#')))
        return text;
    QString result = text;
    result.remove(QLatin1Char('#'));
    return result;
}

int HtmlToColor(const QString &text)
{
    const QString digits = StripColorHash(text);
    if (digits.size() < 6)
        return NoColor;
    // Only the first six characters count; anything after them is ignored.
    int rgb = 0;
    for (int i = 0; i < 6; ++i) {
        const int digit = hexDigitValue(digits.at(i));
        if (digit < 0)
            return NoColor;
        rgb = rgb * 16 + digit;
    }
    const int red = (rgb >> 16) & 0xFF;
    const int green = (rgb >> 8) & 0xFF;
    const int blue = rgb & 0xFF;
    // For "#FF8000" the loop gives 0xFF8000, so red is 0xFF, green 0x80 and blue 0, packed here as
    // 0x000080FF.
    return red | (green << 8) | (blue << 16);
}

} // namespace Orivel
