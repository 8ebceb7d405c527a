#include "distill/blocktext.h"

namespace Orivel {

QString CollapseWhitespace(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool pendingBlank = false;
    for (const QChar c : text) {
        if (IsBlockWhiteSpace(c)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !result.isEmpty())
            result += QLatin1Char(' ');
        pendingBlank = false;
        result += c;
    }
    return result;
}

QString TrimWhitespace(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && IsBlockWhiteSpace(text.at(first)))
        ++first;
    while (last >= first && IsBlockWhiteSpace(text.at(last)))
        --last;
    return text.mid(first, last - first + 1);
}

namespace {

bool EndsTagName(QChar c)
{
    return c == QLatin1Char('>') || IsBlockWhiteSpace(c);
}

// Index just after the ">" that ends the body start tag, or -1. Each tag name
// is read once and the scan goes on where it stopped, so the walk is linear.
qsizetype FindBodyStart(const QString &page)
{
    const QLatin1StringView body("body");
    const qsizetype size = page.size();
    qsizetype i = 0;
    while (i < size) {
        if (page.at(i) != QLatin1Char('<')) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && !EndsTagName(page.at(end)))
            ++end;
        if (QStringView(page).mid(i + 1, end - i - 1).compare(body, Qt::CaseInsensitive) == 0) {
            const qsizetype close = page.indexOf(QLatin1Char('>'), end);
            return close < 0 ? -1 : close + 1;
        }
        i = end;
    }
    return -1;
}

} // namespace

HtmlBodyParts SplitHtmlBody(const QString &page)
{
    HtmlBodyParts parts;
    const qsizetype bodyStart = FindBodyStart(page);
    if (bodyStart < 0) {
        parts.Body = page;
        return parts;
    }
    const QLatin1StringView endTag("</body");
    parts.BeforeBody = page.left(bodyStart);
    // Only an end tag after the start tag can close the body.
    qsizetype bodyEnd = page.lastIndexOf(endTag, -1, Qt::CaseInsensitive);
    if (bodyEnd < bodyStart)
        bodyEnd = page.size();
    else
        parts.AfterBody = page.mid(bodyEnd);
    const qsizetype firstEnd = page.indexOf(endTag, bodyStart, Qt::CaseInsensitive);
    if (firstEnd >= 0 && firstEnd < bodyEnd)
        bodyEnd = firstEnd;
    parts.Body = page.mid(bodyStart, bodyEnd - bodyStart);
    return parts;
}

} // namespace Orivel
