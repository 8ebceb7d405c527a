// The main window's new-project command: the wizard, then the core's
// NewProject, then the window shows the new project.
#include "workspace/mainwindow/mainwindow.h"

#include "project/dialogs/newprojectdialog.h"
#include "project/ovp.h"
#include "workspace/newproject/newproject.h"
#include "workspace/tree/treeexpansion.h"
#include "workspace/tree/treeselection.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>

namespace Orivel {

bool TfrmMain::NewProject(int kind)
{
    TfrmNew wizard(this);
    wizard.SelectKind(kind);
    if (wizard.exec() != QDialog::Accepted)
        return false;
    const NewProjectOptions options{wizard.SelectedKind(), wizard.Title(), wizard.Folder(),
                                    wizard.KeepFolderStructure(),
                                    PageTitleMode(wizard.TitleSourceIndex() + 1)};
    return CreateProject(options);
}

bool TfrmMain::CreateProject(const NewProjectOptions &options)
{
    if (!CloseProject())
        return false;
    bool created = false;
    if (options.Kind == 1) {
        QProgressDialog searching(tr("正在搜索"), QString(), 0, 0, this);
        searching.setWindowModality(Qt::WindowModal);
        searching.setMinimumDuration(0);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        created = Orivel::NewProject(m_ovp, options, QCoreApplication::applicationDirPath(),
                                     [&](const QString &fileName) {
                                         searching.setLabelText(fileName);
                                         QCoreApplication::processEvents();
                                     });
        QApplication::restoreOverrideCursor();
    } else {
        created = Orivel::NewProject(m_ovp, options, QCoreApplication::applicationDirPath());
    }
    if (!created) {
        m_ovp.Clear();
        ShowError(tr("The project folder could not be created."));
        return false;
    }
    m_ovp.IsClosed = false;
    SetBranchExpanded(m_ovp, m_ovp.tnTableOfContents, true);
    SetBranchExpanded(m_ovp, m_ovp.tnTemplates, true);
    UpdateProjectControls(false);
    syncExpansion();
    SelectNodes(m_ovp, {m_ovp.tnTableOfContents});
    UpdateCaption();
    onCurrentChanged();
    return true;
}

} // namespace Orivel
