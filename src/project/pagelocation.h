#pragma once

#include <QString>

namespace Orivel {

struct TLeftTreeData;

// Where a topic's page lives and whether the editor may open it.
struct PageLocation
{
    // The page file's full path for a Url inside the project (its bookmark
    // cut off); the Url unchanged otherwise.
    QString CurrentURL;
    bool Inside = false;   // a path relative to the project folder
    bool Editable = false; // inside, and an .htm or .html page
};

// A Url naming something outside the project folder: a drive or scheme
// (":"), a network path or an absolute native path.
bool IsOutsideUrl(const QString &url);
PageLocation LocatePage(const QString &rootDir, const QString &url);

// What the URL box shows for a topic: "(unsaved)", "(no-link)" or the Url.
QString UrlBoxText(const TLeftTreeData &data);
// Takes a text typed into the URL box into the topic; false when it is what
// the box shows already.
bool ApplyUrlBoxText(TLeftTreeData &data, const QString &text);

// The context-number box takes digits only; anything else typed or pasted
// is dropped.
QString ContextNumberDigits(const QString &text);

} // namespace Orivel
