#pragma once

#include <QString>

namespace Orivel {

// Colour values are laid out 0x00BBGGRR (red in the low byte), as colour
// dialogs and stored settings hold them.
inline constexpr int NoColor = 0x1FFFFFFF;

// "#RRGGBB", upper case.
QString ColorToHtml(int color);
// Removes every "#" when the text begins with one; otherwise unchanged.
QString StripColorHash(const QString &text);
// "#RRGGBB" or "RRGGBB" -> 0x00BBGGRR; NoColor for short or non-hex text.
int HtmlToColor(const QString &text);

} // namespace Orivel
