#pragma once

#include "text/fileresult.h"

#include <QString>

namespace Orivel {

class TCHMProject;

// Writes the project files into chm.Folder, compiles them into CHM when
// CompileIt is set, opens the result when Preview is set, and deletes the
// project files again when DelProj is set. A failure to write a file names
// it; a failed compile returns the line that already went to pLOGSTRING;
// a CHM that was asked for and not made is always a failure.
FileResult OutputChmProject(TCHMProject &chm, bool CompileIt, bool Preview, bool DelProj);
FileResult OutputHHP(const TCHMProject &chm, const QString &fileName);
FileResult OutputHHC(const TCHMProject &chm, const QString &fileName);
FileResult OutputHHK(const TCHMProject &chm, const QString &fileName);
FileResult OutputH(const TCHMProject &chm, const QString &fileName);
// Adds every file below dir, relative to chm.Folder, except the project
// files the build writes into the folder and the compiled file.
void AddChmProjectFiles(TCHMProject &chm, const QString &dir);
// Runs the help compiler on the project file; its lines and, on failure,
// one line saying so go to pLOGSTRING.
FileResult CompileChmProject(const TCHMProject &chm, const QString &chmHHP);
// The CHM file that compiling makes: CHM itself when absolute, else in Folder.
QString CompiledChmFile(const TCHMProject &chm);
// The "main=" value of the project file's window section.
QString ChmWindowDefinition(const TCHMProject &chm);

} // namespace Orivel
