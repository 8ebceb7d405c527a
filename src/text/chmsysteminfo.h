#pragma once

#include <QString>

namespace Orivel {

// Reads the language id ("0x0804"), title and default topic from a compiled
// help file's system data. Outputs stay as passed when the file has none.
void ReadChmSystemInfo(const QString &chmFile, QString &languageId, QString &title,
                       QString &defaultTopic);

} // namespace Orivel
