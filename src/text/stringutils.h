#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

// Pieces between separators, each trimmed of blanks and control characters,
// empty pieces included; an empty text gives an empty list.
QStringList SplitTrimmed(const QString &text, QChar separator);
// Replaces \ / : * " < > | and blank by "_"; an empty title yields defaultName.
QString TitleToFileName(const QString &title, const QString &defaultName);
// The first run of decimal digits as a number; 0 when there is none.
int ExtractNumber(const QString &text);
// Whether two texts share enough runs of at least three characters (> 80 %).
bool IsSimilarText(const QString &a, const QString &b);
// "1" or "0", the form in which the project file stores flags.
QString BoolToIniString(bool value);

} // namespace Orivel
