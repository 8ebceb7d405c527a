#pragma once

#include <QList>

#include <functional>

class QAction;
class QMainWindow;
class QString;

namespace Orivel {

class TfrmOutput;
class TOvp;

// The build-output window of the main window, made hidden on first use and
// reused by every build.
TfrmOutput &OutputWindowOf(QMainWindow &window);

// Adds the build and view commands to the window: the "编译" menu with
// "构建项目" (F9) and one entry per output kind, the "查看" menu with the
// built files and their folders, and the "构建" toolbar. Returns the actions
// that need an open project. beforeBuild runs first (the open page is
// offered for saving); false stops the build.
QList<QAction *> InstallBuildCommands(QMainWindow &window, TOvp &project,
                                      const std::function<bool(const QString &question)> &askYesNo,
                                      const std::function<bool()> &beforeBuild = {});

} // namespace Orivel
