#include "text/stringutils.h"

#include <climits>

namespace Orivel {

namespace {

// Blanks and control characters, as trimmed from both ends of list items.
bool isBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

QString trimBlanksAndControls(QStringView piece)
{
    qsizetype first = 0;
    qsizetype last = piece.size();
    while (first < last && isBlankOrControl(piece.at(first)))
        ++first;
    while (last > first && isBlankOrControl(piece.at(last - 1)))
        --last;
    return piece.mid(first, last - first).toString();
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

QStringList SplitTrimmed(const QString &text, QChar separator)
{
    QStringList result;
    if (text.isEmpty())
        return result;
    for (const QStringView piece : QStringView(text).split(separator))
        result.append(trimBlanksAndControls(piece));
    return result;
}

QString TitleToFileName(const QString &title, const QString &defaultName)
{
    if (title.isEmpty())
        return defaultName;
    static const QString unsafe = QStringLiteral("\\/:*\"<>| ");
    QString result = title;
    for (QChar &c : result) {
        if (unsafe.contains(c))
            c = QLatin1Char('_');
    }
    return result;
}

int ExtractNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && !isAsciiDigit(text.at(i)))
        ++i;
    long long value = 0;
    // A run too long for an int saturates rather than wrapping around.
    for (; i < text.size() && isAsciiDigit(text.at(i)); ++i)
        value = qMin<long long>(value * 10 + (text.at(i).unicode() - u'0'), INT_MAX);
    return int(value);
}

bool IsSimilarText(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString lowerA = a.toLower();
    const QString lowerB = b.toLower();
    if (lowerA == lowerB)
        return true;
    if (lowerA.size() < 5 || lowerB.size() < 5)
        return false;
    if (qAbs(lowerA.size() - lowerB.size()) > 50)
        return false;

    const QString &s = lowerB.size() < lowerA.size() ? lowerB : lowerA;
    const QString &l = lowerB.size() < lowerA.size() ? lowerA : lowerB;
    constexpr qsizetype MinRun = 3;

    // Each character of s is searched forward in l from just after the
    // previous match; only runs of at least MinRun matched characters count.
    qsizetype p = 0, q = 0, resume = 0, run = 0, total = 0;
    while (p < s.size()) {
        if (s.at(p) == l.at(q)) {
            ++run;
            ++p;
            ++q;
            resume = q;
        } else {
            if (run >= MinRun)
                total += run;
            run = 0;
            ++q;
        }
        if (p < s.size() && q >= l.size()) {
            // Not found in the rest of l: try the next character of s.
            ++p;
            q = resume;
            if (resume >= l.size())
                break;
        }
    }
    if (run >= MinRun)
        total += run;
    // Similar above 80 %; exactly 80 % is not (integer test avoids rounding).
    return total * 5 > s.size() * 4;
}

QString BoolToIniString(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace Orivel
