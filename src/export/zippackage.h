#pragma once

#include "text/fileresult.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace Orivel {

// The parts of a zip container, in writing order: a name inside the
// container ("word/document.xml") and its bytes.
using ZipParts = std::vector<std::pair<QString, QByteArray>>;

// Writes the parts, deflated, into fileName. The container is written to a
// temporary file beside it that replaces fileName only when complete, so a
// failed write never leaves a half-written file in place of a good one.
FileResult WriteZipPackage(const QString &fileName, const ZipParts &parts);

// The bytes of one part of a zip container; empty when the container cannot
// be read or has no such part.
QByteArray ReadZipPart(const QString &fileName, const QString &partName);

} // namespace Orivel
