#pragma once

#include "text/fileresult.h"

#include <QString>

#include <functional>

namespace Orivel {

// One run of the HTML Help project compiler (chmcmd).
struct ChmCompileJob
{
    QString projectFile; // the .hhp; the compiler runs in its folder
    QString outputFile;  // the CHM file its "Compiled file=" line names, absolute
    // Let the compiler follow the pages' links to find more files. Only
    // wanted when the project's file list was not filled from the folder:
    // the scan would also take in files that links reach outside it.
    bool scanPages = false;
    std::function<void(const QString &)> log; // every line the compiler prints
};

// The compiler program: $ORIVEL_CHMCMD when set, else "chmcmd" on the PATH.
QString ChmCompilerProgram();

// Runs the compiler and passes its output on line by line while it runs,
// keeping the application's events flowing. Fails, with one line that also
// goes to the log, when the compiler is missing, cannot start, ends with an
// error or leaves no CHM file; a file left by a failed run is removed.
FileResult CompileChm(const ChmCompileJob &job);

// Opens a built CHM file with the desktop's viewer for it.
bool OpenChmInViewer(const QString &chmFile);

} // namespace Orivel
