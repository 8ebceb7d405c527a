#pragma once

#include <QString>

#include <functional>

namespace Orivel {

// One attribute value found by ScanAttributes: the tag and attribute names
// as written, and where the value stands in the text (0-based, end excluded).
struct TagAttribute
{
    QString Tag;
    qsizetype TagStart = 0; // the tag's "<"
    QString Name;
    qsizetype Start = 0;
    qsizetype End = 0;
};

struct AttributeScan
{
    // Whether a quoted value also ends at ">" (the page scanner) or only at
    // its closing quote (the anchor rewriter).
    bool QuotedEndsAtTagEnd = true;
    std::function<void(const TagAttribute &)> OnAttribute;
    // Called at the ">" (0-based position) that ends a tag.
    std::function<void(const QString &tag, qsizetype tagStart, qsizetype at)> OnTagEnd;
};

// Walks the tags of a page: "<" starts a tag, ">" ends it, the first word is
// the tag name, then attributes; "=" starts a value (blanks around it are
// allowed), which is quoted or ends at white space or ">". Text outside tags
// is not examined.
void ScanAttributes(const QString &html, const AttributeScan &scan);

// The text with each attribute value replaced by what replace returns for it
// (tag, attribute name, value); everything else is copied as it stands.
QString ReplaceAttributeValues(const QString &html,
                               const std::function<QString(const QString &tag, const QString &name,
                                                           const QString &value)> &replace);

// Makes content visible that style sheets hide ("display:none" and its
// spaced forms become "display:block") and turns justified text left-aligned.
QString UnhideStyles(const QString &text);

// The extension of the last path segment with its dot ("" when none); a
// bookmark or query part stays in it, so "p.htm#x" gives ".htm#x".
QString LinkExtension(const QString &link);

// Whether a link carries a scheme ("http:", "mailto:", "javascript:" ...);
// a drive letter is not one.
bool HasUrlScheme(const QString &link);

} // namespace Orivel
