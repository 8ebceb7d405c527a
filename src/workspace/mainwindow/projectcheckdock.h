#pragma once

#include "check/projectcheck.h"

#include <QDockWidget>

#include <functional>

class QAction;
class QLabel;
class QMainWindow;
class QTreeWidget;

namespace Orivel {

class TOvp;

// A dockable list of the project check's findings (severity, kind, topic,
// target, place, message), sortable by each column; activating a finding
// (double-click or Enter) asks to open it.
class ProjectCheckDock : public QDockWidget
{
    Q_OBJECT
public:
    explicit ProjectCheckDock(TOvp &project, QWidget *parent = nullptr);

    // Checks the project again and shows what was found.
    void Run();
    const CheckReport &Report() const { return m_report; }
    QTreeWidget *List() const { return m_list; }

signals:
    void findingActivated(const Orivel::CheckFinding &finding);

private:
    TOvp &m_project;
    CheckReport m_report;
    QLabel *m_summary = nullptr;
    QTreeWidget *m_list = nullptr;
};

// Adds "检查项目..." after "项目设置..." in the window's menu; it checks the
// project and shows the findings in a dock at the bottom of the window.
// open is called with the finding the author activates. Returns the action,
// which needs an open project.
QAction *InstallProjectCheckCommand(QMainWindow &window, TOvp &project,
                                    const std::function<void(const CheckFinding &)> &open);

} // namespace Orivel
