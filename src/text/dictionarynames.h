#pragma once

#include <QString>

namespace Orivel {

// Spell-checker dictionary identifier ("en_US") -> display name, letter case
// ignored; empty when the identifier is unknown.
QString DictionaryNames(const QString &identifier);

} // namespace Orivel
