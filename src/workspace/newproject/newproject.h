#pragma once

#include "workspace/tree/folderpages.h"

#include <QString>

namespace Orivel {

// What the new-project wizard gathered for an empty project (kind 0) or one
// made from a folder of HTML pages (kind 1).
struct NewProjectOptions
{
    int Kind = 0;
    QString Title;
    QString Folder; // may hold "<My Documents>"
    bool KeepFolderStructure = true;
    PageTitleMode TitleMode = PageTitleMode::HtmlTitle;
};

// The first of "<documents>/Orivel Projects/Project1", "Project2" ... up to
// 99999 that does not exist; empty when all of them do.
QString DefaultProjectFolder(const QString &documentsFolder);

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
