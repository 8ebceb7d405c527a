/*
 * Rewrites a mark in lower case throughout a text, resuming each search behind the replacement
 * just made.
 */
#include "text/casemarks.h"

namespace Orivel {

QString LowerCaseMark(QString text, QStringView mark)
{
    const QString lower = mark.toString().toLower();
    qsizetype pos = 0;
    while ((pos = text.indexOf(mark, pos, Qt::CaseInsensitive)) >= 0) {
        text.replace(pos, mark.size(), lower);
        pos += lower.size();
    }
    return text;
}

} // namespace Orivel
