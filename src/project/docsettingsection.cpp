#include "project/docpdfsettings.h"
#include "project/projectsections.h"
#include "project/settingkeys.h"

#include "text/papersizes.h"

#include <limits>

namespace Orivel {

namespace {

const QString paperSizeKey = QStringLiteral("PaperSize");

// In writing order, after PaperSize.
const SettingKey<TDocPDFSettings> docKeys[] = {
    {"Height", &TDocPDFSettings::Height},
    {"Width", &TDocPDFSettings::Width},
    {"Top", &TDocPDFSettings::Top},
    {"Bottom", &TDocPDFSettings::Bottom},
    {"Left", &TDocPDFSettings::Left},
    {"Right", &TDocPDFSettings::Right},
    {"Cover", &TDocPDFSettings::Cover},
    {"Header", &TDocPDFSettings::Header},
    {"Footer", &TDocPDFSettings::Footer},
    {"Toc", &TDocPDFSettings::Toc},
    {"XE", &TDocPDFSettings::XE},
    {"ShowLevel", &TDocPDFSettings::ShowLevel},
    {"TOCCaption", &TDocPDFSettings::TOCCaption},
    {"TitleNumber", &TDocPDFSettings::TitleNumber},
    {"AddHint", &TDocPDFSettings::AddHint},
    {"HintFormat", &TDocPDFSettings::HintFormat},
    {"StartNewPage", &TDocPDFSettings::StartNewPage},
    {"Discard", &TDocPDFSettings::Discard},
    {"Addenda", &TDocPDFSettings::Addenda},
    {"Panes", &TDocPDFSettings::Panes},
    {"Magnification", &TDocPDFSettings::Magnification},
    {"PageLayout", &TDocPDFSettings::PageLayout},
};

// Written only when they differ from their defaults, so that the files of
// projects that never changed them stay as they were.
const SettingKey<TDocPDFSettings> optionalDocKeys[] = {
    {"CoverSubtitle", &TDocPDFSettings::CoverSubtitle},
    {"CoverPicture", &TDocPDFSettings::CoverPicture},
    {"PdfA", &TDocPDFSettings::PdfA},
    {"KeywordIndex", &TDocPDFSettings::KeywordIndex},
};

QString headingFontKey(int level)
{
    return QStringLiteral("HeadingFont%1").arg(level);
}

} // namespace

void DocSettingReadFromIni(const IniDocument &ini, const QString &section,
                           TDocPDFSettings &settings)
{
    // The file holds the paper list index; the settings hold the paper number.
    constexpr int absent = std::numeric_limits<int>::min();
    const int index = ini.readInteger(section, paperSizeKey, absent);
    if (index != absent)
        settings.PaperSize = PaperIndexToWordSize(index);
    const TDocPDFSettings current = settings;
    ReadSettingKeys(ini, section, docKeys, current, settings);
    ReadSettingKeys(ini, section, optionalDocKeys, current, settings);
    // Heading fonts the author chose; a missing or malformed one keeps the
    // font it had.
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level) {
        const QString text = ini.readString(section, headingFontKey(level));
        TDocFont font = settings.HeadingFont(level);
        if (!text.isEmpty() && TextToFont(text, font))
            settings.HeadingFont(level) = font;
    }
}

void DocSettingSaveToIni(IniLineWriter &out, const QString &section,
                         const TDocPDFSettings &settings)
{
    out.section(section);
    out.value(paperSizeKey, WordSizeToPaperIndex(settings.PaperSize));
    WriteSettingKeys(out, docKeys, settings);
    const TDocPDFSettings defaults;
    if (!settings.CoverSubtitle.isEmpty())
        out.value(QStringLiteral("CoverSubtitle"), settings.CoverSubtitle);
    if (!settings.CoverPicture.isEmpty())
        out.value(QStringLiteral("CoverPicture"), settings.CoverPicture);
    if (settings.PdfA != defaults.PdfA)
        out.value(QStringLiteral("PdfA"), settings.PdfA);
    if (settings.KeywordIndex != defaults.KeywordIndex)
        out.value(QStringLiteral("KeywordIndex"), settings.KeywordIndex);
    // Only fonts that differ from the defaults are written, so files of
    // projects whose heading styles were never changed stay as they were.
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level) {
        if (settings.HeadingFont(level) != defaults.HeadingFont(level))
            out.value(headingFontKey(level), FontToText(settings.HeadingFont(level)));
    }
    out.blankLine();
}

} // namespace Orivel
