#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace Orivel {

// A font as the export hands it to the document builder; colour is laid out
// 0x00BBGGRR, black is 0. Kept free of QFont because the core has no Gui.
struct TDocFont
{
    QString Name;
    int Size = 0;
    int Color = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    friend bool operator==(const TDocFont &, const TDocFont &) = default;
};

// Applies a font text "Name,Size,Color,[BIUS]" to font. A text that does not
// split into exactly four parts (on "," and line breaks) is ignored and
// counts as success. Returns false, leaving font unchanged, when size or
// colour is not an integer.
bool TextToFont(const QString &text, TDocFont &font);
// "Name,Size,Color,[...]" with the letters of the set style flags in the
// order B, I, U, S.
QString FontToText(const TDocFont &font);

// Settings of the Word and PDF export. Lengths are millimetres.
class TDocPDFSettings
{
public:
    static constexpr int HeadingCount = 9;

    TDocPDFSettings();

    // Copies everything but XE, which no dialog edits: an export keeps its
    // own value.
    void Assign(const TDocPDFSettings &source);

    // level 1 to 9: the font of the document style Heading level.
    TDocFont &HeadingFont(int level);
    const TDocFont &HeadingFont(int level) const;

    int PaperSize = 4; // a paper-size number (4 is Legal); 41 uses Height and Width
    int Height = 0;
    int Width = 0;
    int Top = 25;
    int Bottom = 25;
    int Left = 30;
    int Right = 30;
    bool Cover = true;
    bool Header = true;
    bool Footer = true;
    bool Toc = true;
    bool XE = false;
    int ShowLevel = 3;
    QString TOCCaption;
    bool TitleNumber = true;
    bool AddHint = false;
    QString HintFormat;
    int StartNewPage = 0;
    bool Discard = false;
    QString Addenda;
    int Panes = 0;
    int Magnification = 0;
    int PageLayout = 0;
    // The cover's line below the title (a subtitle, a version) and picture
    // (a path relative to the project folder); either may be empty.
    QString CoverSubtitle;
    QString CoverPicture;
    // PDF: archival PDF/A-2b instead of a plain PDF.
    bool PdfA = false;
    // An index of the entries' keywords at the end of the document, when
    // they have keywords.
    bool KeywordIndex = true;

private:
    std::array<TDocFont, HeadingCount> m_headingFonts;
};

// Captions of the list fields, indexed by value, as the settings dialog
// offers them.
QStringList StartNewPageCaptions();
QStringList PanesCaptions();
QStringList MagnificationCaptions();
QStringList PageLayoutCaptions();

} // namespace Orivel
