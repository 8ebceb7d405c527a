#pragma once

#include <QString>

class QWidget;

namespace Orivel {

// Lets the user choose a folder, starting at `folder` (or at `root` when
// `folder` is empty). On OK `folder` receives the chosen native path and the
// result is true. `flags` is kept for callers that pass the browser flags
// (0x51: file-system folders only, with an edit box); folders are the only
// choice here anyway.
bool BrowseForFolder(QWidget *owner, QString &folder, const QString &title, int flags,
                     const QString &root);

} // namespace Orivel
