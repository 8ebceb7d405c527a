#pragma once

#include <QString>

namespace Orivel {

// The engine gives every character back as itself, even one the author wrote
// as a reference (&copy;, &#8482;). A page saved in a code page that has no
// such character would lose it; this writes those characters as numeric
// references again. `encoding` is the page's as GetPageEncoding gives it; the
// Unicode encodings leave the text as it is.
QString EscapeUnencodable(const QString &html, int encoding);

} // namespace Orivel
