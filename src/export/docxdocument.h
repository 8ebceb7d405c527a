#pragma once

#include "export/docxresources.h"
#include "text/fileresult.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace Orivel {

struct IndexTerm;
class TDocPDFSettings;
class TTitleList;
class TTitleLists;

// Millimetres to twips the way the export has always measured pages: to
// whole points with 2.85 points per millimetre (25 mm are 71 points).
int MillimetresToTwips(int millimetres);
// The page of a paper-size number, in twips; 41 takes the settings' own
// height and width; an unknown number or an empty custom size gives A4.
QSize PaperTwips(const TDocPDFSettings &settings);
// Whether an entry of this level starts on a new page under the rule
// startNewPage (0 never, 1 first level, 2 always, n >= 3 levels below n - 1).
bool StartsNewPage(int startNewPage, int level);
// The text of an entry's heading, with its chapter number when asked.
QString EntryHeadingText(const TTitleList &entry, bool titleNumber);

// Builds one WordprocessingML document in the order the export writes it:
// the cover, the table of contents, then for each entry its heading (with a
// bookmark) and content. Heading styles 1 to 9 take the settings' fonts; the
// table of contents is made of hyperlinks to the headings' bookmarks with
// page-reference fields, which a word processor computes at layout; the
// page header shows the title and the footer the page number, which starts
// at 1 after the cover.
class DocxDocument
{
public:
    DocxDocument(const TDocPDFSettings &settings, const QString &title);

    // The document's language tag ("en-US"); a PDF reader reads it aloud in it.
    void SetLanguage(const QString &tag) { m_language = tag; }

    // The width between the margins, in twips.
    int TextWidth() const;
    DocxResources &Resources() { return m_resources; }

    // The title, the subtitle and the date; pictureXml (a paragraph) between
    // the title and the subtitle when not empty.
    void AddCover(const QString &subtitle = QString(), const QString &pictureXml = QString());
    void AddTableOfContents(const TTitleLists &list);
    // The next paragraph begins a new page.
    void AddPageBreak() { m_breakBefore = true; }
    // The entry's heading with its bookmark; index entries (keyword lines
    // joined by "`\", "/" between levels) when indexKeywords is not empty.
    void AddHeading(const TTitleList &entry, const QString &indexKeywords = QString());
    // Body content made by HtmlToDocx.
    void AddContent(const QString &bodyXml);
    void AddWebAddress(const QString &url);
    // The keyword index on pages of its own at the end, in two columns,
    // under a heading; its page numbers are fields a word processor computes.
    void AddKeywordIndex(const std::vector<IndexTerm> &terms, const QString &caption);

    // The font families the document asks for, each once.
    QStringList FontsUsed() const;

    // The package's parts; the document part is complete after this call.
    ZipParts Parts();
    // Written through a temporary file; an existing file is replaced only
    // when the new one is complete.
    FileResult Save(const QString &fileName);

private:
    QString paragraphProperties(const QString &inner);
    QString sectionProperties(bool withHeaderFooter, bool restartNumbering, int columns = 1, bool continuous = false) const;
    QString documentStart() const;
    QString documentEnd() const;
    // A large document's body goes to a spool file as it grows, so that its
    // size in memory stays bounded.
    void spoolIfLarge();
    bool writeToSpool(const QString &text);
    QString stylesXml() const;

    const TDocPDFSettings &m_settings;
    QString m_title;
    QString m_language = QStringLiteral("en-US");
    QSize m_page;
    DocxResources m_resources;
    QString m_body; // the body written since the last spooling
    std::unique_ptr<QTemporaryFile> m_spool;
    bool m_spoolFinished = false;
    QString m_spoolError;
    bool m_breakBefore = false;
    bool m_hasCover = false;
    bool m_hasIndex = false; // the index's two columns end the document
    QStringList m_contentFonts; // families the pages' content asks for
};

} // namespace Orivel
