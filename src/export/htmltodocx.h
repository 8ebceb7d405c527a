#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

class DocxResources;

// Converts the body of one HTML page into WordprocessingML body content
// (paragraphs and tables). The page's own headings become bold paragraphs of
// at most 14 points, so they stay out of the document's heading structure;
// links to "#name" become links to the document's bookmarks, outside
// addresses stay outside links, pictures are embedded and fitted to the text
// width, lists are numbered, tables keep their spans and widths, and direct
// formatting (bold, italic, underline, strike, colour, font, size) is kept.
// Style sheets are not applied. Tolerant of any input: unknown tags are
// ignored and unclosed elements end with their parents.
class HtmlToDocx
{
public:
    // pageFolder: where the page's relative picture paths start.
    // textWidth: the width between the margins, in twips.
    HtmlToDocx(DocxResources &resources, const QString &pageFolder, int textWidth);

    QString Convert(const QString &body);
    // What the last Convert could not place, pictures and embedded content:
    // "source (reason)".
    const QStringList &LeftOut() const { return m_leftOut; }

private:
    DocxResources &m_resources;
    QString m_pageFolder;
    int m_textWidth;
    QStringList m_leftOut;
};

} // namespace Orivel
