/*
 * Checks the spelling of a project's pages without a window and turns the outcome into an exit
 * status. RunSpellCheckCommand reads the arguments and the project, readies a checker and calls
 * SpellCheckProject, which splits each readable page into words and hands unknown ones to a
 * callback as it meets them. Findings go to out and complaints to err. The dictionary must be
 * loaded before the walk: without an engine the checker skips words, and the run would look like
 * one without mistakes.
 */
#include "spell/projectspellcheck.h"

#include "project/ovp.h"
#include "spell/dictionaryfolders.h"
#include "spell/pagewords.h"
#include "spell/spellchecker.h"
#include "text/pathforms.h"
#include "text/textfiles.h"
#include "project/projectpages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::SpellCheckCommand)
};

const QString commandSwitch = QStringLiteral("--check-spelling");
constexpr int maxSuggestions = 3;

enum ExitStatus { NoUnknownWord = 0, UnknownWordsFound = 1, UsageError = 2 };

} // namespace

ProjectSpellReport SpellCheckProject(const TOvp &project, const SpellChecker &checker,
                                     const std::function<void(const UnknownWord &)> &found)
{
    ProjectSpellReport report;
    // Pages repeat their words; each word is asked once.
    QHash<QString, bool> known;
    // Kept apart from known so that suggestions are worked out just for words that failed, and
    // once for each spelling.
    QHash<QString, QStringList> suggestions;
    for (const ProjectPage &projectPage : ProjectPages(project)) {
        const TextFileContent page = ReadTextFile(projectPage.File);
        if (!page.ok()) {
            report.UnreadablePages.append(page.error);
            continue;
        }
        ++report.Pages;
        const QString shownName = BackslashToSlash(projectPage.Url);
        for (const PageWord &word : PageWords(page.text)) {
            ++report.Words;
            auto verdict = known.constFind(word.Word);
            // Skipped counts as known here, so a word the dictionary cannot judge is not reported.
            // The key keeps its letter case: "Paris" and "paris" are asked separately, since a
            // dictionary may accept one and refuse the other.
            if (verdict == known.cend())
                verdict = known.insert(word.Word, checker.Check(word.Word) != WordVerdict::Unknown);
            if (*verdict)
                continue;
            // Counts occurrences, not distinct words: a misspelling that stands five times adds
            // five and calls found five times.
            ++report.UnknownWords;
            auto suggested = suggestions.constFind(word.Word);
            if (suggested == suggestions.cend())
                suggested = suggestions.insert(word.Word, checker.Suggest(word.Word, maxSuggestions));
            // Reports the form that was looked up, without the quotes around it.
            found({shownName, word.Line, WordForLookup(word.Word), *suggested});
        }
    }
    return report;
}

bool IsSpellCheckCommand(const QStringList &arguments)
{
    return arguments.contains(commandSwitch);
}

bool PrepareHeadlessSpellChecker(SpellChecker &checker, const QString &dictionary, const QString &programFolder,
                                 QTextStream &err)
{
    QString error;
    if (!checker.ChangeDict(dictionary, DictionarySearchFolders(programFolder), &error)) {
        err << error << Qt::endl;
        return false;
    }
    const FileResult custom = checker.ReloadCustomDictionary();
    if (!custom.ok())
        err << custom.error() << Qt::endl;
    return true;
}

int RunSpellCheckCommand(const QStringList &arguments, const QString &programFolder, QTextStream &out,
                         QTextStream &err)
{
    QStringList plain;
    QString dictionary;
    // Starts behind the switch, so the program name and anything else before it is ignored: with
    // the switch at index 1 the loop begins at 2.
    for (qsizetype i = arguments.indexOf(commandSwitch) + 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--dictionary")) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).trimmed().isEmpty()) {
                err << Texts::tr("--dictionary needs a dictionary id such as en_US.") << Qt::endl;
                return UsageError;
            }
            // Steps over the id too, or the next round would take it for the project file.
            dictionary = arguments.at(++i).trimmed();
        } else if (argument.startsWith(QLatin1String("--"))) {
            err << Texts::tr("Unknown option %1.").arg(argument) << Qt::endl;
            return UsageError;
        } else {
            plain.append(argument);
        }
    }
    if (plain.size() != 1) {
        err << Texts::tr("--check-spelling needs one project file (PROJECT.ovp).") << Qt::endl;
        return UsageError;
    }

    TOvp project;
    const FileResult read = project.ReadFromIni(QFileInfo(plain.first()).absoluteFilePath());
    if (!read.ok()) {
        err << read.error() << Qt::endl;
        return UsageError;
    }
    // The option wins; the project's own dictionary is the fallback, which is why the project is
    // read first.
    if (dictionary.isEmpty())
        dictionary = project.Dictionary;

    SpellChecker checker;
    if (!PrepareHeadlessSpellChecker(checker, dictionary, programFolder, err))
        return UsageError;

    const ProjectSpellReport report = SpellCheckProject(project, checker, [&out](const UnknownWord &word) {
        out << word.Page << ':' << word.Line << ": " << word.Word;
        if (!word.Suggestions.isEmpty())
            out << ": " << word.Suggestions.join(QStringLiteral(", "));
        out << '\n';
    });
    // Flushed before the page errors are written, so the findings come first where both streams
    // share a terminal.
    out.flush();
    for (const QString &message : report.UnreadablePages)
        err << message << Qt::endl;
    // An unreadable page also gives 1, since 0 would claim that its words were checked.
    return report.UnknownWords > 0 || !report.UnreadablePages.isEmpty() ? UnknownWordsFound : NoUnknownWord;
}

} // namespace Orivel
