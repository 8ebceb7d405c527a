#pragma once

#include <QString>

namespace Orivel {

// Escapes for the places where Web Help pages carry titles, keywords, page
// text and addresses, so that they stay data and never become markup or script.

// For a single-quoted JavaScript string inside an HTML attribute whose text is
// already entity-encoded: "\" doubled, "'" as "\'", line breaks as escapes.
QString EscapeJsInAttribute(const QString &text);

// For a JavaScript string literal (either quote) inside a <script> element:
// also escapes both quotes and "<", so "</script>" cannot end the script.
QString EscapeJsInScript(const QString &text);

// For a double-quoted string of the search data file: "\" doubled, CR and LF
// as "\r" and "\n", both quotes escaped, "<" and U+2028/U+2029 as \u escapes.
QString EscapeSearchData(const QString &text);

} // namespace Orivel
