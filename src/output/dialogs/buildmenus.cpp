#include "output/dialogs/buildmenus.h"

#include "output/dialogs/buildrunner.h"
#include "output/dialogs/outputwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace Orivel {

namespace {

const char *const kindTexts[] = {QT_TRANSLATE_NOOP("Orivel::BuildMenus", "CHM 文档"),
                                 QT_TRANSLATE_NOOP("Orivel::BuildMenus", "Web 文档"),
                                 QT_TRANSLATE_NOOP("Orivel::BuildMenus", "Word 文档"),
                                 QT_TRANSLATE_NOOP("Orivel::BuildMenus", "PDF 文档"),
                                 QT_TRANSLATE_NOOP("Orivel::BuildMenus", "单文件 HTML")};

const char *const folderTexts[] = {QT_TRANSLATE_NOOP("Orivel::BuildMenus", "HTML 帮助文件夹"),
                                   QT_TRANSLATE_NOOP("Orivel::BuildMenus", "Web 帮助文件夹"),
                                   QT_TRANSLATE_NOOP("Orivel::BuildMenus", "Word 文档文件夹"),
                                   QT_TRANSLATE_NOOP("Orivel::BuildMenus", "PDF 文件夹"),
                                   QT_TRANSLATE_NOOP("Orivel::BuildMenus", "单文件 HTML 文件夹")};

QString text(const char *source)
{
    return QCoreApplication::translate("Orivel::BuildMenus", source);
}

QAction *addAction(QMainWindow &window, const QString &name, const QString &caption,
                   const std::function<void()> &run)
{
    auto *action = new QAction(caption, &window);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, &window, run);
    return action;
}

} // namespace

TfrmOutput &OutputWindowOf(QMainWindow &window)
{
    auto *output = window.findChild<TfrmOutput *>(QString(), Qt::FindDirectChildrenOnly);
    return output ? *output : *new TfrmOutput(&window);
}

QList<QAction *> InstallBuildCommands(QMainWindow &window, TOvp &project,
                                      const std::function<bool(const QString &question)> &askYesNo,
                                      const std::function<bool()> &beforeBuild)
{
    const auto build = [&window, &project, beforeBuild](int tag) {
        if (beforeBuild && !beforeBuild())
            return;
        RunBuildCommand(&window, project, tag, QCoreApplication::applicationDirPath(), OutputWindowOf(window));
    };
    QList<QAction *> actions;

    QMenu *buildMenu = window.menuBar()->addMenu(text(QT_TRANSLATE_NOOP("Orivel::BuildMenus", "编译")));
    buildMenu->setObjectName(QStringLiteral("mnuBuild"));
    QAction *buildProject = addAction(window, QStringLiteral("actBuildProject"),
                                      text(QT_TRANSLATE_NOOP("Orivel::BuildMenus", "构建项目")),
                                      [build] { build(0); });
    buildProject->setShortcut(Qt::Key_F9);
    buildMenu->addAction(buildProject);
    buildMenu->addSeparator();
    actions << buildProject;
    QList<QAction *> kindButtons;
    for (int tag = 1; tag <= 5; ++tag) {
        const QString caption = text(kindTexts[tag - 1]);
        QAction *entry = addAction(window, QStringLiteral("actBuild%1").arg(tag), caption + QStringLiteral("..."),
                                   [build, tag] { build(tag); });
        buildMenu->addAction(entry);
        kindButtons << addAction(window, QStringLiteral("actBuildButton%1").arg(tag), caption,
                                 [build, tag] { build(tag); });
        actions << entry << kindButtons.last();
    }

    QMenu *viewMenu = window.menuBar()->addMenu(text(QT_TRANSLATE_NOOP("Orivel::BuildMenus", "查看")));
    viewMenu->setObjectName(QStringLiteral("mnuView"));
    for (int tag : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) {
        if (tag == 11)
            viewMenu->addSeparator();
        const QString caption = text(tag < 10 ? kindTexts[tag - 1] : folderTexts[tag - 11]);
        QAction *entry = addAction(window, QStringLiteral("actView%1").arg(tag), caption, [&project, tag, askYesNo, build] {
            ViewOutputFile(project, tag, askYesNo, build);
        });
        viewMenu->addAction(entry);
        actions << entry;
    }

    QToolBar *toolBar = window.addToolBar(text(QT_TRANSLATE_NOOP("Orivel::BuildMenus", "构建")));
    toolBar->setObjectName(QStringLiteral("tbBuild"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *buildButton = addAction(window, QStringLiteral("actBuildButton0"),
                                     text(QT_TRANSLATE_NOOP("Orivel::BuildMenus", "构建")), [build] { build(0); });
    toolBar->addAction(buildButton);
    if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(buildButton))) {
        button->setMenu(buildMenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    toolBar->addActions(kindButtons);
    actions << buildButton;
    return actions;
}

} // namespace Orivel
