#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace Orivel {

class WordEncoding;

// A Hunspell engine over one dictionary (an affix file and a word file).
// Words are passed in the dictionary's own character set; a word with a
// character the set cannot hold is unknown to it.
class SpellEngine
{
public:
    ~SpellEngine();
    SpellEngine(const SpellEngine &) = delete;
    SpellEngine &operator=(const SpellEngine &) = delete;

    // The engine of the two files, or nothing with a message that names the
    // file and the problem: Hunspell itself takes a missing or damaged file
    // silently and then knows no word at all.
    static std::unique_ptr<SpellEngine> Open(const QString &affixFile, const QString &wordFile,
                                             QString *error = nullptr);

    bool Spell(const QString &word) const;
    // The engine's suggestions in its order, at most max of them (all when
    // max is negative).
    QStringList Suggest(const QString &word, int max = -1) const;
    // Whether every character of the word has a place in the dictionary's
    // character set.
    bool CanEncode(const QString &word) const;
    // The affix file's SET name.
    QString Encoding() const;

private:
    SpellEngine() = default;

    std::unique_ptr<Hunspell> m_hunspell;
    std::unique_ptr<WordEncoding> m_encoding;
    QString m_encodingName;
};

} // namespace Orivel
