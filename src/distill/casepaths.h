#pragma once

#include <QString>

namespace Orivel {

// The file or folder that relativePath names below folder (folder ends with
// a delimiter; relativePath may use "\" or "/"). Help projects made on other
// systems name files in another letter case than the disk has, so where the
// exact name is missing each segment is matched without regard to case; the
// exact name wins where it exists. Empty when nothing matches.
QString FindPathIgnoringCase(const QString &folder, const QString &relativePath);

// The same for a full path: the exact path when it exists, else a match
// below its nearest existing folder. Empty when nothing matches.
QString FindFileIgnoringCase(const QString &path);

} // namespace Orivel
