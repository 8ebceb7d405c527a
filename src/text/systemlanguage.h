#pragma once

#include <QString>

namespace Orivel {

// The language id ("0x0409") of the user's locale, found in the language table
// by the locale's language and territory; "0x0409" when the table has neither.
QString SystemDefaultLanguageId();

} // namespace Orivel
