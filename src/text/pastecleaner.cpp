#include "text/pastecleaner.h"

#include "text/htmlentities.h"
#include "text/wordhtmlcleaner.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace Orivel {

namespace {

// What an open element is to the structure being written.
enum class Kind {
    Inline,     // text-level markup, kept or not
    Paragraph,  // holds text only: p, headings, pre, and paragraphs opened for loose text
    Container,  // holds text and blocks: list items, cells, quotes
    Structure,  // lists and tables: their parts only
    Boundary,   // a dropped block (div, section, ...): only ends what is inside it
    WordList,   // a list (or its item) built from the word processor's list paragraphs
};

struct OpenElement
{
    QString source;          // the tag as written, or "#p", "#li", "#ul", "#tr"
    QString emitted;         // the tag written for it; empty when none
    Kind kind = Kind::Inline;
    qsizetype outputStart = 0;   // where its start tag begins in the result
    qsizetype contentStart = 0;  // where its content begins in the result
    bool keepEmpty = false;
};

struct Attribute
{
    QString name;   // lower case
    QString value;  // with its references decoded
};

struct StartTag
{
    QString name;
    QList<Attribute> attributes;
    qsizetype end = 0;  // just past the ">"

    QString value(QLatin1StringView attribute) const
    {
        for (const Attribute &a : attributes) {
            if (a.name == attribute)
                return a.value;
        }
        return QString();
    }
    bool has(QLatin1StringView attribute) const
    {
        for (const Attribute &a : attributes) {
            if (a.name == attribute)
                return true;
        }
        return false;
    }
};

bool isSpace(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u'\f';
}

bool isNameChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u':' || ch == u'-' || ch == u'_' || ch == u'.';
}

bool oneOf(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *n : names) {
        if (name == QLatin1StringView(n))
            return true;
    }
    return false;
}

bool isHeading(const QString &name)
{
    return name.size() == 2 && name.at(0) == u'h' && name.at(1) >= u'1' && name.at(1) <= u'6';
}

bool isKeptInline(const QString &name)
{
    return oneOf(name, {"b", "strong", "i", "em", "u", "sub", "sup", "code", "kbd", "samp", "tt"});
}

// Blocks whose tag goes but whose content stays, each as a block of its own.
bool isBoundary(const QString &name)
{
    return oneOf(name, {"div", "section", "article", "header", "footer", "main", "nav", "aside", "figure",
                        "figcaption", "address", "center", "form", "fieldset", "details", "summary", "body",
                        "html", "hgroup", "legend"});
}

// Elements dropped with everything inside them.
bool isSkippedWithContent(const QString &name)
{
    return oneOf(name, {"script", "style", "head", "title", "template", "iframe", "object", "embed", "svg",
                        "noscript", "select", "textarea", "xml", "math", "canvas", "video", "audio", "button",
                        "applet", "frameset", "noembed", "noframes"});
}

bool isDigits(const QString &text)
{
    if (text.isEmpty() || text.size() > 6)
        return false;
    for (QChar ch : text) {
        if (!ch.isDigit())
            return false;
    }
    return true;
}

// The declarations of a style attribute, property names in lower case.
QList<std::pair<QString, QString>> styleDeclarations(const QString &style)
{
    QList<std::pair<QString, QString>> result;
    for (const QString &declaration : style.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon <= 0)
            continue;
        result.append({declaration.left(colon).trimmed().toLower(), declaration.mid(colon + 1).trimmed().toLower()});
    }
    return result;
}

// The markup a span's style stands for: bold, italic, underline, raised or
// lowered text; every other property is foreign styling.
QStringList meaningOfStyle(const QString &style)
{
    QStringList tags;
    for (const auto &[property, value] : styleDeclarations(style)) {
        if (property == QLatin1StringView("font-weight")) {
            bool numeric = false;
            const int weight = value.toInt(&numeric);
            if (value.startsWith(QLatin1StringView("bold")) || (numeric && weight >= 600))
                tags << QStringLiteral("b");
        } else if (property == QLatin1StringView("font-style")) {
            if (value.startsWith(QLatin1StringView("italic")) || value.startsWith(QLatin1StringView("oblique")))
                tags << QStringLiteral("i");
        } else if (property == QLatin1StringView("text-decoration")
                   || property == QLatin1StringView("text-decoration-line")) {
            if (value.contains(QLatin1StringView("underline")))
                tags << QStringLiteral("u");
        } else if (property == QLatin1StringView("vertical-align")) {
            if (value.startsWith(QLatin1StringView("super")))
                tags << QStringLiteral("sup");
            else if (value.startsWith(QLatin1StringView("sub")))
                tags << QStringLiteral("sub");
        }
    }
    tags.removeDuplicates();
    return tags;
}

// Whether bold or italic markup is switched off again by its own style, as
// some office suites wrap a whole fragment.
bool styleUndoes(const QString &tag, const QString &style)
{
    const bool bold = tag == QLatin1StringView("b") || tag == QLatin1StringView("strong");
    const bool italic = tag == QLatin1StringView("i") || tag == QLatin1StringView("em");
    for (const auto &[property, value] : styleDeclarations(style)) {
        if (bold && property == QLatin1StringView("font-weight")
            && (value == QLatin1StringView("normal") || value == QLatin1StringView("400")))
            return true;
        if (italic && property == QLatin1StringView("font-style") && value == QLatin1StringView("normal"))
            return true;
    }
    return false;
}

bool isSafeLink(const QString &href)
{
    QString compact;
    for (QChar ch : href) {
        if (!ch.isSpace() && ch.unicode() >= 0x20)
            compact += ch.toLower();
    }
    return !compact.startsWith(QLatin1StringView("javascript:")) && !compact.startsWith(QLatin1StringView("vbscript:"))
        && !compact.startsWith(QLatin1StringView("data:"));
}

// The word processor's list paragraphs: their level, or 0 for any other paragraph.
int wordListLevel(const QString &style)
{
    for (const auto &[property, value] : styleDeclarations(style)) {
        if (property != QLatin1StringView("mso-list") || value == QLatin1StringView("none")
            || value == QLatin1StringView("ignore") || value == QLatin1StringView("skip"))
            continue;
        static const QRegularExpression level(QStringLiteral("level(\\d+)"));
        const QRegularExpressionMatch m = level.match(value);
        return m.hasMatch() ? std::clamp(m.captured(1).toInt(), 1, 9) : 1;
    }
    return 0;
}

// The Office clipboard writes its revealed conditionals as comments
// ("<!--[if !supportLists]-->"); in the form pages use they are resolved
// like any other of the word processor's.
QString revealedConditionalsAsWritten(const QString &html)
{
    if (!html.contains(QLatin1StringView("<!--[if"), Qt::CaseInsensitive))
        return html;
    static const QRegularExpression revealed(QStringLiteral("<!--\\[if ([^\\]>]*)\\]-->"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression revealedEnd(QStringLiteral("<!--\\[endif\\]-->"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString page = html;
    page.replace(revealed, QStringLiteral("<![if \\1]>"));
    page.replace(revealedEnd, QStringLiteral("<![endif]>"));
    return page;
}

class PasteCleaner
{
public:
    PasteCleaner(const QString &html, const PastedPictureAddress &pictureAddress)
        : m_html(html), m_pictureAddress(pictureAddress)
    {
        m_out.reserve(html.size() / 2);
    }

    QString run()
    {
        const qsizetype n = m_html.size();
        qsizetype pos = 0;
        while (pos < n) {
            const qsizetype lt = m_html.indexOf(u'<', pos);
            const qsizetype textEnd = lt < 0 ? n : lt;
            if (textEnd > pos)
                text(QStringView(m_html).mid(pos, textEnd - pos));
            if (lt < 0)
                break;
            pos = markup(lt);
        }
        popTo(0);
        return m_out;
    }

private:
    // Handles the markup at "<"; returns where the text goes on.
    qsizetype markup(qsizetype lt)
    {
        const qsizetype n = m_html.size();
        if (QStringView(m_html).mid(lt, 4) == QLatin1StringView("<!--")) {
            const qsizetype end = m_html.indexOf(QLatin1StringView("-->"), lt + 4);
            return end < 0 ? n : end + 3;
        }
        const QChar next = lt + 1 < n ? m_html.at(lt + 1) : QChar();
        if (next == u'!' || next == u'?') {
            const qsizetype end = m_html.indexOf(u'>', lt);
            return end < 0 ? n : end + 1;
        }
        if (next == u'/') {
            qsizetype p = lt + 2;
            while (p < n && isNameChar(m_html.at(p)))
                ++p;
            const QString name = m_html.mid(lt + 2, p - lt - 2).toLower();
            const qsizetype end = m_html.indexOf(u'>', p);
            if (!name.isEmpty())
                endTag(name);
            return end < 0 ? n : end + 1;
        }
        if (!next.isLetter()) {
            text(QStringView(u"&lt;"));
            return lt + 1;
        }
        const StartTag tag = parseStartTag(lt);
        return startTag(tag);
    }

    StartTag parseStartTag(qsizetype lt) const
    {
        const qsizetype n = m_html.size();
        StartTag tag;
        qsizetype p = lt + 1;
        while (p < n && isNameChar(m_html.at(p)))
            ++p;
        tag.name = m_html.mid(lt + 1, p - lt - 1).toLower();
        while (p < n) {
            while (p < n && (isSpace(m_html.at(p)) || m_html.at(p) == u'/'))
                ++p;
            if (p >= n || m_html.at(p) == u'>')
                break;
            const qsizetype nameStart = p;
            while (p < n && !isSpace(m_html.at(p)) && m_html.at(p) != u'=' && m_html.at(p) != u'>'
                   && m_html.at(p) != u'/')
                ++p;
            if (p == nameStart) {
                ++p;
                continue;
            }
            Attribute attribute{m_html.mid(nameStart, p - nameStart).toLower(), QString()};
            while (p < n && isSpace(m_html.at(p)))
                ++p;
            if (p < n && m_html.at(p) == u'=') {
                ++p;
                while (p < n && isSpace(m_html.at(p)))
                    ++p;
                if (p < n && (m_html.at(p) == u'"' || m_html.at(p) == u'\'')) {
                    const QChar quote = m_html.at(p);
                    const qsizetype close = m_html.indexOf(quote, p + 1);
                    const qsizetype valueEnd = close < 0 ? n : close;
                    attribute.value = m_html.mid(p + 1, valueEnd - p - 1);
                    p = close < 0 ? n : close + 1;
                } else {
                    const qsizetype valueStart = p;
                    while (p < n && !isSpace(m_html.at(p)) && m_html.at(p) != u'>')
                        ++p;
                    attribute.value = m_html.mid(valueStart, p - valueStart);
                }
                attribute.value = DecodeHtmlEntities(attribute.value);
            }
            tag.attributes.append(attribute);
        }
        tag.end = p < n ? p + 1 : n;
        return tag;
    }

    // Where the element's content ends: past its end tag; elements of the
    // same name inside it are counted. Without an end tag, script and style
    // text runs to the end, as browsers read it, while any other element
    // loses only its start tag: nothing the author sees goes with it.
    qsizetype skipElement(const QString &name, qsizetype tagEnd, bool nested) const
    {
        const qsizetype end = findElementEnd(name, tagEnd, nested);
        if (end >= 0)
            return end;
        return oneOf(name, {"script", "style"}) ? m_html.size() : tagEnd;
    }

    qsizetype findElementEnd(const QString &name, qsizetype from, bool nested) const
    {
        const QString open = u'<' + name;
        const QString close = QStringLiteral("</") + name;
        int depth = 1;
        qsizetype p = from;
        for (;;) {
            const qsizetype closeAt = m_html.indexOf(close, p, Qt::CaseInsensitive);
            if (closeAt < 0)
                return -1;
            if (nested) {
                qsizetype openAt = m_html.indexOf(open, p, Qt::CaseInsensitive);
                while (openAt >= 0 && openAt < closeAt) {
                    const qsizetype after = openAt + open.size();
                    if (after < m_html.size() && !isNameChar(m_html.at(after)))
                        ++depth;
                    openAt = m_html.indexOf(open, after, Qt::CaseInsensitive);
                }
            }
            const qsizetype end = m_html.indexOf(u'>', closeAt);
            if (end < 0)
                return -1;
            if (--depth == 0)
                return end + 1;
            p = end + 1;
        }
    }

    // ---- the result ----

    void write(const QString &tag, const QString &attributes = QString())
    {
        m_out += u'<';
        m_out += tag;
        m_out += attributes;
        m_out += u'>';
    }

    static QString attribute(const char *name, const QString &value)
    {
        return u' ' + QLatin1StringView(name) + QStringLiteral("=\"") + EncodeHtmlEntities(value) + u'"';
    }

    void flushSpace()
    {
        if (m_pendingSpace && m_lineHasText)
            m_out += u' ';
        m_pendingSpace = false;
    }

    void blockEvent()
    {
        m_pendingSpace = false;
        m_lineHasText = false;
    }

    void push(const QString &source, const QString &emitted, Kind kind, const QString &attributes = QString(),
              bool keepEmpty = false)
    {
        if (kind != Kind::Inline)
            blockEvent();
        else if (!emitted.isEmpty())
            flushSpace();
        OpenElement e{source, emitted, kind, m_out.size(), 0, keepEmpty};
        if (!emitted.isEmpty())
            write(emitted, attributes);
        e.contentStart = m_out.size();
        if (emitted == QLatin1StringView("pre"))
            ++m_preDepth;
        m_open.append(e);
    }

    // Whether what was written from "from" on shows nothing.
    bool showsNothing(qsizetype from) const
    {
        bool inTag = false;
        for (qsizetype i = from; i < m_out.size(); ++i) {
            const QChar ch = m_out.at(i);
            if (inTag) {
                if (ch == u'>')
                    inTag = false;
                continue;
            }
            if (ch == u'<') {
                if (QStringView(m_out).mid(i + 1, 3).compare(QLatin1StringView("img"), Qt::CaseInsensitive) == 0
                    || QStringView(m_out).mid(i + 1, 3).compare(QLatin1StringView("hr>"), Qt::CaseInsensitive) == 0)
                    return false;
                inTag = true;
                continue;
            }
            if (ch == u'&' && QStringView(m_out).mid(i, 6) == QLatin1StringView("&nbsp;")) {
                i += 5;
                continue;
            }
            if (!ch.isSpace())
                return false;
        }
        return true;
    }

    void pop()
    {
        const OpenElement e = m_open.takeLast();
        if (e.emitted.isEmpty()) {
            if (e.kind != Kind::Inline)
                blockEvent();
            return;
        }
        if (e.emitted == QLatin1StringView("pre"))
            --m_preDepth;
        const bool empty = e.kind == Kind::Paragraph ? showsNothing(e.contentStart)
                                                     : m_out.size() == e.contentStart;
        if (e.kind == Kind::Container)
            unwrapOnlyParagraph(e.contentStart);
        if (empty && !e.keepEmpty && e.kind != Kind::Container) {
            m_out.truncate(e.outputStart);
        } else {
            m_out += QStringLiteral("</");
            m_out += e.emitted;
            m_out += u'>';
        }
        if (e.kind != Kind::Inline)
            blockEvent();
    }

    // A list item or cell holding one paragraph holds its text instead, as
    // office suites write every item and cell as a paragraph.
    void unwrapOnlyParagraph(qsizetype from)
    {
        const QStringView content = QStringView(m_out).mid(from);
        const QLatin1StringView open("<p>");
        const QLatin1StringView close("</p>");
        if (!content.startsWith(open) || !content.endsWith(close) || content.indexOf(open, open.size()) >= 0
            || content.indexOf(close) != content.size() - close.size())
            return;
        m_out.chop(close.size());
        m_out.remove(from, open.size());
    }

    void popTo(qsizetype size)
    {
        while (m_open.size() > size)
            pop();
    }

    Kind topKind() const { return m_open.isEmpty() ? Kind::Boundary : m_open.last().kind; }

    void closeWordLists()
    {
        while (!m_open.isEmpty() && m_open.last().kind == Kind::WordList)
            pop();
    }

    // Ends the open text and paragraphs ahead of a block.
    void startBlock()
    {
        while (topKind() == Kind::Inline || topKind() == Kind::Paragraph)
            pop();
        closeWordLists();
    }

    // Loose text and inline markup go into a paragraph of their own.
    void ensureTextContext()
    {
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            switch (m_open.at(i).kind) {
            case Kind::Inline:
            case Kind::Boundary:
                continue;
            case Kind::Paragraph:
            case Kind::Container:
            case Kind::Structure:
                return;
            case Kind::WordList:
                if (m_open.at(i).source == QLatin1StringView("#li"))
                    return;
                closeWordLists();
                break;
            }
            break;
        }
        push(QStringLiteral("#p"), QStringLiteral("p"), Kind::Paragraph);
    }

    // The nearest open element named one of names, searched down to the
    // first of stops; -1 when none.
    qsizetype nearest(std::initializer_list<const char *> names, std::initializer_list<const char *> stops) const
    {
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            if (oneOf(m_open.at(i).source, names))
                return i;
            if (oneOf(m_open.at(i).source, stops))
                return -1;
        }
        return -1;
    }

    // ---- the source ----

    void text(QStringView text)
    {
        if (m_preDepth > 0) {
            ensureTextContext();
            m_out += text;
            m_lineHasText = true;
            return;
        }
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n) {
            if (isSpace(text.at(i))) {
                m_pendingSpace = true;
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < n && !isSpace(text.at(end)))
                ++end;
            ensureTextContext();
            flushSpace();
            m_out += text.mid(i, end - i);
            m_lineHasText = true;
            i = end;
        }
    }

    void endTag(const QString &name)
    {
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            if (m_open.at(i).source == name) {
                popTo(i);
                return;
            }
        }
    }

    qsizetype startTag(const StartTag &tag)
    {
        const QString &name = tag.name;
        const QString style = tag.value(QLatin1StringView("style"));
        if (isSkippedWithContent(name))
            return skipElement(name, tag.end, false);
        if (name == QLatin1StringView("span") && style.contains(QLatin1StringView("mso-list:"), Qt::CaseInsensitive)
            && wordListLevel(style) == 0)
            return skipElement(name, tag.end, true);  // a list paragraph's own number or bullet
        if (oneOf(name, {"br", "img", "hr", "meta", "link", "base", "col", "wbr", "input", "area", "param",
                         "source", "track"})) {
            voidElement(tag);
            return tag.end;
        }
        if (name == QLatin1StringView("p") || isHeading(name) || name == QLatin1StringView("pre")) {
            const int level = name == QLatin1StringView("p") ? wordListLevel(style) : 0;
            if (level > 0) {
                startWordListItem(level, isOrderedWordItem(tag.end));
            } else {
                startBlock();
                push(name, name, Kind::Paragraph);
            }
        } else if (oneOf(name, {"ul", "ol", "dl"})) {
            startBlock();
            QString attributes;
            if (name == QLatin1StringView("ol") && isDigits(tag.value(QLatin1StringView("start"))))
                attributes = attribute("start", tag.value(QLatin1StringView("start")));
            push(name, name, Kind::Structure, attributes);
        } else if (name == QLatin1StringView("li")) {
            startBlock();
            const qsizetype list = nearest({"ul", "ol", "#ul"}, {"td", "th", "blockquote", "dd", "caption"});
            if (list >= 0)
                popTo(list + 1);
            else
                push(QStringLiteral("#ul"), QStringLiteral("ul"), Kind::Structure);
            push(name, name, Kind::Container);
        } else if (name == QLatin1StringView("dt") || name == QLatin1StringView("dd")) {
            startBlock();
            const qsizetype list = nearest({"dl"}, {"td", "th", "li", "blockquote"});
            if (list >= 0) {
                popTo(list + 1);
                push(name, name, Kind::Container);
            } else {
                push(name, QString(), Kind::Boundary);
            }
        } else if (name == QLatin1StringView("blockquote")) {
            startBlock();
            push(name, name, Kind::Container);
        } else if (name == QLatin1StringView("table")) {
            startBlock();
            QString attributes;
            if (isDigits(tag.value(QLatin1StringView("border"))))
                attributes = attribute("border", tag.value(QLatin1StringView("border")));
            push(name, name, Kind::Structure, attributes);
        } else if (oneOf(name, {"thead", "tbody", "tfoot", "caption"})) {
            startBlock();
            const qsizetype table = nearest({"table"}, {});
            if (table >= 0) {
                popTo(table + 1);
                push(name, name, name == QLatin1StringView("caption") ? Kind::Container : Kind::Structure);
            } else {
                push(name, QString(), Kind::Boundary);
            }
        } else if (name == QLatin1StringView("tr")) {
            startBlock();
            const qsizetype section = nearest({"table", "thead", "tbody", "tfoot"}, {});
            if (section >= 0) {
                popTo(section + 1);
                push(name, name, Kind::Structure);
            } else {
                push(name, QString(), Kind::Boundary);
            }
        } else if (name == QLatin1StringView("td") || name == QLatin1StringView("th")) {
            startBlock();
            const qsizetype row = nearest({"tr", "#tr"}, {"table"});
            const qsizetype table = nearest({"table"}, {});
            if (row >= 0) {
                popTo(row + 1);
            } else if (table >= 0) {
                popTo(table + 1);
                push(QStringLiteral("#tr"), QStringLiteral("tr"), Kind::Structure);
            } else {
                push(name, QString(), Kind::Boundary);
                return tag.end;
            }
            QString attributes;
            for (const char *span : {"colspan", "rowspan"}) {
                const QString value = tag.value(QLatin1StringView(span));
                if (isDigits(value) && value.toInt() > 1)
                    attributes += attribute(span, value);
            }
            push(name, name, Kind::Container, attributes);
        } else if (isBoundary(name) || oneOf(name, {"colgroup", "frame", "ruby"})) {
            startBlock();
            push(name, QString(), Kind::Boundary);
        } else {
            inlineElement(tag, style);
        }
        return tag.end;
    }

    void inlineElement(const StartTag &tag, const QString &style)
    {
        const QString &name = tag.name;
        ensureTextContext();
        if (name == QLatin1StringView("a")) {
            const QString href = tag.value(QLatin1StringView("href")).trimmed();
            QString attributes;
            if (!href.isEmpty() && isSafeLink(href))
                attributes += attribute("href", href);
            const QString anchor = tag.has(QLatin1StringView("name")) ? tag.value(QLatin1StringView("name"))
                                                                      : tag.value(QLatin1StringView("id"));
            if (!anchor.trimmed().isEmpty())
                attributes += attribute("name", anchor.trimmed());
            push(name, attributes.isEmpty() ? QString() : name, Kind::Inline, attributes,
                 !anchor.trimmed().isEmpty());
            return;
        }
        if (isKeptInline(name) && !styleUndoes(name, style)) {
            push(name, name, Kind::Inline);
            return;
        }
        // Styled text: its meaning becomes markup, one element per meaning,
        // all ended by the one end tag.
        const QStringList meaning = name == QLatin1StringView("span") || name == QLatin1StringView("font")
            ? meaningOfStyle(style)
            : QStringList();
        if (meaning.isEmpty()) {
            push(name, QString(), Kind::Inline);
            return;
        }
        // The end tag pops to the first; the others go with it.
        push(name, meaning.first(), Kind::Inline);
        for (qsizetype i = 1; i < meaning.size(); ++i)
            push(QStringLiteral("#styled"), meaning.at(i), Kind::Inline);
    }

    void voidElement(const StartTag &tag)
    {
        const QString &name = tag.name;
        if (name == QLatin1StringView("br")) {
            // The browser's mark at the end of a copied fragment is no line the author wrote.
            if (tag.value(QLatin1StringView("class")).contains(QLatin1StringView("Apple-interchange-newline")))
                return;
            ensureTextContext();
            m_out += QStringLiteral("<br>");
            m_pendingSpace = false;
            m_lineHasText = false;
        } else if (name == QLatin1StringView("hr")) {
            startBlock();
            m_out += QStringLiteral("<hr>");
            blockEvent();
        } else if (name == QLatin1StringView("img")) {
            image(tag);
        }
    }

    void image(const StartTag &tag)
    {
        QString source = tag.value(QLatin1StringView("src")).trimmed();
        if (m_pictureAddress && !source.isEmpty())
            source = m_pictureAddress(source);
        if (source.isEmpty())
            return;
        QString attributes = attribute("src", source);
        const QString alt = tag.value(QLatin1StringView("alt"));
        if (!alt.isEmpty())
            attributes += attribute("alt", alt);
        for (const char *size : {"width", "height"}) {
            const QString value = tag.value(QLatin1StringView(size));
            if (isDigits(value))
                attributes += attribute(size, value);
        }
        ensureTextContext();
        flushSpace();
        write(QStringLiteral("img"), attributes);
        m_lineHasText = true;
    }

    // ---- the word processor's list paragraphs ----

    // Whether the paragraph starting at from shows a number or letter (as
    // "1." or "a)") rather than a bullet.
    bool isOrderedWordItem(qsizetype from) const
    {
        const qsizetype ignore = m_html.indexOf(QLatin1StringView("mso-list:Ignore"), from, Qt::CaseInsensitive);
        const qsizetype paragraphEnd = m_html.indexOf(QLatin1StringView("</p"), from, Qt::CaseInsensitive);
        if (ignore < 0 || (paragraphEnd >= 0 && ignore > paragraphEnd))
            return false;
        const qsizetype start = m_html.indexOf(u'>', ignore);
        const qsizetype end = start < 0 ? -1 : m_html.indexOf(u'<', start);
        if (end < 0)
            return false;
        const QString marker = DecodeHtmlEntities(m_html.mid(start + 1, end - start - 1)).trimmed();
        static const QRegularExpression numbered(QStringLiteral("^\\(?[0-9A-Za-z]{1,4}[.)]$"));
        return numbered.match(marker).hasMatch();
    }

    // Lists nest by the paragraphs' levels: a deeper level opens a list
    // inside the open item.
    void startWordListItem(int level, bool ordered)
    {
        // An item whose paragraph was never ended ends here.
        while (topKind() == Kind::Inline || topKind() == Kind::Paragraph
               || (!m_open.isEmpty() && topKind() == Kind::Boundary
                   && m_open.last().source == QLatin1StringView("p")))
            pop();
        // The lists open right at the top: lists under a block that ended (or
        // outside the table cell the paragraph is in) are not continued.
        int depth = 0;
        for (qsizetype i = m_open.size() - 1; i >= 0 && m_open.at(i).kind == Kind::WordList; --i) {
            if (m_open.at(i).source == QLatin1StringView("#list"))
                ++depth;
        }
        const QString tag = ordered ? QStringLiteral("ol") : QStringLiteral("ul");
        while (depth > level) {
            pop();  // item
            pop();  // list
            --depth;
        }
        if (depth == level) {
            pop();  // the previous item at this level
            if (m_open.last().emitted != tag) {
                pop();
                --depth;
            }
        }
        while (depth < level) {
            if (depth > 0 && m_open.last().source != QLatin1StringView("#li"))
                push(QStringLiteral("#li"), QStringLiteral("li"), Kind::WordList);
            push(QStringLiteral("#list"), tag, Kind::WordList);
            ++depth;
        }
        push(QStringLiteral("#li"), QStringLiteral("li"), Kind::WordList);
        push(QStringLiteral("p"), QString(), Kind::Boundary);
    }

    const QString &m_html;
    const PastedPictureAddress &m_pictureAddress;
    QString m_out;
    QList<OpenElement> m_open;
    int m_preDepth = 0;
    bool m_pendingSpace = false;
    bool m_lineHasText = false;
};

} // namespace

QString CleanPastedHtml(const QString &html, const PastedPictureAddress &pictureAddress)
{
    const QString source = RemoveWordConditionals(RemoveHiddenWordConditionals(revealedConditionalsAsWritten(html)));
    return PasteCleaner(source, pictureAddress).run();
}

} // namespace Orivel
