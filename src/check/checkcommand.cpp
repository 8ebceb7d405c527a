#include "check/checkcommand.h"

#include "check/checkreport.h"
#include "check/projectcheck.h"
#include "project/ovp.h"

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

} // namespace

bool IsCheckCommand(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("--check");
}

int RunCheckCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QString projectArgument;
    QString format = QStringLiteral("text");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--format") && i + 1 < arguments.size()) {
            format = arguments.at(++i);
        } else if (argument.startsWith(QLatin1String("--format="))) {
            format = argument.mid(9);
        } else if (!argument.startsWith(QLatin1String("--")) && projectArgument.isEmpty()) {
            projectArgument = argument;
        } else {
            err << Texts::tr("Unknown argument \"%1\". Usage: orivel --check PROJECT.ovp [--format text|json]").arg(argument)
                << '\n';
            return UsageError;
        }
    }
    if (projectArgument.isEmpty()) {
        err << Texts::tr("Give the project file to check. Usage: orivel --check PROJECT.ovp [--format text|json]") << '\n';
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
    const CheckReport report = CheckProject(project);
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
