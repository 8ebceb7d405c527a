#pragma once

#include "check/projectcheck.h"

#include <QByteArray>
#include <QString>

namespace Orivel {

// "file:line: severity: message" as compilers write it, so that editors can
// jump to it ("file: severity: message" without a line); the file relative
// to baseFolder when it lies below it.
QString FindingLine(const CheckFinding &finding, const QString &baseFolder);
// The message with the likely fix, if any.
QString FindingText(const CheckFinding &finding);
// "N errors, N warnings, N notes".
QString SummaryLine(const CheckReport &report);
// The whole report as a JSON document: project, findings (kind, severity,
// topic, file, line, target, message, fix), summary.
QByteArray ReportJson(const CheckReport &report);

} // namespace Orivel
