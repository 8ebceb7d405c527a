#pragma once

#include "workspace/tree/folderpages.h"

#include <QString>

namespace Orivel {

// What the new-project wizard gathered: for an empty project (kind 0), one
// made from a folder of HTML pages (kind 1), one converted from a compiled
// help file (kind 2) or from a help project (kind 3).
struct NewProjectOptions
{
    int Kind = 0;
    QString Title;  // kinds 2, 3: empty keeps the help system's own title
    QString Folder; // may hold "<My Documents>"; kind 3: empty converts in place
    bool KeepFolderStructure = true;
    PageTitleMode TitleMode = PageTitleMode::HtmlTitle;
    QString SourceFile;          // kind 2: the .chm; kind 3: the .hhp
    bool ExtractContent = false; // kind 2: distil the pages
    QString LanguageId;          // kind 2, 3: "0x0804"; empty keeps the help system's own
};

// Copies the two shipped templates ("Fixed Top" to "template2", "MSN Style"
// to "template") into the project folder, writes their pages in the project's
// charset and makes "Fixed Top" the default of both outputs.
void AddReadyMadeTemplates(TOvp &ovp, const QString &programFolder);

// Fills a cleared project for kind 0 or 1: title, folder (created), output
// paths, the starter topics or the folder's pages, context numbers. The
// project stays new and unnamed until it is saved. Returns false, changing
// nothing, for another kind or when the folder cannot be created.
bool NewProject(TOvp &ovp, const NewProjectOptions &options, const QString &programFolder,
                const PageProgress &progress = {});

} // namespace Orivel
