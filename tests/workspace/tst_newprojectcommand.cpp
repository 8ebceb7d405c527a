// The main window's side of a new project: the window shows it ready to edit.
#include "project/projecttestsupport.h"
#include "workspace/mainwindow/mainwindow.h"
#include "workspace/newproject/newproject.h"
#include "workspace/tree/treeselection.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Orivel;

TEST(NewProjectCommand, WindowShowsTheNewProjectWithItsContentsOpen)
{
    static int argc = 1;
    static char name[] = "newproject_tests";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    QTemporaryDir temp;
    TfrmMain window;
    QStringList errors;
    window.ShowError = [&](const QString &message) { errors.append(message); };

    // The templates come from the assets laid beside the test program.
    ASSERT_TRUE(window.CreateProject({0, QStringLiteral("Help"), temp.filePath(QStringLiteral("P"))}));
    EXPECT_TRUE(errors.isEmpty());
    TOvp &ovp = window.Ovp();
    EXPECT_FALSE(ovp.IsClosed);
    EXPECT_TRUE(ovp.IsNew);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - unnamed.ovp")));
    EXPECT_TRUE(window.findChild<QAction *>(QStringLiteral("actSave"))->isEnabled());
    EXPECT_EQ(TreeShape(ovp.tnTemplates), QStringLiteral("Fixed Top,MSN Style"));
    EXPECT_EQ(CurrentNode(ovp), ovp.tnTableOfContents);
    const QModelIndex folder = ovp.TreeView().indexOf(ovp.tnTableOfContents->child(1));
    EXPECT_TRUE(window.TopicTree()->isExpanded(folder));
}
