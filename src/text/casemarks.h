#pragma once

#include <QString>
#include <QStringView>

namespace Orivel {

// Rewrites every occurrence of mark (letter case ignored) in lower case, so
// that later searches can match it exactly. Routines that return the page
// keep those marks in lower case.
QString LowerCaseMark(QString text, QStringView mark);

// Whether ch is one of TAB, LF, CR or blank, the separators inside tags.
inline bool IsTagWhitespace(QChar ch)
{
    return ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u' ';
}

} // namespace Orivel
