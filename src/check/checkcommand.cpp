#include "check/checkcommand.h"

#include "check/checkreport.h"
#include "check/projectcheck.h"
#include "project/ovp.h"
#include "spell/projectspellcheck.h"
#include "spell/spellchecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::CheckCommand)
};

enum ExitStatus { NoErrors = 0, ErrorsFound = 1, UsageError = 2 };

// The unknown words of every topic page as findings; false, with the reason
// in err, when the project's dictionary cannot be used.
bool addSpellingFindings(const TOvp &project, const QString &programFolder, CheckReport &report, QTextStream &err)
{
    SpellChecker checker;
    if (!PrepareHeadlessSpellChecker(checker, project.Dictionary, programFolder, err))
        return false;
    const QString root = QDir::cleanPath(project.RootDir);
    SpellCheckProject(project, checker, [&](const UnknownWord &word) {
        CheckFinding finding;
        finding.kind = FindingKind::Spelling;
        finding.severity = FindingSeverity::Warning;
        finding.file = QDir::cleanPath(root + u'/' + QString(word.Page).replace(u'\\', u'/'));
        finding.line = word.Line;
        finding.target = word.Word;
        finding.message = Texts::tr("The dictionary does not know \"%1\".").arg(word.Word);
        if (!word.Suggestions.isEmpty())
            finding.fix = Texts::tr("perhaps %1").arg(word.Suggestions.join(QStringLiteral(", ")));
        report.findings.append(finding);
    });
    return true;
}

} // namespace

bool IsCheckCommand(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("--check");
}

int RunCheckCommand(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    QString projectArgument;
    QString format = QStringLiteral("text");
    bool spelling = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--spelling")) {
            spelling = true;
        } else if (argument == QLatin1String("--format") && i + 1 < arguments.size()) {
            format = arguments.at(++i);
        } else if (argument.startsWith(QLatin1String("--format="))) {
            format = argument.mid(9);
        } else if (!argument.startsWith(QLatin1String("--")) && projectArgument.isEmpty()) {
            projectArgument = argument;
        } else {
            err << Texts::tr("Unknown argument \"%1\". Usage: orivel --check PROJECT.ovp [--format text|json] [--spelling]").arg(argument)
                << '\n';
            return UsageError;
        }
    }
    if (projectArgument.isEmpty()) {
        err << Texts::tr("Give the project file to check. Usage: orivel --check PROJECT.ovp [--format text|json] [--spelling]") << '\n';
        return UsageError;
    }
    if (format != QLatin1String("text") && format != QLatin1String("json")) {
        err << Texts::tr("Unknown format \"%1\"; use text or json.").arg(format) << '\n';
        return UsageError;
    }
    TOvp project;
    const FileResult read = project.ReadFromIni(QFileInfo(projectArgument).absoluteFilePath());
    if (!read.ok()) {
        err << read.error() << '\n';
        return UsageError;
    }
    CheckReport report = CheckProject(project);
    if (spelling && !addSpellingFindings(project, programFolder, report, err))
        return UsageError;
    if (format == QLatin1String("json")) {
        out << QString::fromUtf8(ReportJson(report));
    } else {
        const QString base = QDir::currentPath();
        for (const CheckFinding &finding : report.findings)
            out << FindingLine(finding, base) << '\n';
        out << SummaryLine(report) << '\n';
    }
    out.flush();
    return report.hasErrors() ? ErrorsFound : NoErrors;
}

} // namespace Orivel
