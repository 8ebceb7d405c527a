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

struct ChmCompileResult
{
    // Success, or one line saying why no CHM file was made.
    FileResult result = FileResult::success();
    // The compiler ran and ended with an error (rather than being missing).
    bool compilerFailed = false;
};

// The compiler program: $ORIVEL_CHMCMD when set, else "chmcmd" on the PATH.
QString ChmCompilerProgram();

// Runs the compiler and passes its output on line by line while it runs,
// keeping the application's events flowing. Fails when the compiler is
// missing, cannot start, ends with an error or leaves no CHM file; the
// failure line is left to the caller. A file left by a failed run is removed.
ChmCompileResult CompileChm(const ChmCompileJob &job);

// Opens a built CHM file with the desktop's viewer for it.
bool OpenChmInViewer(const QString &chmFile);

} // namespace Orivel
