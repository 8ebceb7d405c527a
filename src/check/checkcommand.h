#pragma once

#include <QStringList>
#include <QTextStream>

namespace Orivel {

// `orivel --check PROJECT.ovp [--format text|json]`: checks the project and
// prints one line per finding and a summary (text) or one JSON document.
// Returns the exit status: 0 no error found, 1 errors found, 2 wrong
// arguments or a project file that cannot be read (the reason goes to err).
int RunCheckCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

// Whether the arguments ask for the check command.
bool IsCheckCommand(const QStringList &arguments);

} // namespace Orivel
