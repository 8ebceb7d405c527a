#include "text/codepages.h"

#include "text/charsetcodepages.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <memory>

#include <unicode/ucnv.h>

namespace Orivel {

namespace {

// Pseudo code pages that ask the converter to guess the encoding.
constexpr int CP_AUTODETECT_ALL = 50001;
constexpr int CP_AUTODETECT_JAPANESE = 50932;
constexpr int CP_AUTODETECT_KOREAN = 50949;
constexpr int CP_USER_DEFINED = 50000;

std::atomic<int> chosenAnsiCodePage{0};

struct ConverterName
{
    int codePage;
    const char *icuName;
};

// Code page numbers -> converter names. Where a name is ambiguous the
// converter library picks the table of the code page's own vendor, which is
// what pages in these code pages were written with.
constexpr ConverterName converterNames[] = {
    {437, "ibm-437"},
    {708, "ASMO-708"},
    {720, "ibm-720"},
    {850, "ibm-850"},
    {852, "ibm-852"},
    {862, "ibm-862"},
    {866, "ibm-866"},
    {874, "windows-874"},
    {932, "windows-932"},
    {936, "windows-936"},
    {949, "windows-949"},
    {950, "windows-950"},
    {1200, "UTF-16LE"},
    {1201, "UTF-16BE"},
    {1250, "windows-1250"},
    {1251, "windows-1251"},
    {1252, "windows-1252"},
    {1253, "windows-1253"},
    {1254, "windows-1254"},
    {1255, "windows-1255"},
    {1256, "windows-1256"},
    {1257, "windows-1257"},
    {1258, "windows-1258"},
    {20127, "US-ASCII"},
    {20866, "KOI8-R"},
    {20932, "EUC-JP"},
    {21866, "KOI8-U"},
    // Pages labelled iso-8859-1 are shown by browsers with the windows-1252
    // table, a superset in the printable range; writing them with it keeps
    // typographic quotes and dashes instead of turning them into "?".
    {28591, "windows-1252"},
    {28592, "ISO-8859-2"},
    {28593, "ISO-8859-3"},
    {28594, "ISO-8859-4"},
    {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},
    {28597, "ISO-8859-7"},
    {28598, "ISO-8859-8"},
    {28599, "ISO-8859-9"},
    {28605, "ISO-8859-15"},
    {38598, "ISO-8859-8-I"},
    {50220, "ISO-2022-JP"},
    {50221, "ISO-2022-JP"},
    {50222, "ISO-2022-JP"},
    {50225, "ISO-2022-KR"},
    {51932, "EUC-JP"},
    {52936, "HZ-GB-2312"},
    {54936, "GB18030"},
    {65000, "UTF-7"},
    {65001, "UTF-8"},
};

const char *icuNameFor(int codePage)
{
    for (const ConverterName &entry : converterNames) {
        if (entry.codePage == codePage)
            return entry.icuName;
    }
    return nullptr;
}

struct ConverterCloser
{
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr openConverter(int codePage)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = nullptr;
    if (const char *name = icuNameFor(codePage)) {
        converter = ucnv_open(name, &status);
    } else {
        // Code pages outside the table: ICU knows many by their Windows or IBM names.
        for (const char *pattern : {"windows-%d", "ibm-%d", "cp%d"}) {
            status = U_ZERO_ERROR;
            const QByteArray name = QByteArray(pattern).replace("%d", QByteArray::number(codePage));
            converter = ucnv_open(name.constData(), &status);
            if (U_SUCCESS(status))
                break;
            converter = nullptr;
        }
    }
    if (U_FAILURE(status))
        return nullptr;
    return ConverterPtr(converter);
}

// The autodetecting pseudo code pages: UTF-8 when the bytes are valid UTF-8,
// otherwise the language family's code page.
int resolveAutodetect(const QByteArray &bytes, int codePage)
{
    const int family = codePage == CP_AUTODETECT_JAPANESE ? 932
                       : codePage == CP_AUTODETECT_KOREAN ? 949
                                                          : SystemAnsiCodePage();
    if (bytes.isNull())
        return family;
    return QByteArrayView(bytes).isValidUtf8() ? CP_UTF8 : family;
}

bool isAutodetect(int codePage)
{
    return codePage == CP_AUTODETECT_ALL || codePage == CP_AUTODETECT_JAPANESE
           || codePage == CP_AUTODETECT_KOREAN;
}

// x-user-defined keeps ASCII and puts the high bytes into a private-use block,
// so any byte sequence survives a round trip.
QString decodeUserDefined(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte < 0x80 ? byte : 0xF780 + (byte - 0x80));
    }
    return text;
}

QByteArray encodeUserDefined(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code < 0x80)
            *out++ = static_cast<char>(code);
        else if (code >= 0xF780 && code <= 0xF7FF)
            *out++ = static_cast<char>(code - 0xF780 + 0x80);
        else
            *out++ = '?';
    }
    return bytes;
}

int effectiveCodePage(int codePage)
{
    return codePage <= 0 ? SystemAnsiCodePage() : codePage;
}

int codePageOfLocale()
{
    // The character set named by the locale, e.g. "zh_CN.GB2312" or "en_US.UTF-8".
    QByteArray locale;
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        locale = qgetenv(variable);
        if (!locale.isEmpty())
            break;
    }
    const qsizetype dot = locale.indexOf('.');
    if (dot < 0)
        return CP_UTF8;
    QByteArray charset = locale.mid(dot + 1);
    charset.truncate(charset.indexOf('@') < 0 ? charset.size() : charset.indexOf('@'));
    const QString name = QString::fromLatin1(charset).toLower();
    if (name == QLatin1String("utf8") || name == QLatin1String("utf-8"))
        return CP_UTF8;
    const int codePage = CharsetCodePage(name);
    return codePage > 0 && isAutodetect(codePage) == false ? codePage : CP_UTF8;
}

} // namespace

int SystemAnsiCodePage()
{
    const int chosen = chosenAnsiCodePage.load();
    if (chosen > 0)
        return chosen;
    static const int fromLocale = codePageOfLocale();
    return fromLocale;
}

void SetSystemAnsiCodePage(int codePage)
{
    chosenAnsiCodePage.store(codePage > 0 ? codePage : 0);
}

bool IsCodePageSupported(int codePage)
{
    codePage = effectiveCodePage(codePage);
    if (codePage == CP_USER_DEFINED || isAutodetect(codePage))
        return true;
    return openConverter(codePage) != nullptr;
}

QString DecodeCodePage(const QByteArray &bytes, int codePage)
{
    codePage = effectiveCodePage(codePage);
    if (isAutodetect(codePage))
        codePage = resolveAutodetect(bytes, codePage);
    if (bytes.isEmpty())
        return QString();
    if (codePage == CP_UTF8)
        return QString::fromUtf8(bytes);
    if (codePage == CP_USER_DEFINED)
        return decodeUserDefined(bytes);

    ConverterPtr converter = openConverter(codePage);
    if (!converter) // an unknown code page still reads: as the system's code page
        return codePage == SystemAnsiCodePage() ? QString::fromUtf8(bytes)
                                                : DecodeCodePage(bytes, 0);

    // No character set needs more than two UTF-16 units per byte.
    QString text(bytes.size() * 2 + 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(converter.get(), reinterpret_cast<UChar *>(text.data()),
                      static_cast<int32_t>(text.size()), bytes.constData(),
                      static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return QString::fromLatin1(bytes); // never lose the bytes entirely
    text.truncate(length);
    return text;
}

QString CodePageToUnicode(const QByteArray &bytes, int codePage)
{
    const qsizetype zero = bytes.indexOf('\0');
    return DecodeCodePage(zero < 0 ? bytes : bytes.left(zero), codePage);
}

QByteArray UnicodeToCodePage(QStringView text, int codePage)
{
    codePage = effectiveCodePage(codePage);
    if (isAutodetect(codePage))
        codePage = resolveAutodetect(QByteArray(), codePage);
    if (text.isEmpty())
        return QByteArray();
    if (codePage == CP_UTF8)
        return text.toUtf8();
    if (codePage == CP_USER_DEFINED)
        return encodeUserDefined(text);

    ConverterPtr converter = openConverter(codePage);
    if (!converter)
        return UnicodeToCodePage(text, codePage == SystemAnsiCodePage() ? CP_UTF8 : 0);

    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    status = U_ZERO_ERROR;
    const int32_t capacity = UCNV_GET_MAX_BYTES_FOR_STRING(
        static_cast<int32_t>(text.size()), ucnv_getMaxCharSize(converter.get()));
    QByteArray bytes(capacity, Qt::Uninitialized);
    const int32_t length = ucnv_fromUChars(
        converter.get(), bytes.data(), capacity,
        reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        return text.toUtf8();
    bytes.truncate(length);
    return bytes;
}

QString ByteCharsToUnicode(QStringView text, int codePage)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (QChar ch : text)
        *out++ = static_cast<char>(ch.unicode() & 0xFF);
    return CodePageToUnicode(bytes, codePage);
}

} // namespace Orivel
