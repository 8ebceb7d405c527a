#pragma once

#include "text/fileresult.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Orivel {

// A part of a zip container: a name inside the container
// ("word/document.xml") and its bytes, or the file that holds them, so that
// large parts need not be in memory.
struct ZipPart
{
    QString name;
    QByteArray bytes;
    QString file; // when not empty, the part's bytes are this file's
};

// The parts of a zip container, in writing order.
using ZipParts = std::vector<ZipPart>;

// Writes the parts, deflated, into fileName. The container is written to a
// temporary file beside it that replaces fileName only when complete, so a
// failed write never leaves a half-written file in place of a good one.
FileResult WriteZipPackage(const QString &fileName, const ZipParts &parts);

// The bytes of one part of a zip container; empty when the container cannot
// be read or has no such part.
QByteArray ReadZipPart(const QString &fileName, const QString &partName);

} // namespace Orivel
