#pragma once

#include <QString>

namespace Orivel {

// Reads the language id ("0x0804"), title and default topic from a compiled
// help file's system data; the texts are decoded in the language's code page.
// An output whose record is missing stays as passed, so a file that is not a
// compiled help file leaves all three unchanged.
void ReadChmSystemInfo(const QString &chmFile, QString &languageId, QString &title,
                       QString &defaultTopic);

} // namespace Orivel
