/*
 * Decides whether a word is spelled right by asking a Hunspell engine first and the user's custom
 * dictionary second. Check and Suggest pass their text through WordForLookup, so a word is judged,
 * corrected and stored in the same stripped form. ChangeDict has to succeed before Check can give
 * any verdict but Skipped. The custom dictionary and the "change all" list do not depend on the
 * engine and survive a change of dictionary.
 */
#include "spell/spellchecker.h"

#include "spell/dictionaryfolders.h"
#include "spell/spellengine.h"

#include <QCoreApplication>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::SpellChecker)
};

bool isQuote(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u2018';
}

// Scripts written without spaces between words: a dictionary cannot judge
// the runs of them that the word walk finds.
bool isUnspacedScript(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsPunctuationOnly(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool punctuation = (u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40)
            || (u >= 0x5B && u <= 0x60) || (u >= 0x7B && u <= 0x7E);
        if (!punctuation)
            return false;
    }
    return true;
}

QString WordForLookup(QStringView text)
{
    QStringView word = text.trimmed();
    while (!word.isEmpty() && isQuote(word.front()))
        word = word.mid(1);
    while (!word.isEmpty() && isQuote(word.back()))
        word.chop(1);
    // Trimmed again because blanks may stand inside the quotes: "' cat '" becomes " cat " and then
    // "cat". Quotes within a word, as in "don't", stay.
    return word.trimmed().toString();
}

SpellChecker::SpellChecker() : m_place(FindCustomDictionaryPlace()) {}

// Defined here, where SpellEngine is a complete type; the header just declares it, and unique_ptr
// needs the full type to delete it.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::ChangeDict(const QString &id, const QStringList &searchFolders, QString *error)
{
    // Dropped before the search, so a failed change does not leave the old engine working under
    // the new id.
    m_engine.reset();
    m_dictionaryId = id;
    const std::optional<InstalledDictionary> dictionary = FindDictionary(id, searchFolders);
    if (!dictionary) {
        if (error)
            *error = Texts::tr("The dictionary \"%1\" is not installed (looked for in %2).")
                         .arg(id, searchFolders.join(QStringLiteral(", ")));
        return false;
    }
    m_engine = SpellEngine::Open(dictionary->AffixFile, dictionary->WordFile, error);
    return bool(m_engine);
}

WordVerdict SpellChecker::Check(const QString &text) const
{
    const QString word = WordForLookup(text);
    // Measured after the quotes are cut off, so "'a'" counts as one letter.
    if (word.size() < 2 || IsPunctuationOnly(word))
        return WordVerdict::Skipped;
    for (const QChar c : word) {
        if (isUnspacedScript(c))
            return WordVerdict::Skipped;
    }
    // Must come before Spell, which also answers false for a word it cannot encode; such a word
    // would end up as Unknown.
    if (!m_engine || !m_engine->CanEncode(word))
        return WordVerdict::Skipped;
    if (m_engine->Spell(word) || m_custom.Contains(word))
        return WordVerdict::Known;
    return WordVerdict::Unknown;
}

QStringList SpellChecker::Suggest(const QString &word, int max) const
{
    if (!m_engine)
        return {};
    return m_engine->Suggest(WordForLookup(word), max);
}

FileResult SpellChecker::ReloadCustomDictionary()
{
    // Words held just in memory, such as one whose saving failed, are dropped here.
    m_custom.Clear();
    return m_custom.Load(m_place.ReadFiles);
}

FileResult SpellChecker::AddToCustomDictionary(const QString &word)
{
    m_custom.Add(WordForLookup(word));
    return m_custom.Save(m_place.WriteFile);
}

void SpellChecker::AddChangeAll(const QString &word, const QString &replacement)
{
    m_changeAll.insert(word, replacement);
}

std::optional<QString> SpellChecker::ChangeAllFor(const QString &word) const
{
    const auto it = m_changeAll.constFind(word);
    if (it == m_changeAll.cend())
        return std::nullopt;
    // An empty replacement is still a value, distinct from the nullopt for a word without an
    // entry.
    return *it;
}

} // namespace Orivel
