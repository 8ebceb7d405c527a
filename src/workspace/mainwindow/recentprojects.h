#pragma once

#include <QStringList>

class QSettings;

namespace Orivel {

// The recent-project list: at most ten full paths, most recent first.
// Entries whose file is gone are left out of what is shown.
QStringList LoadRecentProjects(const QSettings &settings);
// Puts fileName first; an entry differing only in letter case is dropped.
void AddRecentProject(QSettings &settings, const QString &fileName);

} // namespace Orivel
