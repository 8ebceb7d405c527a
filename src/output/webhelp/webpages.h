#pragma once

#include <QString>

namespace Orivel {

class TContents;

// The page template a Web Help build uses (trimmed; empty for none).
QString WebHelpTemplateInUse(const TContents &contents);

// Adds to the copy list the files the Web Help template refers to (not the
// template page itself) and the default page with the files it refers to.
void PrepareCopyFileForWebHelp(TContents &contents);

// Writes every file of the copy list under outputFolder + "topics/" at its
// place relative to the root folder, pages in UTF-8; topic pages are merged
// into the template (or, without one, given their title) and carry the
// script that keeps the contents tree in step. Files outside the root folder
// are skipped with a line; nothing is written outside "topics/".
// outputFolder is native and ends with "/".
void OutputPagesWebHelp(TContents &contents, const QString &outputFolder);

// The script of a topic page that selects node Index of the contents tree,
// or reloads the site with the page when it is opened outside the frames.
// With Index -1 (a page outside the contents) it only reports the page's
// address to the site that shows it. Both link the topic style and script.
QString SynScript(const QString &Url, int Index);

// The page with the document type and the local-page mark.
QString AddSavedFromUrl(const QString &Html);

// Copies the tree pictures and the topic pictures the contents use from the
// program's "webhelp" folder into outputFolder + "icons/".
void CopyIconForWebHelp(const TContents &contents, const QString &outputFolder);

} // namespace Orivel
