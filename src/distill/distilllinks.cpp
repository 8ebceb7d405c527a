/*
 * Walks HTML one character at a time with a state machine and reports attribute values and tag
 * ends through callbacks, as offsets into the text. Value replacement is built on that walk: it
 * copies the stretches between values and puts new values in the gaps, so quotes, spacing and
 * broken markup come through as written. The remaining functions are independent string helpers
 * that keep no state between calls.
 */
#include "distill/distilllinks.h"

#include "distill/blocktext.h"

namespace Orivel {

namespace {

enum class State { Text, TagName, BetweenAttributes, AttributeName, AfterName, AfterEquals, Quoted, Unquoted };

} // namespace

void ScanAttributes(const QString &html, const AttributeScan &scan)
{
    State state = State::Text;
    QString tag;
    qsizetype tagStart = 0;
    TagAttribute attribute;
    QChar quote;
    // Closing tags are reported too, with the slash in the name: "</a>" ends as "/a". A tag still
    // open when the text ends gets no call.
    const auto endTag = [&](qsizetype at) {
        state = State::Text;
        if (scan.OnTagEnd)
            scan.OnTagEnd(tag, tagStart, at);
    };
    // The name is cleared once its value is reported, so a stray "=" after that value does not
    // report the old name again.
    const auto endValue = [&](qsizetype end) {
        attribute.End = end;
        if (scan.OnAttribute)
            scan.OnAttribute(attribute);
        attribute.Name.clear();
    };
    const qsizetype size = html.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = html.at(i);
        switch (state) {
        case State::Text:
            if (c == u'<') {
                state = State::TagName;
                tag.clear();
                tagStart = i;
            }
            break;
        case State::TagName:
            if (c == u'>') {
                endTag(i);
            } else if (c == u'<') {
                // A second "<" directly in the name restarts the tag: "<<b>" is tag "b", starting
                // at the second "<".
                tag.clear();
                tagStart = i;
            } else if (IsBlockWhiteSpace(c)) {
                state = State::BetweenAttributes;
            } else {
                tag += c;
            }
            break;
        case State::BetweenAttributes:
        case State::AttributeName:
        case State::AfterName:
            if (c == u'>') {
                endTag(i);
            } else if (c == u'=') {
                state = State::AfterEquals;
            } else if (IsBlockWhiteSpace(c)) {
                // A blank after a name leaves two readings open. In "width = 5" the "=" still
                // belongs to "width"; in "nowrap width=5" the next letter starts a new name and
                // "nowrap" is dropped unreported.
                if (state == State::AttributeName)
                    state = State::AfterName;
            } else if (state == State::AttributeName) {
                attribute.Name += c;
            } else {
                // A new name: the previous one had no value.
                attribute.Name = c;
                state = State::AttributeName;
            }
            break;
        case State::AfterEquals:
            attribute.Tag = tag;
            attribute.TagStart = tagStart;
            if (IsBlockWhiteSpace(c))
                break;
            if (c == u'"' || c == u'\'') {
                quote = c;
                attribute.Start = i + 1;
                state = State::Quoted;
            } else if (c == u'>') {
                // "<a href=>" reports an empty value, Start and End both at the ">", before the
                // tag end is reported.
                attribute.Start = i;
                endValue(i);
                endTag(i);
            } else {
                attribute.Start = i;
                state = State::Unquoted;
            }
            break;
        case State::Quoted:
            if (c == quote) {
                endValue(i);
                // No blank is needed after a closing quote, so the next character may already
                // begin a name, as in a="1"b="2".
                state = State::BetweenAttributes;
            } else if (c == u'>' && scan.QuotedEndsAtTagEnd) {
                endValue(i);
                endTag(i);
            }
            break;
        case State::Unquoted:
            if (c == u'>') {
                endValue(i);
                endTag(i);
            } else if (IsBlockWhiteSpace(c)) {
                endValue(i);
                state = State::BetweenAttributes;
            }
            break;
        }
    }
    // A value cut off by the end of the text runs to that end; an "=" with nothing but blanks
    // after it reports no value.
    if (state == State::Quoted || state == State::Unquoted)
        endValue(size);
}

QString ReplaceAttributeValues(const QString &html,
                               const std::function<QString(const QString &, const QString &, const QString &)> &replace)
{
    QString out;
    qsizetype copied = 0;
    AttributeScan scan;
    scan.OnAttribute = [&](const TagAttribute &a) {
        const QString value = html.mid(a.Start, a.End - a.Start);
        const QString replaced = replace(a.Tag, a.Name, value);
        // An unchanged value leaves copied where it is, so the next changed value, or the tail,
        // copies across it.
        if (replaced == value)
            return;
        if (out.isEmpty())
            out.reserve(html.size() + 64);
        out += QStringView(html).mid(copied, a.Start - copied);
        // The replacement goes in raw, without quoting or escaping, so it has to suit the quotes
        // that stand around the value.
        out += replaced;
        // In <a href="x"> the value is at 9 to 10: the nine characters before it are copied, then
        // the replacement, and copying resumes at the closing quote.
        copied = a.End;
    };
    ScanAttributes(html, scan);
    // A value needs a "<" before it, so its end is above 0 and 0 here means that nothing was
    // replaced.
    if (copied == 0)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

QString UnhideStyles(const QString &text)
{
    QString result = text;
    for (const char *hidden : {"display:none", "display: none", "display :none", "display : none"})
        result.replace(QLatin1String(hidden), QLatin1String("display:block"), Qt::CaseInsensitive);
    result.replace(QLatin1String("Align=justify"), QLatin1String("Align=left"), Qt::CaseInsensitive);
    result.replace(QLatin1String("Align=\"justify\""), QLatin1String("Align=\"left\""), Qt::CaseInsensitive);
    result.replace(QLatin1String("Align='justify'"), QLatin1String("Align='left'"), Qt::CaseInsensitive);
    return result;
}

QString LinkExtension(const QString &link)
{
    // Either slash ends a folder name, so the dot in "a.b/page" lies before the delimiter and
    // gives no extension.
    const qsizetype delimiter = std::max(link.lastIndexOf(u'/'), link.lastIndexOf(u'\\'));
    const qsizetype dot = link.lastIndexOf(u'.');
    return dot > delimiter ? link.mid(dot) : QString();
}

bool HasUrlScheme(const QString &link)
{
    const qsizetype colon = link.indexOf(u':');
    // Covers a missing colon (-1), a leading one (0) and a drive letter as in "C:\x" (1).
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = link.at(i);
        // isLetter accepts letters of any script, hence the separate ASCII limit. A slash is not
        // allowed, so a colon further down a path, as in "dir/a:b", makes no scheme.
        const bool allowed = c.isLetter() || (i > 0 && (c.isDigit() || c == u'+' || c == u'-' || c == u'.'));
        if (!allowed || c.unicode() > 0x7F)
            return false;
    }
    return true;
}

} // namespace Orivel
