#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace Orivel {

// The character set a Hunspell dictionary is written in, read from the SET
// line of its affix file; Hunspell's own default (ISO8859-1) when the file
// has none. Empty when the file cannot be read.
QByteArray ReadAffixEncoding(const QString &affixFile);

// Converts words to and from a dictionary's character set. The engine
// compares bytes, so a word must reach it in the dictionary's own encoding:
// an accented word sent as UTF-8 to a Latin-1 dictionary would never match.
class WordEncoding
{
public:
    // setName as written in the affix file ("UTF-8", "ISO8859-1", "KOI8-R",
    // "microsoft-cp1251", ...).
    explicit WordEncoding(const QByteArray &setName);
    ~WordEncoding();
    WordEncoding(const WordEncoding &) = delete;
    WordEncoding &operator=(const WordEncoding &) = delete;

    // Whether a converter for the set exists.
    bool IsValid() const;
    bool IsUtf8() const { return m_utf8; }
    // The word in the set; nothing when a character has no place in it.
    std::optional<QByteArray> Encode(QStringView word) const;
    QString Decode(const QByteArray &bytes) const;

private:
    struct Converter;
    bool m_utf8 = false;
    std::unique_ptr<Converter> m_converter;
};

} // namespace Orivel
