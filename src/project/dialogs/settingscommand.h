#pragma once

#include <QList>

#include <functional>

class QAction;
class QMainWindow;
class QWidget;

namespace Orivel {

class TfrmSettings;
class TOvp;

// Shows the settings dialog modally; returns its result. Tests replace it.
using SettingsDialogRunner = std::function<int(TfrmSettings &dialog)>;

// The project settings command: the dialog on a page of ProjectSettingsPage;
// after "确定" the tree pictures follow the new default icons. Returns
// whether the settings were stored.
bool RunProjectSettings(QWidget *parent, TOvp &project, int page,
                        const SettingsDialogRunner &runDialog = {});

// Adds "项目设置..." to the window's file menu (after the import of another
// project's contents) and "设置" to its project toolbar. Returns the actions,
// which need an open project.
QList<QAction *> InstallProjectSettingsCommands(QMainWindow &window, TOvp &project);

} // namespace Orivel
