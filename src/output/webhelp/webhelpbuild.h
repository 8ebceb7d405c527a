#pragma once

#include <QString>

namespace Orivel {

class TContents;
class TOvp;

// The Web Help output folder (absolute, ending with "/"), or empty with the
// reason when it must not be emptied: blank, the project's root folder or a
// folder holding it, a file-system root, or the home folder or one holding it.
QString WebHelpOutputFolder(const TOvp &project, QString *reason);

// The interface language code of the site for WebHelpLanguage; empty for 0
// (the browser's language), "en" for values out of range.
QString WebHelpLanguageCode(int language);

// Builds the project's Web Help site from filled contents into its output
// folder, which is emptied first: frame pages from the program folder's
// "webhelp" folder, topic pages, tree pictures, index and search data.
// Lines go to the contents' OnInfo. False, with the reason, when no site was
// built.
bool BuildWebHelp(TContents &contents, TOvp &project, QString *failure);

} // namespace Orivel
