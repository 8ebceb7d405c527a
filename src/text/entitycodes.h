#pragma once

#include <QString>
#include <QStringView>

namespace Orivel {

// Named character reference -> character code, letter case significant
// ("Eacute" and "eacute" differ). Returns -1 when the name is not known.
int EntityCodes(QStringView name);

} // namespace Orivel
