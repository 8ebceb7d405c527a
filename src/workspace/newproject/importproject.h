#pragma once

#include "distill/titlelist.h"
#include "text/fileresult.h"
#include "workspace/newproject/newproject.h"

#include <QString>

#include <functional>

namespace Orivel {

class TOvp;

// Asked before a file that exists is replaced; true means yes. Unset, the
// answer is no.
using OverwriteQuestion = std::function<bool(const QString &question)>;

// Kinds 2 and 3 of a new project: a compiled help file is unpacked into the
// folder (and distilled when ExtractContent is set); a help project is
// converted in place, or in a copy of its folder made in the folder when one
// is given. The project file is written into that folder and read into ovp;
// after distilling, the two ready-made templates are added, which leaves the
// project changed. Fails naming the file, before anything is written, when
// the source cannot be read or the project file exists and replacing it was
// declined.
FileResult ImportHelpSystem(TOvp &ovp, const NewProjectOptions &options, const QString &programFolder,
                            const TProcEvent &progress = {}, const OverwriteQuestion &overwrite = {});

// Kind 1 made into a saved project: the pages of SourceFile (a folder) are
// copied into the folder unless it is that folder, the project is made from
// them (NewProject) and saved there under its title's file name.
FileResult ImportHtmlFolder(TOvp &ovp, const NewProjectOptions &options, const QString &programFolder,
                            const OverwriteQuestion &overwrite = {});

} // namespace Orivel
