/*
 * Cuts list markup into items and reads the name and value attributes from the param tags in an
 * item's text. The scanner passes over the text once, gathers what follows each "<LI>", and hands
 * it to listStart, listEnd or item when the next list tag arrives. The buffer is emptied after
 * each of these calls, so a stretch of text is handed over once.
 */
#include "distill/sitemapitems.h"

namespace Orivel {

namespace {

bool isSpace(QChar c)
{
    return c.isSpace();
}

// The value of attribute name inside tag, or empty; found says whether it
// is there at all.
QString attribute(QStringView tag, QLatin1StringView name, bool *found = nullptr)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = tag.indexOf(name, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        from = at + name.size();
        // a whole word: "value" must not match inside "xvalue"
        if (at > 0 && (tag.at(at - 1).isLetterOrNumber() || tag.at(at - 1) == QLatin1Char('_')))
            continue;
        qsizetype pos = from;
        while (pos < tag.size() && isSpace(tag.at(pos)))
            ++pos;
        // Requiring "=" also rejects longer words and matches inside values: in name="value"
        // value="x" the first "value" is followed by a quote, so the search goes on to the second.
        if (pos >= tag.size() || tag.at(pos) != QLatin1Char('='))
            continue;
        ++pos;
        while (pos < tag.size() && isSpace(tag.at(pos)))
            ++pos;
        if (found)
            *found = true;
        // found is already true here: "value=" at the end of the tag is present but empty, unlike
        // a missing attribute.
        if (pos >= tag.size())
            return QString();
        const QChar quote = tag.at(pos);
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            const qsizetype close = tag.indexOf(quote, pos + 1);
            // Without a closing quote the value takes the rest of the tag.
            return (close < 0 ? tag.mid(pos + 1) : tag.mid(pos + 1, close - pos - 1)).toString();
        }
        qsizetype end = pos;
        while (end < tag.size() && !isSpace(tag.at(end)))
            ++end;
        QStringView bare = tag.mid(pos, end - pos);
        // a lost opening quote leaves the closing one behind
        if (bare.endsWith(QLatin1Char('"')) || bare.endsWith(QLatin1Char('\'')))
            bare.chop(1);
        return bare.toString();
    }
    if (found)
        *found = false;
    return QString();
}

} // namespace

QList<SitemapParam> SitemapParams(const QString &itemText)
{
    QList<SitemapParam> params;
    const QLatin1StringView open("<param");
    qsizetype from = 0;
    while (true) {
        const qsizetype start = itemText.indexOf(open, from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype close = itemText.indexOf(QLatin1Char('>'), start);
        // A tag without ">" runs to the end of the text, where the next search finds nothing and
        // the loop stops.
        const qsizetype end = close < 0 ? itemText.size() : close;
        const QStringView tag = QStringView(itemText).mid(start + open.size(), end - start - open.size());
        // Each param tag gives one entry in text order, duplicates included; a missing attribute
        // becomes an empty string.
        params.append({attribute(tag, QLatin1StringView("name")), attribute(tag, QLatin1StringView("value"))});
        from = end;
    }
    return params;
}

void SitemapScanner::scan(const QString &text)
{
    QString current;
    bool collecting = false;
    const QStringView view(text);
    qsizetype i = 0;
    while (i < view.size()) {
        const QChar c = view.at(i);
        if (c == QLatin1Char('<')) {
            const QStringView tag = view.mid(i + 1, 3);
            if (tag.compare(QLatin1StringView("UL>"), Qt::CaseInsensitive) == 0) {
                // The text gathered so far belongs to the item that the list hangs under.
                // "<LI>A<UL><LI>B</UL>" calls item with empty text, listStart with A, item with
                // empty text, listEnd with B and finally item with empty text, so the handlers
                // must accept empty text.
                listStart(current);
                current.clear();
                collecting = false;
                i += 4;
                continue;
            }
            if (tag.compare(QLatin1StringView("/UL"), Qt::CaseInsensitive) == 0) {
                listEnd(current);
                current.clear();
                collecting = false;
                // Four characters cover "</UL" but not its ">", which is then skipped because
                // collecting is off.
                i += 4;
                continue;
            }
            if (tag.compare(QLatin1StringView("LI>"), Qt::CaseInsensitive) == 0) {
                // An "<LI>" reports the item before it, as its own text is still to come.
                item(current);
                current.clear();
                collecting = true;
                i += 4;
                continue;
            }
        }
        if (collecting)
            current += c;
        ++i;
    }
    // A file cut short still gives its last item.
    item(current);
}

} // namespace Orivel
