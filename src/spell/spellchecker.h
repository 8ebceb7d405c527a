#pragma once

#include "spell/customdictionary.h"
#include "text/fileresult.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Orivel {

class SpellEngine;

// True when every character is ASCII punctuation (U+0021-002F, U+003A-0040,
// U+005B-0060, U+007B-007E); also for an empty text.
bool IsPunctuationOnly(QStringView text);

// The word as it is looked up: white space and the quotes around it cut off.
QString WordForLookup(QStringView text);

// What the checker thinks of a word of the page.
enum class WordVerdict {
    Skipped, // not a word to check: one letter, punctuation, a script written
             // without spaces between words, or characters the dictionary's
             // set cannot hold
    Known,   // in the dictionary or the custom dictionary
    Unknown,
};

// The rules of a spelling check without any window: the engine of the chosen
// dictionary, the custom dictionary, and the "change all" list of the run.
// The interactive check and the command-line check share them.
class SpellChecker
{
public:
    SpellChecker();
    ~SpellChecker();

    // Switches to the installed dictionary with the Id; on failure the
    // checker has no engine and error says why.
    bool ChangeDict(const QString &id, const QStringList &searchFolders, QString *error = nullptr);
    bool HasEngine() const { return bool(m_engine); }
    QString DictionaryId() const { return m_dictionaryId; }

    WordVerdict Check(const QString &word) const;
    QStringList Suggest(const QString &word, int max = -1) const;

    // The custom dictionary: reloaded at the start of every check, so words
    // another running instance added are seen; written after every addition.
    void SetCustomDictionaryPlace(const CustomDictionaryPlace &place) { m_place = place; }
    const struct CustomDictionaryPlace &Place() const { return m_place; }
    FileResult ReloadCustomDictionary();
    // Adds the word in lower case and writes the list; the word stays in the
    // list even when writing fails.
    FileResult AddToCustomDictionary(const QString &word);
    const CustomDictionary &Custom() const { return m_custom; }

    // "Change all": compared with letter case; kept for the run, never saved.
    void AddChangeAll(const QString &word, const QString &replacement);
    std::optional<QString> ChangeAllFor(const QString &word) const;

private:
    std::unique_ptr<SpellEngine> m_engine;
    QString m_dictionaryId;
    struct CustomDictionaryPlace m_place;
    CustomDictionary m_custom;
    QMap<QString, QString> m_changeAll;
};

} // namespace Orivel
