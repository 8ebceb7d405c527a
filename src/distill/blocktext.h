#pragma once

#include <QString>

namespace Orivel {

// White space for the distiller: tab, line feed, carriage return and blank only.
inline bool IsBlockWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r';
}

// Drops leading and trailing white space and turns each inner run into one blank.
QString CollapseWhitespace(const QString &text);
// Removes white space from both ends.
QString TrimWhitespace(const QString &text);

struct HtmlBodyParts
{
    QString BeforeBody; // up to and including the body start tag
    QString Body;
    QString AfterBody; // from the body end tag on
};

// Splits a page at its body tags. Without a body start tag the whole text is
// the body; with several body end tags the body stops at the first one.
HtmlBodyParts SplitHtmlBody(const QString &page);

} // namespace Orivel
