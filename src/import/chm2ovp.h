#pragma once

#include "distill/chmdistill.h"
#include "text/fileresult.h"

#include <QString>

#include <functional>

namespace Orivel {

class TOvp;

// Writes an unpacked (and perhaps distilled) help file, or a read help
// project, as a project file in the help folder, so that the imported help
// system opens as an ordinary project.
class Tchm2ovp : public TCHMDistill
{
public:
    QString projectFile; // rootFolder + FileName + ".ovp", set by output
    QString Language;    // "0x0804"; empty: the help file's own
    // Asked before an existing project file is replaced; true means yes.
    // Unset, the answer is no.
    std::function<bool(const QString &question)> ConfirmOverwrite;

    // The project file's path for the current rootFolder and FileName.
    QString ProjectFilePath() const;
    // Fills a cleared project from the title list: settings, and every
    // entry as a table-of-contents topic at its level.
    void FillProject(TOvp &ovp) const;
    // Writes the project file. Fails, writing nothing, when the file exists
    // and replacing it was declined, or with the reason the write failed.
    FileResult output();
};

// A contents URL as a path that stays inside the help folder: no leading
// separator, and only its file name when it would lead out of the folder.
QString UrlInsideFolder(const QString &url);

} // namespace Orivel
