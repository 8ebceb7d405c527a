#pragma once

// The page text the Word export reads: tags and text, and the facts of the
// tags it asks about.

#include <QHash>
#include <QString>

#include <optional>

namespace Orivel::DocxHtml {

// Twips (1/1440 inch) per CSS pixel (1/96 inch).
inline constexpr int TwipsPerPixel = 15;

struct Token
{
    enum Kind { Text, StartTag, EndTag } kind = Text;
    QString name; // lower case
    QString text; // decoded text
    QHash<QString, QString> attributes; // lower-case names, decoded values
    bool selfClosing = false;
};

// Splits HTML into text and tags. Comments, declarations and processing
// instructions are dropped; a "<" that begins no tag is text.
class Tokenizer
{
public:
    explicit Tokenizer(const QString &html) : m_html(html) {}

    std::optional<Token> next();

    // Skips raw content up to the end tag of name (script, style).
    void skipRawText(const QString &name);

private:
    Token textToken(bool startsWithLess = false);

    Token tagToken();

    const QString &m_html;
    qsizetype m_at = 0;
};

bool isHeadingTag(const QString &name);

bool isBlockTag(const QString &name);

bool isVoidTag(const QString &name);

// Elements whose content is not part of the document.
bool isSkippedTag(const QString &name);

// The demoted look of a page's own heading h1 to h6, in half-points.
int headingHalfPoints(const QString &name);

QString alignmentOf(const Token &token);

// A width attribute or CSS width: twips of the given whole, or nullopt.
std::optional<int> widthTwips(const Token &token, int whole);

} // namespace Orivel::DocxHtml
