#pragma once

#include <QStringList>

class QTextStream;

namespace Orivel {

// "--import SOURCE DEST_FOLDER [--extract] [--title TEXT] [--language 0xNNNN]":
// makes the project a new-project import would make from a compiled help
// file, a help project or a folder of HTML pages, writes it into DEST_FOLDER
// and prints its path. Returns the exit status: 0 done, 1 the import failed
// (the reason goes to err), 2 the arguments were wrong.
int RunImportCommand(const QStringList &arguments, const QString &programFolder, QTextStream &out,
                     QTextStream &err);

// Whether the arguments ask for the import command.
bool IsImportCommand(const QStringList &arguments);

} // namespace Orivel
