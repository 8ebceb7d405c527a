#pragma once

#include <QString>

namespace Orivel {

// The style elements that stand before the page's body, each from its start
// tag through the character that ends its end tag's name (normally ">"),
// followed by CR LF, in page order. A style element that is never closed is
// left out. The scan is deliberately rough: every "<" starts a tag name, even
// inside comments or attribute values.
QString ExtractStyleBlocks(const QString &html);

} // namespace Orivel
