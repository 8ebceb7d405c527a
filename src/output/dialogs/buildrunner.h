#pragma once

#include "output/buildcommand.h"

#include <functional>

class QWidget;

namespace Orivel {

class TfrmCompiler;
class TfrmOutput;
class TOvp;

// Shows the build dialog modally; returns its result. Tests replace it.
using CompilerDialogRunner = std::function<int(TfrmCompiler &dialog)>;

// The build command of the main window: the build dialog opened on the page
// of tag (1 to 5; 0 keeps the first page), the values stored on "开始", then
// the build of the shown page's kind with every line in the output window.
// Returns the report; nothing was requested when the dialog was cancelled.
BuildReport RunBuildCommand(QWidget *parent, TOvp &project, int tag, const QString &programFolder,
                            TfrmOutput &output, const CompilerDialogRunner &runDialog = {});

// Builds kinds with every line in the output window (and passed to alsoTo)
// and the latest line in the window's status bar. unattended: no question is
// asked and no output is opened.
BuildReport RunBuildWithOutput(QWidget *parent, TOvp &project, unsigned kinds,
                               const QString &programFolder, TfrmOutput &output, bool unattended,
                               const BuildLineSink &alsoTo = {});

// The built file of a view tag (1 to 5 the file, 11 to 15 its folder) and the
// kind's name in the "not created" question.
QString OutputFileOfTag(const TOvp &project, int tag, QString *kindName = nullptr);

// The view command: opens the built file, or its folder for tags 11 to 15.
// A missing file is offered for building through build(kind tag).
void ViewOutputFile(const TOvp &project, int tag, const std::function<bool(const QString &)> &askYesNo,
                    const std::function<void(int buildTag)> &build);

} // namespace Orivel
