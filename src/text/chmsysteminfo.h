#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Orivel {

// The facts of a compiled help file's system data, texts as raw bytes (up to
// their first zero byte), found by record code: compilers write the records in
// different orders.
struct ChmSystemData
{
    bool opened = false; // the file could be opened as a compiled help file
    std::optional<QString> languageId; // "0x0804"
    int codePage = 0;                  // the language's, from the language table
    std::optional<QByteArray> title;
    std::optional<QByteArray> defaultTopic;
};
ChmSystemData ReadChmSystemData(const QString &chmFile);

// Reads the language id ("0x0804"), title and default topic from a compiled
// help file's system data; the texts are decoded in the language's code page.
// An output whose record is missing stays as passed, so a file that is not a
// compiled help file leaves all three unchanged.
void ReadChmSystemInfo(const QString &chmFile, QString &languageId, QString &title,
                       QString &defaultTopic);

} // namespace Orivel
