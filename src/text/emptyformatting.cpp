#include "text/emptyformatting.h"

#include "text/casemarks.h"
#include "text/htmltags.h"

#include <QList>
#include <QStringList>

namespace Orivel {

namespace {

// One open element: its name and the index of its start tag among the pieces
// written so far, so the tag can be revised when the element ends.
struct OpenElement
{
    QString name;
    qsizetype startTagPiece = -1;
};

bool isCellOrRow(const QString &name)
{
    return name.compare(QLatin1StringView("td"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1StringView("tr"), Qt::CaseInsensitive) == 0;
}

bool isFont(const QString &name)
{
    return name.compare(QLatin1StringView("font"), Qt::CaseInsensitive) == 0;
}

// Empty colour attributes of table cells and rows.
QString cleanCellTag(const QString &name, QString tag)
{
    if (tag.contains(QLatin1StringView("style=\"COLOR: \""), Qt::CaseInsensitive))
        return u'<' + name + u'>';
    // Line breaks become blanks rather than vanishing, so that attributes
    // they separated stay apart.
    tag.replace(QLatin1StringView("\r\n"), QLatin1StringView(" "));
    static const std::pair<const char *, const char *> edits[] = {
        {"style=\"COLOR: \"", ""},
        {"bgColor= ", ""},
        {" bgColor=>", ">"},
        {"borderColorDark= ", ""},
        {"borderColorDark=>", ">"},
        {"borderColorLight= ", ""},
        {"borderColorLight=>", ">"},
        {"borderColor= ", ""},
        {"borderColor=>", ">"},
    };
    for (const auto &[from, to] : edits)
        tag.replace(QLatin1StringView(from), QLatin1StringView(to), Qt::CaseInsensitive);
    return tag;
}

// "<font>" with nothing but whitespace before its ">".
bool isBareFontTag(const QString &tag)
{
    constexpr qsizetype nameEnd = 5; // after "<font"
    for (qsizetype i = nameEnd; i < tag.size() - 1; ++i) {
        if (!IsTagWhitespace(tag.at(i)))
            return false;
    }
    return true;
}

// The start tag as it stays when its element ends; empty when it goes, and
// then its own end tag goes too.
QString revisedStartTag(const QString &name, const QString &startTag, bool closedByOwnEndTag)
{
    if (isCellOrRow(name))
        return cleanCellTag(name, startTag);
    if (isFont(name)) {
        if (isBareFontTag(startTag))
            return QString();
        if (closedByOwnEndTag) {
            // Blanks, not nothing: the whitespace collapse that follows
            // merges them, and attributes never run together.
            QString tag = startTag;
            tag.replace(u'\r', u' ');
            tag.replace(u'\n', u' ');
            return tag;
        }
    }
    return startTag;
}

// Reads the page once as text and tags, following the nesting with a stack.
// The output is kept as pieces so that a start tag can be revised when its
// element ends without copying what came after it.
class FormattingCleaner
{
public:
    QString run(const QString &html)
    {
        qsizetype pos = 0;
        while (pos < html.size()) {
            const qsizetype open = html.indexOf(u'<', pos);
            if (open < 0) {
                appendText(html.mid(pos));
                break;
            }
            if (open > pos)
                appendText(html.mid(pos, open - pos));
            pos = readTag(html, open);
        }
        while (!m_stack.isEmpty())
            closeTop(false);
        return m_pieces.join(QString());
    }

private:
    // Reads the tag that starts at open; returns where reading goes on.
    qsizetype readTag(const QString &html, qsizetype open)
    {
        qsizetype end = open + 1;
        while (end < html.size() && html.at(end) != u'>' && html.at(end) != u'<')
            ++end;
        if (end >= html.size() || html.at(end) == u'<') {
            // No ">" before the next "<" or the end: this was text.
            appendText(html.mid(open, end - open));
            return end;
        }
        handleTag(html.mid(open, end - open + 1));
        return end + 1;
    }

    void handleTag(const QString &tag)
    {
        qsizetype nameEnd = 1;
        while (nameEnd < tag.size() - 1 && !IsTagWhitespace(tag.at(nameEnd)))
            ++nameEnd;
        const QString name = tag.mid(1, nameEnd - 1);
        if (name.isEmpty() || name == u'/') {
            appendText(tag);
        } else if (name.startsWith(u'/')) {
            handleEndTag(name.mid(1), tag);
        } else {
            m_stack.append(OpenElement{name, m_pieces.size()});
            m_pieces.append(tag);
        }
    }

    void handleEndTag(const QString &name, const QString &tag)
    {
        qsizetype match = m_stack.size() - 1;
        while (match >= 0 && m_stack.at(match).name.compare(name, Qt::CaseInsensitive) != 0)
            --match;
        if (match < 0) {
            appendText(tag);
            return;
        }
        while (m_stack.size() - 1 > match)
            closeTop(false);
        if (closeTop(true))
            m_pieces.append(tag);
    }

    // Ends the innermost element; returns whether its start tag stayed.
    bool closeTop(bool byOwnEndTag)
    {
        const OpenElement element = m_stack.takeLast();
        QString &startTag = m_pieces[element.startTagPiece];
        startTag = revisedStartTag(element.name, startTag, byOwnEndTag);
        return !startTag.isEmpty();
    }

    void appendText(const QString &text) { m_pieces.append(text); }

    QList<OpenElement> m_stack;
    QStringList m_pieces;
};

} // namespace

QString RemoveEmptyFormatting(const QString &html)
{
    return CollapseTagWhitespace(FormattingCleaner().run(html), QStringLiteral("font"));
}

} // namespace Orivel
