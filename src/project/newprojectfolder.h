#pragma once

#include <QString>

namespace Orivel {

// The first of "<documents>/Orivel Projects/Project1", "Project2" ... up to
// 99999 that does not exist; empty when all of them do.
QString DefaultProjectFolder(const QString &documentsFolder);

} // namespace Orivel
