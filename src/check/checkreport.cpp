/*
 * Turns a finished CheckReport into output: compiler-style text lines, a translated count line, or
 * an indented JSON document. FindingLine builds on FindingText and shortens paths for reading,
 * while ReportJson writes each finding's stored fields unshortened. Nothing here changes the
 * report or checks anything itself.
 */
#include "check/checkreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::CheckReport)
};

// A file outside baseFolder keeps its full path: with base /p, /p/t/a.htm becomes t/a.htm, but
// /q/a.htm would become ../q/a.htm and is shown whole. The ../ test must come before the
// separators are made native.
QString shownPath(const QString &file, const QString &baseFolder)
{
    if (baseFolder.isEmpty())
        return QDir::toNativeSeparators(file);
    const QString relative = QDir(baseFolder).relativeFilePath(file);
    return QDir::toNativeSeparators(relative.startsWith(QLatin1String("../")) ? file : relative);
}

} // namespace

QString FindingText(const CheckFinding &finding)
{
    return finding.fix.isEmpty() ? finding.message : finding.message + QStringLiteral(" (") + finding.fix + u')';
}

QString FindingLine(const CheckFinding &finding, const QString &baseFolder)
{
    QString line = shownPath(finding.file, baseFolder);
    if (finding.line > 0)
        line += u':' + QString::number(finding.line);
    return line + QStringLiteral(": ") + FindingSeverityName(finding.severity) + QStringLiteral(": ")
           + FindingText(finding);
}

QString SummaryLine(const CheckReport &report)
{
    return Texts::tr("%n error(s)", nullptr, report.count(FindingSeverity::Error)) + QStringLiteral(", ")
           + Texts::tr("%n warning(s)", nullptr, report.count(FindingSeverity::Warning)) + QStringLiteral(", ")
           + Texts::tr("%n note(s)", nullptr, report.count(FindingSeverity::Note));
}

QByteArray ReportJson(const CheckReport &report)
{
    QJsonArray findings;
    for (const CheckFinding &finding : report.findings) {
        // Every key is written even when its value is empty or 0. Kind and severity are fixed
        // names, while message and fix may be translated, so programs should match on the names.
        findings.append(QJsonObject{
            {QStringLiteral("kind"), FindingKindName(finding.kind)},
            {QStringLiteral("severity"), FindingSeverityName(finding.severity)},
            {QStringLiteral("topic"), finding.topic},
            {QStringLiteral("file"), finding.file},
            {QStringLiteral("line"), finding.line},
            {QStringLiteral("target"), finding.target},
            {QStringLiteral("message"), finding.message},
            {QStringLiteral("fix"), finding.fix},
        });
    }
    const QJsonObject summary{
        {QStringLiteral("errors"), report.count(FindingSeverity::Error)},
        {QStringLiteral("warnings"), report.count(FindingSeverity::Warning)},
        {QStringLiteral("notes"), report.count(FindingSeverity::Note)},
    };
    return QJsonDocument(QJsonObject{
                             {QStringLiteral("project"), report.projectFile},
                             {QStringLiteral("findings"), findings},
                             {QStringLiteral("summary"), summary},
                         })
        .toJson(QJsonDocument::Indented);
}

} // namespace Orivel
