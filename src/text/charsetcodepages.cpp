/*
 * Translates charset names into Windows code pages, and code pages into a charset name or a font
 * charset number. Names are looked up without regard to letter case in a sorted copy of one table,
 * built on first use. The way back uses separate switches that cover fewer code pages, so the two
 * directions are not inverses: "latin1" gives 1252, 1252 gives "iso-8859-1", and that name gives
 * 28591. A new code page may therefore need an entry in the table and in both switches.
 */
#include "text/charsetcodepages.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace Orivel {

namespace {

// One name with its code page. The name points to a string literal, so copying an entry copies no
// text and the pointer stays valid for the whole run.
struct CharsetEntry
{
    int codePage;
    const char16_t *name;
};

// Names as pages write them after "charset="; many are aliases of one code page.
constexpr CharsetEntry kCharsets[] = {
    {708, u"ASMO-708"},
    {720, u"DOS-720"},
    {852, u"cp852"}, {852, u"ibm852"},
    {862, u"DOS-862"},
    {866, u"cp866"}, {866, u"ibm866"},
    {874, u"DOS-874"}, {874, u"iso-8859-11"}, {874, u"windows-874"},
    {932, u"csShiftJIS"}, {932, u"csWindows31J"}, {932, u"ms_Kanji"}, {932, u"shift-jis"},
    {932, u"shift_jis"}, {932, u"x-ms-cp932"}, {932, u"x-sjis"},
    {936, u"chinese"}, {936, u"CN-GB"}, {936, u"csGB2312"}, {936, u"csISO58GB231280"},
    {936, u"GB2312"}, {936, u"GBK"}, {936, u"GB_2312-80"}, {936, u"iso-ir-58"},
    {949, u"csEUCKR"}, {949, u"csKSC56011987"}, {949, u"euc-kr"}, {949, u"iso-ir-149"},
    {949, u"korean"}, {949, u"KSC5601"}, {949, u"KSC_5601"}, {949, u"ks_c_5601"},
    {949, u"ks_c_5601-1987"}, {949, u"ks_c_5601-1989"},
    {950, u"Big5"}, {950, u"csbig5"}, {950, u"x-x-big5"},
    {1250, u"windows-1250"}, {1250, u"x-cp1250"},
    {1251, u"windows-1251"}, {1251, u"x-cp1251"},
    {1252, u"ANSI_X3.4-1968"}, {1252, u"ANSI_X3.4-1986"}, {1252, u"ascii"}, {1252, u"cp367"},
    {1252, u"cp819"}, {1252, u"csASCII"}, {1252, u"csISOLatin1"}, {1252, u"IBM367"},
    {1252, u"ibm819"}, {1252, u"iso-ir-6"}, {1252, u"ISO646-US"}, {1252, u"ISO_646.irv:1991"},
    {1252, u"l1"}, {1252, u"latin1"}, {1252, u"us"}, {1252, u"us-ascii"}, {1252, u"windows-1252"},
    {1252, u"x-ansi"},
    {1253, u"windows-1253"},
    {1254, u"csISOLatin5"}, {1254, u"iso-8859-9"}, {1254, u"iso-ir-148"}, {1254, u"ISO_8859-9"},
    {1254, u"ISO_8859-9:1989"}, {1254, u"l5"}, {1254, u"latin5"}, {1254, u"Windows-1254"},
    {1255, u"logical"}, {1255, u"windows-1255"},
    {1256, u"cp1256"}, {1256, u"windows-1256"},
    {1257, u"windows-1257"},
    {1258, u"windows-1258"},
    {20866, u"csKOI8R"}, {20866, u"koi"}, {20866, u"koi8-r"},
    {20932, u"euc-jp"},
    {21866, u"koi8-ru"},
    {28591, u"iso-8859-1"}, {28591, u"iso-ir-100"}, {28591, u"iso8859-1"}, {28591, u"iso_8859-1"},
    {28591, u"iso_8859-1:1987"},
    {28592, u"csISOLatin2"}, {28592, u"iso-8859-2"}, {28592, u"iso-ir-101"}, {28592, u"iso8859-2"},
    {28592, u"iso_8859-2"}, {28592, u"iso_8859-2:1987"}, {28592, u"l2"}, {28592, u"latin2"},
    {28593, u"iso-8859-3"},
    {28594, u"csISOLatin4"}, {28594, u"iso-8859-4"}, {28594, u"iso-ir-110"},
    {28594, u"iso-ir-111"}, {28594, u"ISO_8859-4"}, {28594, u"ISO_8859-4:1988"}, {28594, u"l4"},
    {28594, u"latin4"},
    {28595, u"csISOLatinCyrillic"}, {28595, u"cyrillic"}, {28595, u"iso-8859-5"},
    {28595, u"iso-ir-144"}, {28595, u"ISO_8859-5"}, {28595, u"ISO_8859-5:1988"},
    {28596, u"arabic"}, {28596, u"csISOLatinArabic"}, {28596, u"ECMA-114"}, {28596, u"iso-8859-6"},
    {28596, u"iso-ir-127"}, {28596, u"ISO_8859-6"}, {28596, u"ISO_8859-6:1987"},
    {28597, u"csISOLatinGreek"}, {28597, u"ECMA-118"}, {28597, u"ELOT_928"}, {28597, u"greek"},
    {28597, u"greek8"}, {28597, u"iso-8859-7"}, {28597, u"iso-ir-126"}, {28597, u"ISO_8859-7"},
    {28597, u"ISO_8859-7:1987"},
    {28598, u"csISOLatinHebrew"}, {28598, u"hebrew"}, {28598, u"iso-8859-8"},
    {28598, u"ISO-8859-8 Visual"}, {28598, u"iso-ir-138"}, {28598, u"ISO_8859-8"},
    {28598, u"ISO_8859-8:1988"}, {28598, u"visual"},
    {38598, u"iso-8859-8-i"},
    {50000, u"x-user-defined"},
    {50001, u"_autodetect_all"},
    {50220, u"iso-2022-jp"},
    {50221, u"csISO2022JP"}, {50221, u"_iso-2022-jp$ESC"},
    {50222, u"_iso-2022-jp$SIO"},
    {50225, u"csISO2022KR"}, {50225, u"iso-2022-kr"},
    {50932, u"_autodetect"},
    {50949, u"_autodetect_kr"},
    {51932, u"csEUCPkdFmtJapanese"}, {51932, u"Extended_UNIX_Code_Packed_Format_for_Japanese"},
    {51932, u"x-euc"}, {51932, u"x-euc-jp"},
    {52936, u"hz-gb-2312"},
    {65000, u"csUnicode11UTF7"},
    {65001, u"utf-8"},
};

// The one ordering for both the sort and the search; if they differed, the binary search could
// miss names that are in the table. Names that differ just in letter case are equal here, so one
// spelling of each is enough.
int compareNames(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

// Page reads look names up constantly, so search a sorted copy instead of
// scanning the whole table.
const std::vector<CharsetEntry> &sortedCharsets()
{
    // Built by the first call and kept for the run, so the reference handed out stays valid. The
    // language makes this initialization happen once even when threads call together.
    static const std::vector<CharsetEntry> sorted = [] {
        std::vector<CharsetEntry> entries(std::begin(kCharsets), std::end(kCharsets));
        std::sort(entries.begin(), entries.end(), [](const CharsetEntry &a, const CharsetEntry &b) {
            return compareNames(a.name, b.name) < 0;
        });
        return entries;
    }();
    return sorted;
}

} // namespace

int CharsetCodePage(const QString &charsetName)
{
    const std::vector<CharsetEntry> &entries = sortedCharsets();
    // Finds the first entry that is not less than the name, which need not be the name itself:
    // "UTF-8" lands on "utf-8", but "utf-9" lands on the next entry, "visual".
    const auto it = std::lower_bound(entries.begin(), entries.end(), QStringView(charsetName),
                                     [](const CharsetEntry &entry, QStringView name) {
                                         return compareNames(entry.name, name) < 0;
                                     });
    // The end test has to come first, as a name behind the last entry, such as "zzz", leaves no
    // entry to compare. The name is taken as it is: with a blank in front, " utf-8" is not found
    // and gives 0.
    if (it == entries.end() || compareNames(it->name, charsetName) != 0)
        return 0;
    return it->codePage;
}

QString CharsetCodePages(const QString &charsetName)
{
    const int codePage = CharsetCodePage(charsetName);
    // Turns the 0 for an unknown name into an empty text, so callers do not get "0" as if it were
    // a code page.
    return codePage ? QString::number(codePage) : QString();
}

QList<int> CharsetTableCodePages()
{
    static const QList<int> codePages = [] {
        QList<int> result;
        for (const CharsetEntry &entry : kCharsets)
            result.append(entry.codePage);
        std::sort(result.begin(), result.end());
        // std::unique drops just equal neighbours, so the sort must come first; 852, listed under
        // two names, then appears once.
        result.erase(std::unique(result.begin(), result.end()), result.end());
        return result;
    }();
    return codePages;
}

// Gives one name for a code page, or an empty text. Empty does not mean that CharsetCodePage lacks
// the code page: 65001 is in the table but not here. Except for 1252, each name returned leads
// back to the same code page through CharsetCodePage.
QString CodePageToCharsetName(int codePage)
{
    switch (codePage) {
    case 874:
        return QStringLiteral("Windows-874");
    case 932:
        return QStringLiteral("shift_jis");
    case 936:
        return QStringLiteral("gb2312");
    case 949:
        return QStringLiteral("euc-kr");
    case 950:
        return QStringLiteral("big5");
    // These names are the prefix and the number, so 1251 becomes "Windows-1251". 1252 does not
    // follow the pattern and must stay out of the group.
    case 1250:
    case 1251:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
        return QStringLiteral("Windows-") + QString::number(codePage);
    case 1252:
        return QStringLiteral("iso-8859-1");
    default:
        return QString();
    }
}

// Returns the font charset as decimal text. Unlike CodePageToCharsetName it has an answer for any
// input, so "0" does not show whether the code page was recognized: 1252, 65001 and an invalid
// number all give it.
QString CodePageToFontCharset(int codePage)
{
    switch (codePage) {
    case 874:
        return QStringLiteral("222");
    case 932:
        return QStringLiteral("128");
    case 936:
        return QStringLiteral("134");
    case 949:
        return QStringLiteral("129");
    case 950:
        return QStringLiteral("136");
    case 1250:
        return QStringLiteral("238");
    case 1251:
        return QStringLiteral("204");
    case 1253:
        return QStringLiteral("161");
    case 1254:
        return QStringLiteral("162");
    case 1255:
        return QStringLiteral("177");
    case 1256:
        return QStringLiteral("178");
    case 1257:
        return QStringLiteral("186");
    case 1258:
        return QStringLiteral("163");
    default:
        // 1252 and every code page without a font set of its own use the ANSI set.
        return QStringLiteral("0");
    }
}

} // namespace Orivel
