#pragma once

#include <QString>

namespace Orivel {

// The path, relative to the unpack folder and with "/" between folders, at
// which an object of a compiled help file is written; empty when it must not
// be written: the compiler's own objects (names starting with "#", "$" or
// "::"), folder entries, and every name that could leave the folder (a ".."
// segment, a drive letter, control characters). A leading "/" only marks the
// root of the help file; "\" counts as a separator as the files' authors meant it.
QString ChmEntryRelativePath(const QString &entryName);

} // namespace Orivel
