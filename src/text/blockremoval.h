#pragma once

#include <QString>

namespace Orivel {

// Removes every stretch from startMark to the next endMark, marks included;
// marks match exactly. A start mark without an end mark stays.
QString RemoveTextBetween(const QString &text, const QString &startMark, const QString &endMark);

// The same with the marks matched without regard to letter case (surviving
// marks come back in lower case). With mustContain, only stretches whose text
// contains it (letter case ignored) are removed.
QString RemoveMarkedBlocks(const QString &text, const QString &startMark, const QString &endMark,
                           const QString &mustContain = QString());

} // namespace Orivel
