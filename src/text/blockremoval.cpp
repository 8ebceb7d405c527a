/*
 * Cuts marked stretches out of a text in one pass from left to right, copying what stays into a
 * new string. Both public functions share removeStretches, which matches marks exactly;
 * RemoveMarkedBlocks first lowers the marks in the text to ignore their case.
 */
#include "text/blockremoval.h"

#include "text/casemarks.h"

namespace Orivel {

namespace {

QString removeStretches(const QString &text, const QString &startMark, const QString &endMark,
                        const QString &mustContain)
{
    // Two empty marks would match at pos without moving it, and the loop would not end.
    if (startMark.isEmpty() || endMark.isEmpty())
        return text;
    QString result;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = text.indexOf(startMark, pos);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(endMark, start + startMark.size());
        if (end < 0)
            break;
        const qsizetype after = end + endMark.size();
        const bool remove = mustContain.isEmpty()
                            || QStringView(text).mid(start, end - start)
                                   .contains(mustContain, Qt::CaseInsensitive);
        // With marks "[" and "]", "a[b]c" gives start 1 and after 4: "a" is copied, or "a[b]" if
        // the stretch stays.
        result += QStringView(text).mid(pos, (remove ? start : after) - pos);
        pos = after;
    }
    if (pos == 0)
        return text;
    result += QStringView(text).mid(pos);
    return result;
}

} // namespace

QString RemoveTextBetween(const QString &text, const QString &startMark, const QString &endMark)
{
    return removeStretches(text, startMark, endMark, QString());
}

QString RemoveMarkedBlocks(const QString &text, const QString &startMark, const QString &endMark,
                           const QString &mustContain)
{
    const QString lowered = LowerCaseMark(LowerCaseMark(text, startMark), endMark);
    return removeStretches(lowered, startMark.toLower(), endMark.toLower(), mustContain);
}

} // namespace Orivel
