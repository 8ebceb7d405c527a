#include "project/docpdfsettings.h"

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

TDocFont font(const char *name, int size, int color, const char *style)
{
    const QByteArray flags(style);
    return TDocFont{QString::fromUtf8(name), size, color, flags.contains('B'), flags.contains('I'),
                    flags.contains('U'), flags.contains('S')};
}

} // namespace

namespace Orivel {
// Readable failure output for font comparisons.
void PrintTo(const TDocFont &f, std::ostream *os)
{
    *os << FontToText(f).toStdString();
}
} // namespace Orivel

TEST(DocPDFSettings, Defaults)
{
    const TDocPDFSettings s;
    EXPECT_EQ(s.PaperSize, 4);
    EXPECT_EQ(s.Top, 25);
    EXPECT_EQ(s.Left, 30);
    EXPECT_TRUE(s.Cover && s.Header && s.Footer && s.Toc && s.TitleNumber);
    EXPECT_FALSE(s.XE || s.AddHint || s.Discard);
    EXPECT_EQ(s.ShowLevel, 3);
    EXPECT_EQ(s.TOCCaption, QStringLiteral("目录"));
    EXPECT_EQ(s.HintFormat, QStringLiteral("参阅 [标题编号]"));
    EXPECT_EQ(s.Addenda, QStringLiteral("Addenda"));
    const int sizes[] = {20, 16, 14, 12, 11, 11, 11, 11, 11};
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(s.HeadingFont(level), font("Calibri", sizes[level - 1], 0, "B")) << level;
}

TEST(DocPDFSettings, AssignCopiesAllButXEAndKeepsFontsSeparate)
{
    TDocPDFSettings source;
    source.PaperSize = 41;
    source.Height = 200;
    source.Width = 100;
    source.Top = 1;
    source.Bottom = 2;
    source.Left = 3;
    source.Right = 4;
    source.Cover = source.Header = source.Footer = source.Toc = source.TitleNumber = false;
    source.XE = true;
    source.ShowLevel = 9;
    source.TOCCaption = QStringLiteral("Contents");
    source.AddHint = true;
    source.HintFormat = QStringLiteral("see [Title No.]");
    source.StartNewPage = 2;
    source.Discard = true;
    source.Addenda = QStringLiteral("More");
    source.Panes = 1;
    source.Magnification = 3;
    source.PageLayout = 2;
    source.HeadingFont(4) = font("Arial", 10, 255, "BI");

    TDocPDFSettings target;
    target.Assign(source);
    EXPECT_FALSE(target.XE);
    EXPECT_EQ(target.PaperSize, 41);
    EXPECT_EQ(target.Height, 200);
    EXPECT_EQ(target.Width, 100);
    EXPECT_EQ(std::tuple(target.Top, target.Bottom, target.Left, target.Right), std::tuple(1, 2, 3, 4));
    EXPECT_FALSE(target.Cover || target.Header || target.Footer || target.Toc || target.TitleNumber);
    EXPECT_EQ(target.ShowLevel, 9);
    EXPECT_EQ(target.TOCCaption, source.TOCCaption);
    EXPECT_TRUE(target.AddHint);
    EXPECT_EQ(target.HintFormat, source.HintFormat);
    EXPECT_EQ(target.StartNewPage, 2);
    EXPECT_TRUE(target.Discard);
    EXPECT_EQ(target.Addenda, source.Addenda);
    EXPECT_EQ(std::tuple(target.Panes, target.Magnification, target.PageLayout), std::tuple(1, 3, 2));
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(target.HeadingFont(level), source.HeadingFont(level)) << level;

    source.HeadingFont(4).Size = 99;
    EXPECT_EQ(target.HeadingFont(4).Size, 10);

    TDocPDFSettings keepsXE;
    keepsXE.XE = true;
    keepsXE.Assign(TDocPDFSettings());
    EXPECT_TRUE(keepsXE.XE);
}

TEST(DocPDFSettings, FontText)
{
    const TDocFont arial = font("Arial", 10, 255, "BI");
    EXPECT_EQ(FontToText(arial), QStringLiteral("Arial,10,255,[BI]"));
    EXPECT_EQ(FontToText(font("Sans", -8, -1, "SUIB")), QStringLiteral("Sans,-8,-1,[BIUS]"));

    TDocFont parsed;
    EXPECT_TRUE(TextToFont(QStringLiteral("Arial,10,255,[BI]"), parsed));
    EXPECT_EQ(parsed, arial);
}

TEST(DocPDFSettings, TextToFontCases)
{
    const TDocFont start = font("Start", 5, 7, "BIS");
    struct Case
    {
        const char *text;
        bool ok;
        TDocFont expected;
    };
    const Case cases[] = {
        {"Tahoma,9,0,[U]", true, font("Tahoma", 9, 0, "U")},
        {"Tahoma,9,0,[bius]", true, font("Tahoma", 9, 0, "")}, // capital letters only
        {"Tahoma,9,0,SB", true, font("Tahoma", 9, 0, "BS")},   // brackets are not required
        {"Tahoma,9,0,[U],", true, font("Tahoma", 9, 0, "U")},  // a final break adds no part
        {"Tahoma\n9\r\n0\r[I]", true, font("Tahoma", 9, 0, "I")},
        {"Tahoma,9,0", true, start},                // three parts: ignored
        {"Odd, Name,9,0,[B]", true, start},         // a comma in the name: five parts
        {"", true, start},
        {"Tahoma,big,0,[B]", false, start},
        {"Tahoma,9,red,[B]", false, start},
        {"Tahoma,,0,[B]", false, start},
    };
    for (const Case &c : cases) {
        TDocFont f = start;
        EXPECT_EQ(TextToFont(QString::fromUtf8(c.text), f), c.ok) << c.text;
        EXPECT_EQ(f, c.expected) << c.text;
    }
}
