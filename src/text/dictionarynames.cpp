/*
 * Looks up display names by dictionary identifier in a hash that is built once from a flat list of
 * "identifier:name" lines. The first lookup sorts the lines, splits each at its colon and keeps
 * one name for each identifier; later lookups only read the hash. Building and looking up must
 * fold letter case in the same way, or keys would no longer match.
 */
#include "text/dictionarynames.h"

#include <QHash>
#include <QList>
#include <QStringView>

#include <algorithm>
#include <iterator>

namespace Orivel {

namespace {

// identifier:display name. A few identifiers appear twice with different names.
constexpr const char16_t *kDictionaryEntries[] = {
    u"af_af:Afrikaans", u"ar_sa:Arabic (Saudi Arabia)", u"ar_eg:Arabic (Egypt)",
    u"ar_dz:Arabic (Algeria)", u"ar_tn:Arabic (Tunisia)", u"ar_ye:Arabic (Yemen)",
    u"ar_jo:Arabic (Jordan)", u"ar_kw:Arabic (Kuwait)", u"ar_bh:Arabic (Bahrain)",
    u"eu_eu:Basque (Basque)", u"be_be:Belarusian", u"zh_tw:Chinese (Taiwan)",
    u"zh_hk:Chinese (Hong Kong SAR)", u"hr_hr:Croatian", u"da_da:Danish", u"nl_be:Dutch (Belgium)",
    u"en_us:English (United States)", u"en_au:English (Australia)", u"en_nz:English (New Zealand)",
    u"en_za:English (South Africa)", u"en_en:English (Caribbean)", u"en_tt:English (Trinidad)",
    u"fo_fo:Faeroese", u"fi_fi:Finnish", u"fr_be:French (Belgium)", u"fr_ch:French (Switzerland)",
    u"gd_gd:Gaelic (Scotland)", u"de_de:German (Standard)", u"de_at:German (Austria)",
    u"de_li:German (Liechtenstein)", u"he_he:Hebrew", u"hu_hu:Hungarian", u"id_id:Indonesian",
    u"it_ch:Italian (Switzerland)", u"ko_ko:Korean", u"lv_lv:Latvian", u"mk_mk:Macedonian (FYROM)",
    u"mt_mt:Maltese", u"no_no:Norwegian (Nynorsk)", u"pt_br:Portuguese (Brazil)",
    u"rm_rm:Rhaeto_Romanic", u"ro_mo:Romanian (Republic of Moldova)",
    u"ru_mo:Russian (Republic of Moldova)", u"sr_sr:Serbian (Cyrillic)", u"sk_sk:Slovak",
    u"sb_sb:Sorbian", u"es_mx:Spanish (Mexico)", u"es_cr:Spanish (Costa Rica)",
    u"es_do:Spanish (Dominican Republic)", u"es_co:Spanish (Colombia)",
    u"es_ar:Spanish (Argentina)", u"es_cl:Spanish (Chile)", u"es_py:Spanish (Paraguay)",
    u"es_sv:Spanish (El Salvador)", u"es_ni:Spanish (Nicaragua)", u"sx_sx:Sutu",
    u"sv_fi:Swedish (Finland)", u"ts_ts:Tsonga", u"tr_tr:Turkish", u"ur_ur:Urdu",
    u"vi_vi:Vietnamese", u"ji_ji:Yiddish", u"sq_sq:Albanian", u"ar_iq:Arabic (Iraq)",
    u"ar_ly:Arabic (Libya)", u"ar_ma:Arabic (Morocco)", u"ar_om:Arabic (Oman)",
    u"ar_sy:Arabic (Syria)", u"ar_lb:Arabic (Lebanon)", u"ar_ae:Arabic (U.A.E.)",
    u"ar_qa:Arabic (Qatar)", u"bg_qa:Bulgarian", u"ca_ca:Catalan", u"zh_cn:Chinese (PRC)",
    u"zh_sg:Chinese (Singapore)", u"cs_cs:Czech", u"nl_nl:Dutch (Standard)", u"en_en:English",
    u"en_gb:English (United Kingdom)", u"en_ca:English (Canada)", u"en_ie:English (Ireland)",
    u"en_jm:English (Jamaica)", u"en_bz:English (Belize)", u"et_et:Estonian", u"fa_fa:Farsi",
    u"fr_fr:French (Standard)", u"fr_ca:French (Canada)", u"fr_lu:French (Luxembourg)",
    u"ga_ga:Irish", u"de_ch:German (Switzerland)", u"de_lu:German (Luxembourg)", u"el_el:Greek",
    u"hi_hi:Hindi", u"is_is:Icelandic", u"it_it:Italian (Standard)", u"ja_ja:Japanese",
    u"ko_ko:Korean (Johab)", u"lt_lt:Lithuanian", u"ms_ms:Malaysian", u"no_no:Norwegian (Bokmal)",
    u"pl_pl:Polish", u"pt_pt:Portuguese (Portugal)", u"ro_ro:Romanian", u"ru_ru:Russian",
    u"sz_sz:Sami (Lappish)", u"sr_sr:Serbian (Latin)", u"sl_sl:Slovenian", u"es_es:Spanish (Spain)",
    u"es_gt:Spanish (Guatemala)", u"es_pa:Spanish (Panama)", u"es_ve:Spanish (Venezuela)",
    u"es_pe:Spanish (Peru)", u"es_ec:Spanish (Ecuador)", u"es_uy:Spanish (Uruguay)",
    u"es_bo:Spanish (Bolivia)", u"es_hn:Spanish (Honduras)", u"es_pr:Spanish (Puerto Rico)",
    u"sv_sv:Swedish", u"th_th:Thai", u"tn_tn:Tswana", u"uk_uk:Ukrainian", u"ve_ve:Venda",
    u"xh_xh:Xhosa", u"zu_zu:Zulu",
};

// The entries are ordered as whole lines without regard to case and a lookup takes
// the first line with the identifier, so of two names for one identifier the one
// that sorts first wins ("English" before "English (Caribbean)").
QHash<QString, QString> buildTable()
{
    // The views point into string literals, which live as long as the program, so sorting moves
    // only small views and copies no text.
    QList<QStringView> lines(std::begin(kDictionaryEntries), std::end(kDictionaryEntries));
    // Sorting decides which duplicate wins, not the order in the array: "no_no:Norwegian
    // (Nynorsk)" is listed first, but "no_no:Norwegian (Bokmal)" sorts before it and supplies the
    // name.
    std::sort(lines.begin(), lines.end(), [](QStringView a, QStringView b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QHash<QString, QString> namesById;
    for (QStringView line : lines) {
        // Each entry needs a colon after its identifier. Without one, indexOf gives -1, left(-1)
        // takes the whole line as the key and mid(0) takes it as the name too.
        const qsizetype colon = line.indexOf(u':');
        const QString id = line.left(colon).toString().toCaseFolded();
        // QHash::insert replaces the value of an existing key, so without this test the last line
        // in sort order would win instead of the first.
        if (!namesById.contains(id))
            namesById.insert(id, line.mid(colon + 1).toString());
    }
    return namesById;
}

} // namespace

QString DictionaryNames(const QString &identifier)
{
    // Initialised on the first call and then kept; the language makes this initialisation happen
    // once even when several threads arrive together.
    static const QHash<QString, QString> table = buildTable();
    // "en_US" folds to "en_us" and finds "English (United States)". An unknown identifier yields a
    // default-constructed, empty string.
    return table.value(identifier.toCaseFolded());
}

} // namespace Orivel
