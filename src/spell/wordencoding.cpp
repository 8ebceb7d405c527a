/*
 * Finds the character set an affix file names and converts words to and from it, UTF-8 through Qt
 * and other sets through an ICU converter. The name from ReadAffixEncoding goes to the
 * constructor, and IsValid then tells whether the set can be used; if not, Encode returns nothing
 * and Decode an empty text. The converter carries state that even the const methods change, so one
 * object must not serve two threads at once.
 */
#include "spell/wordencoding.h"

#include <QFile>

#include <unicode/ucnv.h>

namespace Orivel {

namespace {

// Set names Hunspell knows that the converter library spells differently;
// the ISO8859-n and KOI8 names it matches by itself.
QByteArray converterName(const QByteArray &setName)
{
    const QByteArray name = setName.trimmed().toLower();
    // The prefix has 12 characters, so "microsoft-cp1251" becomes "windows-1251".
    if (name.startsWith("microsoft-cp"))
        return "windows-" + name.mid(12);
    if (name == "tis620-2533")
        return "TIS-620";
    if (name == "iscii-devanagari")
        return "ISCII,version=0";
    return setName.trimmed();
}

} // namespace

QByteArray ReadAffixEncoding(const QString &affixFile)
{
    QFile file(affixFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.startsWith("\xEF\xBB\xBF"))
            line = line.mid(3);
        line = line.trimmed();
        // The blank or tab after SET keeps longer keywords with the same start from matching. For
        // "SET UTF-8", at(3) is the blank and mid(4) gives "UTF-8".
        if (line.startsWith("SET") && line.size() > 3 && (line.at(3) == ' ' || line.at(3) == '\t'))
            return line.mid(4).trimmed();
    }
    return QByteArrayLiteral("ISO8859-1");
}

struct WordEncoding::Converter
{
    UConverter *handle = nullptr;
    ~Converter()
    {
        if (handle)
            ucnv_close(handle);
    }
};

WordEncoding::WordEncoding(const QByteArray &setName)
{
    const QByteArray name = converterName(setName);
    m_utf8 = name.compare("UTF-8", Qt::CaseInsensitive) == 0 || name.compare("UTF8", Qt::CaseInsensitive) == 0;
    // UTF-8 needs no converter. An empty name, as from an affix file that cannot be opened, leaves
    // the object invalid.
    if (m_utf8 || name.isEmpty())
        return;
    UErrorCode status = U_ZERO_ERROR;
    UConverter *handle = ucnv_open(name.constData(), &status);
    if (U_FAILURE(status) || !handle)
        return;
    // A character the set lacks must fail the conversion, not become "?".
    status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(handle, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    m_converter = std::make_unique<Converter>();
    m_converter->handle = handle;
}

WordEncoding::~WordEncoding() = default;

bool WordEncoding::IsValid() const
{
    return m_utf8 || m_converter;
}

std::optional<QByteArray> WordEncoding::Encode(QStringView word) const
{
    if (m_utf8)
        return word.toUtf8();
    if (!m_converter)
        return std::nullopt;
    ucnv_reset(m_converter->handle);
    // Room for four bytes per UTF-16 unit and some spare, 28 bytes for a word of five. Should a
    // set need more, ICU reports an overflow as a failure and the word counts as not encodable.
    QByteArray bytes(int(word.size()) * 4 + 8, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(m_converter->handle, bytes.data(), int32_t(bytes.size()),
                                           reinterpret_cast<const UChar *>(word.utf16()),
                                           int32_t(word.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    bytes.truncate(length);
    return bytes;
}

QString WordEncoding::Decode(const QByteArray &bytes) const
{
    if (m_utf8)
        return QString::fromUtf8(bytes);
    if (!m_converter)
        return QString();
    ucnv_reset(m_converter->handle);
    // Two UTF-16 units per byte plus two: five bytes get room for twelve.
    QString text(bytes.size() * 2 + 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(m_converter->handle, reinterpret_cast<UChar *>(text.data()),
                                         int32_t(text.size()), bytes.constData(), int32_t(bytes.size()),
                                         &status);
    if (U_FAILURE(status))
        return QString();
    text.truncate(length);
    return text;
}

} // namespace Orivel
