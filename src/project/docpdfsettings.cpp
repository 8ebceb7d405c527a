/*
 * Holds the document export settings: their defaults, a field-by-field copy, a text form for fonts
 * and the captions of four choices. FontToText() writes a font as name, size, colour and style,
 * and TextToFont() reads that form back; the constructor uses the latter to set up the heading
 * fonts. The settings dialog stores the row of a caption as the value, so the order of the
 * captions is part of the data.
 */
#include "project/docpdfsettings.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Orivel {

namespace {

// The text split on "," and on line breaks (CR, LF or CR LF); a break at the
// very end does not begin another part.
QStringList fontTextParts(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1Char(','), QLatin1Char('\n'));
    // CR LF comes first among the alternatives, so it counts as one break and does not add an
    // empty part between two others.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList parts = lines.split(lineBreak);
    if (parts.size() > 1 && parts.constLast().isEmpty())
        parts.removeLast();
    if (lines.isEmpty())
        parts.clear();
    return parts;
}

} // namespace

// Anything but four parts leaves font as it was and still returns true; false means four parts
// with a size or colour that is not a whole number. Both are parsed before the first assignment,
// so a false result never leaves font half changed.
bool TextToFont(const QString &text, TDocFont &font)
{
    const QStringList parts = fontTextParts(text);
    if (parts.size() != 4)
        return true;
    bool sizeOk = false;
    bool colorOk = false;
    const int size = parts.at(1).toInt(&sizeOk);
    const int color = parts.at(2).toInt(&colorOk);
    if (!sizeOk || !colorOk)
        return false;
    const QString &style = parts.at(3);
    font.Name = parts.at(0);
    font.Size = size;
    font.Color = color;
    font.Bold = style.contains(QLatin1Char('B'));
    font.Italic = style.contains(QLatin1Char('I'));
    font.Underline = style.contains(QLatin1Char('U'));
    font.StrikeOut = style.contains(QLatin1Char('S'));
    return true;
}

QString FontToText(const TDocFont &font)
{
    QString style = QStringLiteral("[");
    if (font.Bold)
        style += QLatin1Char('B');
    if (font.Italic)
        style += QLatin1Char('I');
    if (font.Underline)
        style += QLatin1Char('U');
    if (font.StrikeOut)
        style += QLatin1Char('S');
    // The brackets are written even around no letters. Without them an unstyled font would end in
    // a comma, fontTextParts() would drop the empty last part, and TextToFont() would see three
    // parts and change nothing.
    style += QLatin1Char(']');
    return font.Name + QLatin1Char(',') + QString::number(font.Size) + QLatin1Char(',')
        + QString::number(font.Color) + QLatin1Char(',') + style;
}

TDocPDFSettings::TDocPDFSettings()
    : TOCCaption(QStringLiteral("目录"))
    , HintFormat(QStringLiteral("参阅 [标题编号]"))
    , Addenda(QStringLiteral("Addenda"))
{
    // Bold headings that stand out from the 11-point body without dwarfing
    // it: 20 points for a chapter, down to the body's size from level 5.
    static constexpr int sizes[HeadingCount] = {20, 16, 14, 12, 11, 11, 11, 11, 11};
    for (int level = 1; level <= HeadingCount; ++level) {
        // For level 2 the text is "Calibri,16,0,[B]". The call stands outside Q_ASSERT because
        // release builds do not evaluate the assert's expression, and the fonts would then stay
        // unset.
        [[maybe_unused]] const bool ok = TextToFont(QStringLiteral("Calibri,%1,0,[B]").arg(sizes[level - 1]),
                                   HeadingFont(level));
        Q_ASSERT(ok);
    }
}

// Copies field by field, so a field added to the class reaches the target only if it gets a line
// here.
void TDocPDFSettings::Assign(const TDocPDFSettings &source)
{
    PaperSize = source.PaperSize;
    Height = source.Height;
    Width = source.Width;
    Top = source.Top;
    Bottom = source.Bottom;
    Left = source.Left;
    Right = source.Right;
    Cover = source.Cover;
    Header = source.Header;
    Footer = source.Footer;
    Toc = source.Toc;
    ShowLevel = source.ShowLevel;
    TOCCaption = source.TOCCaption;
    Panes = source.Panes;
    Magnification = source.Magnification;
    PageLayout = source.PageLayout;
    TitleNumber = source.TitleNumber;
    AddHint = source.AddHint;
    HintFormat = source.HintFormat;
    StartNewPage = source.StartNewPage;
    Discard = source.Discard;
    Addenda = source.Addenda;
    CoverSubtitle = source.CoverSubtitle;
    CoverPicture = source.CoverPicture;
    PdfA = source.PdfA;
    KeywordIndex = source.KeywordIndex;
    m_headingFonts = source.m_headingFonts;
}

// Level 1 is element 0. The reference lets callers change the stored font in place, as the
// constructor and the headings dialog do.
TDocFont &TDocPDFSettings::HeadingFont(int level)
{
    Q_ASSERT(level >= 1 && level <= HeadingCount);
    return m_headingFonts.at(level - 1);
}

const TDocFont &TDocPDFSettings::HeadingFont(int level) const
{
    Q_ASSERT(level >= 1 && level <= HeadingCount);
    return m_headingFonts.at(level - 1);
}

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::DocPdfSettings)
};

} // namespace

// The second caption, row 1, stands for StartNewPage 1; moving a caption would change what
// existing numbers mean.
QStringList StartNewPageCaptions()
{
    return {Texts::tr("连续"), Texts::tr("用于第一级主题"), Texts::tr("用于每一个主题")};
}

QStringList PanesCaptions()
{
    return {Texts::tr("仅页面"), Texts::tr("书签和页面"), Texts::tr("缩略图和页面")};
}

QStringList MagnificationCaptions()
{
    return {Texts::tr("默认"), Texts::tr("适合窗口"), Texts::tr("适合宽度"),
            Texts::tr("适合可见"), Texts::tr("缩放比例(100%)")};
}

QStringList PageLayoutCaptions()
{
    return {Texts::tr("默认"), Texts::tr("单页"), Texts::tr("连续"),
            Texts::tr("连续面向")};
}

} // namespace Orivel
