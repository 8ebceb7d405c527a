/*
 * Collects what a page or style sheet refers to and splits such references for checking against
 * files. ScanPageLinks gathers attribute values through ScanAttributes, then appends the url(...)
 * values of the page's style blocks from ScanStyleUrls. Both turn text offsets into line numbers
 * with a LineStarts table built once per call. SplitLinkTarget and IsWebAddress work on a single
 * value and never look at the file system.
 */
#include "check/pagelinks.h"

#include "distill/tagclasses.h"
#include "distill/distilllinks.h"
#include "text/pathforms.h"

#include <QUrl>

#include <algorithm>
#include <vector>

namespace Orivel {

namespace {

// The positions where lines begin, to turn offsets into line numbers.
class LineStarts
{
public:
    explicit LineStarts(const QString &text)
    {
        m_starts.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'\n')
                m_starts.push_back(i + 1);
        }
    }
    int lineOf(qsizetype offset) const
    {
        return int(std::upper_bound(m_starts.begin(), m_starts.end(), offset) - m_starts.begin());
    }

private:
    std::vector<qsizetype> m_starts;
};

} // namespace

PageLinks ScanPageLinks(const QString &html)
{
    PageLinks result;
    const LineStarts lines(html);
    AttributeScan scan;
    scan.OnAttribute = [&](const TagAttribute &attribute) {
        const QString value = html.mid(attribute.Start, attribute.End - attribute.Start).trimmed();
        if (value.isEmpty())
            return;
        if (attribute.Name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
            || attribute.Name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) {
            result.anchors.insert(value);
            return;
        }
        if (!IsLinkAttribute(attribute.Name) || value.contains(QLatin1String("($")))
            return;
        result.links.append({attribute.Tag, value, lines.lineOf(attribute.Start)});
    };
    ScanAttributes(html, scan);
    // These follow all attribute links, whatever their place in the page.
    result.links += ScanStyleUrls(html, true);
    return result;
}

QList<PageLink> ScanStyleUrls(const QString &text, bool inPage)
{
    QList<PageLink> result;
    const LineStarts lines(text);
    const auto scanRange = [&](qsizetype from, qsizetype to) {
        for (qsizetype at = text.indexOf(QLatin1String("url("), from, Qt::CaseInsensitive); at >= 0 && at < to;
             at = text.indexOf(QLatin1String("url("), at + 4, Qt::CaseInsensitive)) {
            const qsizetype close = text.indexOf(u')', at + 4);
            if (close < 0 || close > to)
                break;
            // For url('a.png') at offset 0 the bracket closes at 11, so 7 characters are taken and
            // 5 remain without the quotes.
            QString value = text.mid(at + 4, close - at - 4).trimmed();
            if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
                value = value.mid(1, value.size() - 2).trimmed();
            // A data: value carries its content inline, so there is no file to look for.
            if (!value.isEmpty() && !value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                result.append({QStringLiteral("url"), value, lines.lineOf(at)});
        }
    };
    if (!inPage) {
        scanRange(0, text.size());
        return result;
    }
    for (qsizetype open = text.indexOf(QLatin1String("<style"), 0, Qt::CaseInsensitive); open >= 0;
         open = text.indexOf(QLatin1String("<style"), open + 6, Qt::CaseInsensitive)) {
        qsizetype end = text.indexOf(QLatin1String("</style"), open, Qt::CaseInsensitive);
        if (end < 0)
            end = text.size();
        scanRange(open, end);
    }
    return result;
}

void SplitLinkTarget(const QString &value, QString &file, QString &bookmark)
{
    QString link = value;
    // The value is cut at # and ? before %XX is decoded, so an encoded %23 or %3F stays part of
    // the file name: a%23b.htm?x#top gives the file a#b.htm and the bookmark top.
    const qsizetype hash = link.indexOf(u'#');
    bookmark = hash < 0 ? QString() : QUrl::fromPercentEncoding(link.mid(hash + 1).toUtf8());
    if (hash >= 0)
        link.truncate(hash);
    const qsizetype query = link.indexOf(u'?');
    if (query >= 0)
        link.truncate(query);
    file = BackslashToSlash(QUrl::fromPercentEncoding(link.toUtf8()));
}

bool IsWebAddress(const QString &value)
{
    for (const char *scheme : {"http:", "https:", "ftp:"}) {
        if (value.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace Orivel
