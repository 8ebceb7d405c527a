#include "export/docxhtmltokens.h"

#include "export/cssvalues.h"
#include "text/htmlentities.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace Orivel::DocxHtml {

std::optional<Token> Tokenizer::next()
{
    const qsizetype size = m_html.size();
    while (m_at < size) {
        if (m_html.at(m_at) != u'<')
            return textToken();
        if (m_html.mid(m_at, 4) == QLatin1String("<!--")) {
            const qsizetype end = m_html.indexOf(QLatin1String("-->"), m_at + 4);
            m_at = end < 0 ? size : end + 3;
            continue;
        }
        const QChar after = m_at + 1 < size ? m_html.at(m_at + 1) : QChar();
        if (after == u'!' || after == u'?') {
            const qsizetype end = m_html.indexOf(u'>', m_at);
            m_at = end < 0 ? size : end + 1;
            continue;
        }
        if (after == u'/' || after.isLetter())
            return tagToken();
        return textToken(true);
    }
    return std::nullopt;
}

void Tokenizer::skipRawText(const QString &name)
{
    const qsizetype end = m_html.indexOf(QLatin1String("</") + name, m_at, Qt::CaseInsensitive);
    if (end < 0) {
        m_at = m_html.size();
        return;
    }
    m_at = end;
}

Token Tokenizer::textToken(bool startsWithLess)
{
    qsizetype end = m_html.indexOf(u'<', m_at + (startsWithLess ? 1 : 0));
    if (end < 0)
        end = m_html.size();
    Token token;
    token.text = DecodeHtmlEntities(m_html.mid(m_at, end - m_at));
    m_at = end;
    return token;
}

Token Tokenizer::tagToken()
{
    const qsizetype size = m_html.size();
    Token token;
    qsizetype at = m_at + 1;
    if (m_html.at(at) == u'/') {
        token.kind = Token::EndTag;
        ++at;
    } else {
        token.kind = Token::StartTag;
    }
    const qsizetype nameStart = at;
    while (at < size && !m_html.at(at).isSpace() && m_html.at(at) != u'>' && m_html.at(at) != u'/')
        ++at;
    token.name = m_html.mid(nameStart, at - nameStart).toLower();
    // Attributes, up to the ">" that is not inside a quoted value.
    while (at < size && m_html.at(at) != u'>') {
        const QChar c = m_html.at(at);
        if (c.isSpace() || c == u'/') {
            if (c == u'/')
                token.selfClosing = true;
            ++at;
            continue;
        }
        token.selfClosing = false;
        const qsizetype attributeStart = at;
        while (at < size && !m_html.at(at).isSpace() && m_html.at(at) != u'=' && m_html.at(at) != u'>')
            ++at;
        const QString name = m_html.mid(attributeStart, at - attributeStart).toLower();
        while (at < size && m_html.at(at).isSpace())
            ++at;
        QString value;
        if (at < size && m_html.at(at) == u'=') {
            ++at;
            while (at < size && m_html.at(at).isSpace())
                ++at;
            if (at < size && (m_html.at(at) == u'"' || m_html.at(at) == u'\'')) {
                const QChar quote = m_html.at(at);
                qsizetype end = m_html.indexOf(quote, at + 1);
                if (end < 0)
                    end = size;
                value = m_html.mid(at + 1, end - at - 1);
                at = std::min(size, end + 1);
            } else {
                const qsizetype valueStart = at;
                while (at < size && !m_html.at(at).isSpace() && m_html.at(at) != u'>')
                    ++at;
                value = m_html.mid(valueStart, at - valueStart);
            }
        }
        if (!name.isEmpty() && !token.attributes.contains(name))
            token.attributes.insert(name, DecodeHtmlEntities(value));
    }
    m_at = std::min(size, at + 1);
    return token;
}

bool isHeadingTag(const QString &name)
{
    return name.size() == 2 && name.at(0) == u'h' && name.at(1) >= u'1' && name.at(1) <= u'6';
}

bool isBlockTag(const QString &name)
{
    static const QSet<QString> blocks = {
        QStringLiteral("p"),       QStringLiteral("div"),        QStringLiteral("li"),      QStringLiteral("ul"),
        QStringLiteral("ol"),      QStringLiteral("dl"),         QStringLiteral("dt"),      QStringLiteral("dd"),
        QStringLiteral("pre"),     QStringLiteral("blockquote"), QStringLiteral("center"),  QStringLiteral("address"),
        QStringLiteral("table"),   QStringLiteral("tr"),         QStringLiteral("td"),      QStringLiteral("th"),
        QStringLiteral("caption"), QStringLiteral("form"),       QStringLiteral("section"), QStringLiteral("article"),
        QStringLiteral("header"),  QStringLiteral("footer"),     QStringLiteral("nav"),     QStringLiteral("aside"),
        QStringLiteral("figure"),  QStringLiteral("figcaption"), QStringLiteral("main"),    QStringLiteral("fieldset"),
        QStringLiteral("thead"),   QStringLiteral("tbody"),      QStringLiteral("tfoot"),
    };
    return blocks.contains(name) || isHeadingTag(name);
}

bool isVoidTag(const QString &name)
{
    static const QSet<QString> voids = {
        QStringLiteral("br"),    QStringLiteral("img"),  QStringLiteral("hr"),   QStringLiteral("meta"),
        QStringLiteral("link"),  QStringLiteral("input"), QStringLiteral("area"), QStringLiteral("base"),
        QStringLiteral("col"),   QStringLiteral("param"), QStringLiteral("wbr"),  QStringLiteral("embed"),
        QStringLiteral("source"),
    };
    return voids.contains(name);
}

bool isSkippedTag(const QString &name)
{
    static const QSet<QString> skipped = {
        QStringLiteral("script"), QStringLiteral("style"),  QStringLiteral("head"),     QStringLiteral("title"),
        QStringLiteral("noscript"), QStringLiteral("object"), QStringLiteral("template"), QStringLiteral("select"),
        QStringLiteral("iframe"), QStringLiteral("textarea"),
    };
    return skipped.contains(name);
}

int headingHalfPoints(const QString &name)
{
    static const int sizes[] = {28, 28, 26, 24, 22, 20};
    return sizes[name.at(1).unicode() - u'1'];
}

QString alignmentOf(const Token &token)
{
    QString align = token.attributes.value(QStringLiteral("align")).toLower();
    const QString css = ParseCssDeclarations(token.attributes.value(QStringLiteral("style"))).value(QStringLiteral("text-align")).toLower();
    if (!css.isEmpty())
        align = css;
    if (token.name == QLatin1String("center"))
        align = QStringLiteral("center");
    if (align == QLatin1String("center") || align == QLatin1String("right") || align == QLatin1String("left"))
        return align;
    if (align == QLatin1String("justify"))
        return QStringLiteral("both");
    return QString();
}

std::optional<int> widthTwips(const Token &token, int whole)
{
    QString width = ParseCssDeclarations(token.attributes.value(QStringLiteral("style"))).value(QStringLiteral("width"));
    if (width.isEmpty())
        width = token.attributes.value(QStringLiteral("width"));
    width = width.trimmed().toLower();
    if (width.isEmpty())
        return std::nullopt;
    bool ok = false;
    if (width.endsWith(u'%')) {
        const double percent = width.chopped(1).toDouble(&ok);
        if (ok && percent > 0)
            return int(std::lround(whole * std::min(percent, 100.0) / 100));
        return std::nullopt;
    }
    if (width.endsWith(QLatin1String("px")))
        width.chop(2);
    const double pixels = width.toDouble(&ok);
    if (ok && pixels > 0)
        return int(std::lround(pixels * TwipsPerPixel));
    if (const auto points = ParseCssPoints(width))
        return int(std::lround(*points * 20));
    return std::nullopt;
}

} // namespace Orivel::DocxHtml
