#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

namespace Orivel {

class SpellChecker;
class TOvp;

struct UnknownWord
{
    QString Page; // the topic's page as the project names it
    int Line = 0;
    QString Word;
    QStringList Suggestions; // at most three
};

struct ProjectSpellReport
{
    int Pages = 0;
    qint64 Words = 0;            // words looked at
    QStringList UnreadablePages; // messages naming the pages
    int UnknownWords = 0;
};

// Checks the page of every topic of the contents and of the pages outside it
// (each page once, in tree order) with the checker's dictionary and custom
// dictionary; each unknown word is handed to found with up to three
// suggestions.
ProjectSpellReport SpellCheckProject(const TOvp &project, const SpellChecker &checker,
                                     const std::function<void(const UnknownWord &)> &found);

// Readies checker for a headless check: the dictionary by id, searched in
// the program folder and the system's Hunspell folder, and the custom
// dictionary. False, with the reason in err, when the dictionary cannot be
// used; a custom dictionary that cannot be read is reported in err and the
// check goes on without it.
bool PrepareHeadlessSpellChecker(SpellChecker &checker, const QString &dictionary, const QString &programFolder,
                                 QTextStream &err);

// "--check-spelling PROJECT.ovp [--dictionary ID]": prints one line per
// unknown word ("page:line: word: suggestions") and returns the exit status:
// 0 no unknown word, 1 unknown words (or pages that could not be read),
// 2 wrong arguments, a project that cannot be read or a missing dictionary.
int RunSpellCheckCommand(const QStringList &arguments, const QString &programFolder, QTextStream &out,
                         QTextStream &err);
bool IsSpellCheckCommand(const QStringList &arguments);

} // namespace Orivel
