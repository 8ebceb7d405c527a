#pragma once

#include <QString>

namespace Orivel {

// Removes the empty font elements and empty colour attributes that the
// editing surface leaves behind, then collapses whitespace in font tags.
QString RemoveEmptyFormatting(const QString &html);

} // namespace Orivel
