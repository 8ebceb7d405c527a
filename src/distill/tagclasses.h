#pragma once

#include <QString>

namespace Orivel {

// Fixed classes of tag and attribute names that the distiller scanners share;
// membership ignores letter case.
bool IsBlockTag(const QString &name);
bool IsContainerTag(const QString &name);
bool IsNonDocTag(const QString &name);
// Tags that have no end tag.
bool IsEmptyTag(const QString &name);
bool IsLinkAttribute(const QString &name);
// The extension is given with its dot, as ".htm".
bool IsPageExtension(const QString &extension);

} // namespace Orivel
