#include "text/languages.h"

#include <QLocale>
#include <QStringView>

#include <iterator>

namespace Orivel {

namespace {

// Id;Name;CodePage;Dictionary - the order is part of the contract: list
// widgets are filled from it, so a list index is a row index.
constexpr const char16_t *kLanguageRows[] = {
    u"0x0436;Afrikaans;1252;en_US",
    u"0x041C;Albanian;1250;en_US",
    u"0x0001;Arabic;1256;en_US",
    u"0x0401;Arabic (Saudi Arabia);1256;en_US",
    u"0x0801;Arabic (Iraq);1256;en_US",
    u"0x0C01;Arabic (Egypt);1256;en_US",
    u"0x1001;Arabic (Libya);1256;en_US",
    u"0x1401;Arabic (Algeria);1256;en_US",
    u"0x1801;Arabic (Morocco);1256;en_US",
    u"0x1C01;Arabic (Tunisia);1256;en_US",
    u"0x2001;Arabic (Oman);1256;en_US",
    u"0x2401;Arabic (Yemen);1256;en_US",
    u"0x2801;Arabic (Syria);1256;en_US",
    u"0x2C01;Arabic (Jordan);1256;en_US",
    u"0x3001;Arabic (Lebanon);1256;en_US",
    u"0x3401;Arabic (Kuwait);1256;en_US",
    u"0x3801;Arabic (U.A.E.);1256;en_US",
    u"0x3C01;Arabic (Bahrain);1256;en_US",
    u"0x4001;Arabic (Qatar);1256;en_US",
    u"0x042D;Basque;1252;en_US",
    u"0x0402;Bulgarian;1251;en_US",
    u"0x0423;Belarusian;1251;en_US",
    u"0x0403;Catalan;1252;en_US",
    u"0x0004;Chinese;936;en_US",
    u"0x0404;Chinese (Taiwan);950;en_US",
    u"0x0804;Chinese (China);936;en_US",
    u"0x0C04;Chinese (Hong Kong SAR);950;en_US",
    u"0x1004;Chinese (Singapore);936;en_US",
    u"0x041A;Croatian;1250;en_US",
    u"0x0405;Czech;1250;en_US",
    u"0x0406;Danish;1252;en_US",
    u"0x0413;Dutch (Netherlands);1252;en_US",
    u"0x0813;Dutch (Belgium);1252;en_US",
    u"0x0009;English;1252;en_US",
    u"0x0409;English (United States);1252;en_US",
    u"0x0809;English (United Kingdom);1252;en_GB",
    u"0x0C09;English (Australia);1252;en_US",
    u"0x1009;English (Canada);1252;en_US",
    u"0x1409;English (New Zealand);1252;en_US",
    u"0x1809;English (Ireland);1252;en_US",
    u"0x1C09;English (South Africa);1252;en_US",
    u"0x2009;English (Jamaica);1252;en_US",
    u"0x2809;English (Belize);1252;en_US",
    u"0x2C09;English (Trinidad);1252;en_US",
    u"0x0425;Estonian;1257;en_US",
    u"0x0438;Faeroese;1252;en_US",
    u"0x0429;Farsi;1256;en_US",
    u"0x040B;Finnish;1252;en_US",
    u"0x040C;French (France);1252;fr_FR",
    u"0x080C;French (Belgium);1252;fr_FR",
    u"0x0C0C;French (Canada);1252;fr_FR",
    u"0x100C;French (Switzerland);1252;fr_FR",
    u"0x140C;French (Luxembourg);1252;fr_FR",
    u"0x043C;Gaelic;1252;en_US",
    u"0x0407;German (Germany);1252;de_DE",
    u"0x0807;German (Switzerland);1252;de_DE",
    u"0x0C07;German (Austria);1252;de_DE",
    u"0x1007;German (Luxembourg);1252;de_DE",
    u"0x1407;German (Liechtenstein);1252;de_DE",
    u"0x0408;Greek;1253;en_US",
    u"0x040D;Hebrew;1255;en_US",
    u"0x040E;Hungarian;1250;en_US",
    u"0x040F;Icelandic;1252;en_US",
    u"0x0421;Indonesian;1252;en_US",
    u"0x0410;Italian (Italy);1252;it_IT",
    u"0x0810;Italian (Switzerland);1252;it_IT",
    u"0x0411;Japanese;932;en_US",
    u"0x0412;Korean;949;en_US",
    u"0x0426;Latvian;1257;en_US",
    u"0x0427;Lithuanian;1257;en_US",
    u"0x042F;FYRO Macedonian;1251;en_US",
    u"0x043E;Malay (Malaysia);1252;en_US",
    u"0x043A;Maltese;1254;en_US",
    u"0x0450;Mongolian (Cyrillic);1251;en_US",
    u"0x0414;Norwegian (Bokmal);1252;en_US",
    u"0x0814;Norwegian (Nynorsk);1252;en_US",
    u"0x0415;Polish;1250;en_US",
    u"0x0416;Portuguese (Brazil);1252;pt_PT",
    u"0x0816;Portuguese (Portugal);1252;pt_PT",
    u"0x0417;Rhaeto-Romanic;1252;en_US",
    u"0x0418;Romanian;1250;en_US",
    u"0x0818;Romanian (Moldova);1250;en_US",
    u"0x0419;Russian;1251;ru_RU",
    u"0x0819;Russian (Moldova);1251;ru_RU",
    u"0x0C1A;Serbian (Cyrillic);1251;en_US",
    u"0x081A;Serbian (Latin);1252;en_US",
    u"0x041B;Slovak;1250;en_US",
    u"0x0424;Slovenian;1250;en_US",
    u"0x042E;Sorbian;1252;en_US",
    u"0x040A;Spanish (Traditional Sort);1252;es_ES",
    u"0x080A;Spanish (Mexico);1252;es_ES",
    u"0x0C0A;Spanish (International Sort);1252;es_ES",
    u"0x100A;Spanish (Guatemala);1252;es_ES",
    u"0x140A;Spanish (Costa Rica);1252;es_ES",
    u"0x180A;Spanish (Panama);1252;es_ES",
    u"0x1C0A;Spanish (Dominican Republic);1252;es_ES",
    u"0x200A;Spanish (Venezuela);1252;es_ES",
    u"0x240A;Spanish (Colombia);1252;es_ES",
    u"0x280A;Spanish (Peru);1252;es_ES",
    u"0x2C0A;Spanish (Argentina);1252;es_ES",
    u"0x300A;Spanish (Ecuador);1252;es_ES",
    u"0x340A;Spanish (Chile);1252;es_ES",
    u"0x380A;Spanish (Uruguay);1252;es_ES",
    u"0x3C0A;Spanish (Paraguay);1252;es_ES",
    u"0x400A;Spanish (Bolivia);1252;es_ES",
    u"0x440A;Spanish (El Salvador);1252;es_ES",
    u"0x480A;Spanish (Honduras);1252;es_ES",
    u"0x4C0A;Spanish (Nicaragua);1252;es_ES",
    u"0x500A;Spanish (Puerto Rico);1252;es_ES",
    u"0x0430;Sutu;1252;en_US",
    u"0x041D;Swedish;1252;en_US",
    u"0x081D;Swedish (Finland);1252;en_US",
    u"0x041E;Thai;874;en_US",
    u"0x0431;Tsonga;1252;en_US",
    u"0x0432;Tswana;1252;en_US",
    u"0x041F;Turkish;1254;en_US",
    u"0x0422;Ukrainian;1251;en_US",
    u"0x0420;Urdu;1256;en_US",
    u"0x042A;Vietnamese;1258;en_US",
    u"0x0434;Xhosa;1252;en_US",
    u"0x043D;Yiddish;1252;en_US",
    u"0x0435;Zulu;1252;en_US",
};

TLanguage parseRow(QStringView row)
{
    const QList<QStringView> fields = row.split(u';');
    TLanguage language;
    language.Id = fields.value(0).trimmed().toString();
    language.Name = fields.value(1).trimmed().toString();
    language.CodePage = fields.value(2).trimmed().toInt();
    language.Dictionary = fields.value(3).trimmed().toString();
    return language;
}

} // namespace

TLanguages::TLanguages()
{
    m_rows.reserve(std::size(kLanguageRows));
    for (const char16_t *row : kLanguageRows)
        m_rows.append(parseRow(QStringView(row)));
}

const TLanguage *TLanguages::find(const QString &id) const
{
    for (const TLanguage &row : m_rows) {
        if (row.Id.compare(id, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

int TLanguages::GetCodepageById(const QString &id) const
{
    const TLanguage *row = find(id);
    return row ? row->CodePage : 0;
}

int TLanguages::GetIndexById(const QString &id) const
{
    const TLanguage *row = find(id);
    return row ? int(row - m_rows.constData()) : -1;
}

QString TLanguages::GetDictionaryById(const QString &id) const
{
    const TLanguage *row = find(id);
    return row ? row->Dictionary : QString();
}

QString TLanguages::GetNameById(const QString &id) const
{
    const TLanguage *row = find(id);
    return row ? row->Name : QString();
}

void TLanguages::NameToStringLists(QStringList &list) const
{
    for (const TLanguage &row : m_rows)
        list.append(row.Name);
}

const TLanguages &Languages()
{
    static const TLanguages table;
    return table;
}

QString LanguageTagById(const QString &id)
{
    const QString name = Languages().GetNameById(id);
    if (name.isEmpty())
        return QString();
    // "Chinese (China)": the language, then the country in brackets.
    const qsizetype bracket = name.indexOf(QLatin1String(" ("));
    const QString languageName = bracket < 0 ? name : name.left(bracket);
    const QString countryName = bracket < 0 ? QString() : name.mid(bracket + 2).chopped(1);
    for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = QLocale::Language(value);
        if (QLocale::languageToString(language).compare(languageName, Qt::CaseInsensitive) != 0)
            continue;
        const QList<QLocale> locales = QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory);
        QLocale chosen(language);
        for (const QLocale &locale : locales) {
            if (!countryName.isEmpty()
                && QLocale::territoryToString(locale.territory()).compare(countryName, Qt::CaseInsensitive) == 0) {
                chosen = locale;
                break;
            }
        }
        if (chosen.language() != language)
            return QString();
        return chosen.name().replace(u'_', u'-');
    }
    return QString();
}

} // namespace Orivel
