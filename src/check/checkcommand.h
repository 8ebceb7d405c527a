#pragma once

#include <QStringList>
#include <QTextStream>

namespace Orivel {

// `orivel --check PROJECT.ovp [--format text|json] [--spelling]`: checks the
// project and prints one line per finding and a summary (text) or one JSON
// document. With --spelling the words of every topic page are checked too
// (the project's dictionary and the custom dictionary; unknown words are
// warnings). Returns the exit status: 0 no error found, 1 errors found, 2
// wrong arguments, a project file that cannot be read or a dictionary that
// is not installed (the reason goes to err).
int RunCheckCommand(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err);

// Whether the arguments ask for the check command.
bool IsCheckCommand(const QStringList &arguments);

} // namespace Orivel
