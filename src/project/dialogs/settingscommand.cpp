/*
 * Offers the project settings as two actions, a menu entry and a toolbar button, which share one
 * handler that opens the dialog on the general page. The dialog itself writes the project when
 * accepted, and only then are the tree icons refreshed. The handler holds the project by
 * reference, so the project must live as long as the actions can be triggered.
 */
#include "project/dialogs/settingscommand.h"

#include "project/dialogs/settingsdialog.h"
#include "project/ovp.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace Orivel {

namespace {

// The context must equal the one in each QT_TRANSLATE_NOOP, or the lookup just returns the source
// text.
QString text(const char *source)
{
    return QCoreApplication::translate("Orivel::SettingsCommand", source);
}

} // namespace

bool RunProjectSettings(QWidget *parent, TOvp &project, int page, const SettingsDialogRunner &runDialog)
{
    TfrmSettings dialog(project, parent);
    dialog.ShowPage(page);
    const int result = runDialog ? runDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return false;
    project.SetIcon();
    return true;
}

QList<QAction *> InstallProjectSettingsCommands(QMainWindow &window, TOvp &project)
{
    const auto run = [&window, &project] { RunProjectSettings(&window, project, GeneralPage); };
    auto *menuEntry = new QAction(text(QT_TRANSLATE_NOOP("Orivel::SettingsCommand", "项目设置...")), &window);
    menuEntry->setObjectName(QStringLiteral("actProjectSettings"));
    QObject::connect(menuEntry, &QAction::triggered, &window, run);
    auto *button = new QAction(text(QT_TRANSLATE_NOOP("Orivel::SettingsCommand", "设置")), &window);
    button->setObjectName(QStringLiteral("actSettingsButton"));
    QObject::connect(button, &QAction::triggered, &window, run);

    // The entry follows the import of another project's contents.
    const auto *import = window.findChild<QAction *>(QStringLiteral("actImportToc"));
    // Without the import action no menu is touched, though menuEntry is still made and returned.
    // If the import is the last entry, say index 2 of 3, value(3) is null and insertAction()
    // appends.
    for (QObject *owner : import ? import->associatedObjects() : QList<QObject *>()) {
        if (auto *menu = qobject_cast<QMenu *>(owner)) {
            const QList<QAction *> entries = menu->actions();
            menu->insertAction(entries.value(entries.indexOf(import) + 1), menuEntry);
        }
    }
    if (auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("tbProject")))
        toolBar->addAction(button);
    return {menuEntry, button};
}

} // namespace Orivel
