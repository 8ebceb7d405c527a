#pragma once

#include <QString>

namespace Orivel {

// Program-wide texts of titles, captions and the settings store.
inline QString ProductName() { return QStringLiteral("Orivel"); }
inline QString VersionText() { return QStringLiteral("v" ORIVEL_VERSION_TEXT); }
inline constexpr const char *SettingsOrganization = "Quenrid";
inline constexpr const char *SettingsApplication = "Orivel";

} // namespace Orivel
