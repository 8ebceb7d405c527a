// The main window over the offscreen platform: opening, tree commands,
// closing questions, the caption, the remembered state and recent projects.

#include "editor/control/webengineenvironment.h"
#include "workspace/dialogs/addtopicdialog.h"
#include "workspace/mainwindow/mainwindow.h"
#include "workspace/mainwindow/pagepane.h"
#include "workspace/mainwindow/projectcheckdock.h"
#include "workspace/dialogs/projectfinddialog.h"
#include "workspace/page/pageviews.h"
#include "text/fileoperations.h"
#include "workspace/mainwindow/recentprojects.h"
#include "workspace/mainwindow/startdialog.h"
#include "text/pathforms.h"
#include "text/specialfolders.h"
#include "workspace/mainwindow/topicbar.h"
#include "workspace/mainwindow/topictreedelegate.h"
#include "workspace/mainwindow/topictreeview.h"
#include "workspace/mainwindow/windowstate.h"
#include "text/programtexts.h"
#include "workspace/tree/topicadding.h"
#include "workspace/tree/treeselection.h"

#include "windowtestapplication.h"

#include <gtest/gtest.h>

#include <iostream>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QSettings>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>

using namespace Orivel;

namespace {

QString sampleProject()
{
    return QStringLiteral(ORIVEL_SAMPLE_FOLDER "/sample.ovp");
}

QString caption()
{
    return ProductName() + QLatin1Char(' ') + VersionText();
}

// A fresh settings store per test, and a window whose questions are answered
// by the test.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        window.AskYesNoCancel = [this](const QString &question) {
            questions.append(question);
            return answer;
        };
        window.AskYesNo = [](const QString &) { return true; };
        window.ShowError = [this](const QString &message) { errors.append(message); };
        // The add-topic dialog is confirmed as preset unless a test fills it.
        window.RunAddTopicDialog = [this](TfrmAddNewTopic &dialog) {
            return fillAddDialog ? fillAddDialog(dialog) : true;
        };
    }

    // The sample project copied, so that saving leaves the source alone.
    QString sampleCopy()
    {
        const QString target = folder.filePath(QStringLiteral("sample.ovp"));
        QFile::copy(sampleProject(), target);
        return target;
    }

    QAction *action(const char *name)
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }

    int topicCount()
    {
        int count = 0;
        window.Ovp().TreeView().forEachNode([&](TopicNode *node, int) {
            if (!node->data.isSectionRoot())
                ++count;
        });
        return count;
    }

    QTemporaryDir folder;
    TfrmMain window;
    QStringList questions;
    QStringList errors;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    std::function<bool(TfrmAddNewTopic &)> fillAddDialog;
};

TEST_F(MainWindowTest, OpensTheSampleAndShowsEveryTopic)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), caption());
    EXPECT_FALSE(action("actSave")->isEnabled());
    EXPECT_FALSE(action("actMoveUp")->isEnabled());
    EXPECT_FALSE(action("actProjectSettings")->isEnabled());
    EXPECT_FALSE(action("actSettingsButton")->isEnabled());
    EXPECT_FALSE(window.Fields()->isEnabled()); // no project: the topic fields are greyed

    ASSERT_TRUE(window.OpenProjectFile(sampleProject()));
    EXPECT_TRUE(window.Fields()->isEnabled());
    EXPECT_TRUE(action("actProjectSettings")->isEnabled());
    EXPECT_TRUE(action("actSettingsButton")->isEnabled());
    // The settings entry follows the import of another project's contents.
    const QList<QAction *> fileMenu = action("actImportToc")->associatedObjects().size() > 0
        ? qobject_cast<QMenu *>(action("actImportToc")->associatedObjects().value(0))->actions()
        : QList<QAction *>();
    EXPECT_EQ(fileMenu.value(fileMenu.indexOf(action("actImportToc")) + 1), action("actProjectSettings"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(window.windowTitle(), caption() + QStringLiteral(" - sample.ovp"));
    EXPECT_FALSE(window.Ovp().ProjectChanged);
    EXPECT_TRUE(action("actSave")->isEnabled());
    EXPECT_GT(topicCount(), 10);

    action("actExpandAll")->trigger();
    QTreeView *tree = window.TopicTree();
    EXPECT_EQ(tree->model(), &window.Ovp().TreeView());
    EXPECT_EQ(tree->selectionModel(), &window.Ovp().Selection());
    int shown = 0;
    window.Ovp().TreeView().forEachNode([&](TopicNode *node, int) {
        const QModelIndex index = window.Ovp().TreeView().indexOf(node);
        EXPECT_FALSE(tree->visualRect(index).isEmpty()) << node->caption.toStdString();
        ++shown;
    });
    EXPECT_EQ(shown, topicCount() + 3);
}

TEST_F(MainWindowTest, CurrentTopicFillsTheTopicBar)
{
    ASSERT_TRUE(window.OpenProjectFile(sampleProject()));
    TopicNode *first = window.Ovp().tnTableOfContents->child(0);
    SelectNodes(window.Ovp(), {first});
    EXPECT_EQ(window.Fields()->TitleEdit()->text(), first->caption);
    EXPECT_EQ(window.Fields()->UrlEdit()->text(), first->data.Url);
    EXPECT_TRUE(window.Fields()->TitleEdit()->isEnabled());
}

TEST_F(MainWindowTest, ImportingAnotherProjectsContentsAppendsItsTopics)
{
    ASSERT_TRUE(window.OpenProjectFile(sampleCopy()));
    TopicNode *toc = window.Ovp().tnTableOfContents;
    const int before = toc->childCount();
    window.ChooseTocProject = [] { return QString(); };
    EXPECT_FALSE(window.ImportToc()); // cancelled
    EXPECT_FALSE(window.Ovp().ProjectChanged);

    window.ChooseTocProject = [] { return sampleProject(); };
    ASSERT_TRUE(action("actImportToc")->isEnabled());
    action("actImportToc")->trigger();
    EXPECT_EQ(toc->childCount(), 2 * before);
    EXPECT_EQ(toc->child(before)->caption, toc->child(0)->caption);
    EXPECT_TRUE(window.Ovp().ProjectChanged);

    window.ChooseTocProject = [] { return QStringLiteral("/nonexistent/other.ovp"); };
    EXPECT_FALSE(window.ImportToc());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("/nonexistent/other.ovp")));
}

TEST_F(MainWindowTest, TreeCommandsChangeTheModelAndMarkTheProject)
{
    ASSERT_TRUE(window.OpenProjectFile(sampleProject()));
    TopicNode *toc = window.Ovp().tnTableOfContents;
    ASSERT_GE(toc->childCount(), 2);
    TopicNode *first = toc->child(0);
    SelectNodes(window.Ovp(), {first});
    ASSERT_TRUE(action("actMoveDown")->isEnabled());
    action("actMoveDown")->trigger();
    EXPECT_EQ(toc->child(1), first);
    EXPECT_TRUE(window.Ovp().ProjectChanged);

    const int before = topicCount();
    action("actAddAfter")->trigger();
    EXPECT_EQ(topicCount(), before + 1);
    action("actDelete")->trigger();
    EXPECT_EQ(topicCount(), before);

    // Section roots never move: the selection commands are off for them.
    SelectNodes(window.Ovp(), {toc});
    EXPECT_FALSE(action("actMoveUp")->isEnabled());
    EXPECT_TRUE(action("actAddEnd")->isEnabled());
}

QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral("(off)")));
    }
    delete menu;
    return texts;
}

TEST_F(MainWindowTest, ContextMenuItemsFollowTheNodeKind)
{
    ASSERT_TRUE(window.OpenProjectFile(sampleProject()));
    TOvp &ovp = window.Ovp();
    SelectNodes(ovp, {ovp.tnTableOfContents->child(0)});
    EXPECT_EQ(menuTexts(window.CreateContextMenu()),
              QStringList({QStringLiteral("添加之前"), QStringLiteral("添加之后"),
                           QStringLiteral("添加子"), QStringLiteral("添加结束"),
                           QStringLiteral("删除"), QStringLiteral("更改标题"),
                           QStringLiteral("设置为默认主题"),
                           QStringLiteral("扩展"), QStringLiteral("关闭"), QStringLiteral("排序"),
                           QStringLiteral("浏览项目文件夹")}));
    SelectNodes(ovp, {ovp.tnTemplates});
    EXPECT_EQ(menuTexts(window.CreateContextMenu()),
              QStringList({QStringLiteral("添加模板..."), QStringLiteral("删除(off)"),
                           QStringLiteral("更改标题(off)"), QStringLiteral("不使用任何模板"),
                           QStringLiteral("扩展"),
                           QStringLiteral("关闭"), QStringLiteral("排序"), QStringLiteral("浏览项目文件夹")}));
}

TEST_F(MainWindowTest, RenamingInPlaceChangesTheTitleButNeverARoot)
{
    window.show();
    ASSERT_TRUE(window.OpenProjectFile(sampleProject()));
    TOvp &ovp = window.Ovp();
    TopicNode *first = ovp.tnTableOfContents->child(0);
    SelectNodes(ovp, {first});
    window.findChild<QAction *>(QStringLiteral("actRename"))->trigger();
    auto *editor = window.TopicTree()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Hello"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits and closes its editor through queued calls.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(first->caption, QStringLiteral("Hello"));
    EXPECT_EQ(window.Fields()->TitleEdit()->text(), QStringLiteral("Hello"));
    EXPECT_TRUE(ovp.ProjectChanged);

    SelectNodes(ovp, {ovp.tnTableOfContents});
    window.TopicTree()->edit(ovp.TreeView().indexOf(ovp.tnTableOfContents));
    EXPECT_EQ(window.TopicTree()->viewport()->findChild<QLineEdit *>(), nullptr);
}

TEST_F(MainWindowTest, TemplateHintsNameTheOutputsTheyServe)
{
    ASSERT_TRUE(window.OpenProjectFile(sampleProject()));
    TOvp &ovp = window.Ovp();
    ASSERT_GE(ovp.tnTemplates->childCount(), 1);
    for (int row = 0; row < ovp.tnTemplates->childCount(); ++row) {
        TopicNode *node = ovp.tnTemplates->child(row);
        const bool html = node->data.Url.compare(ovp.HtmlHelpTemplate, Qt::CaseInsensitive) == 0;
        const bool web = node->data.Url.compare(ovp.WebHelpTemplate, Qt::CaseInsensitive) == 0;
        const QString expected = html && web ? QStringLiteral("For HTML Help and Web Help")
            : html                          ? QStringLiteral("For HTML Help")
            : web                           ? QStringLiteral("For Web Help")
                                            : QString();
        EXPECT_EQ(TopicTreeDelegate::TemplateHint(ovp.TreeView().indexOf(node)), expected);
    }
    // A template used by neither output has no hint.
    ovp.HtmlHelpTemplate = ovp.WebHelpTemplate = QStringLiteral("elsewhere.htm");
    ovp.SetIcon();
    EXPECT_EQ(TopicTreeDelegate::TemplateHint(ovp.TreeView().indexOf(ovp.tnTemplates->child(0))),
              QString());
}

TEST(DropZoneTest, ZonesOfARow)
{
    TOvp ovp;
    TopicNode *topic = AddTopicNode(ovp, ovp.tnTableOfContents, QStringLiteral("A"), QString(), 0,
                                    TLeftTreeData::NoPage, InsertMode::End, false);
    const struct
    {
        int offset;
        int height;
        DropZone zone;
    } cases[] = {{0, 16, DropZone::Before},  {3, 16, DropZone::Before}, {4, 16, DropZone::AsChild},
                 {10, 16, DropZone::AsChild}, {11, 16, DropZone::After}, {15, 16, DropZone::After},
                 {7, 32, DropZone::Before},  {8, 32, DropZone::AsChild}, {22, 32, DropZone::After}};
    for (const auto &c : cases)
        EXPECT_EQ(DropZoneAt(c.offset, c.height, topic), c.zone) << c.offset << '/' << c.height;
    // A section root takes drops only as a child.
    EXPECT_EQ(DropZoneAt(0, 16, ovp.tnTableOfContents), DropZone::AsChild);
}

TEST(TopicTreeView, DraggingNearAnEdgeScrollsTowardsIt)
{
    const QSize client(200, 300);
    const ScrollEnds middle;
    struct Case {
        QPoint position;
        ScrollEnds ends;
        DragScroll scroll;
    } cases[] = {
        {{100, 150}, middle, DragScroll::None},
        {{100, 261}, middle, DragScroll::Down},
        {{100, 260}, middle, DragScroll::None},
        {{100, 23}, middle, DragScroll::Up},
        {{100, 24}, middle, DragScroll::None},
        {{10, 150}, middle, DragScroll::Left},
        {{177, 150}, middle, DragScroll::Right},
        {{100, 290}, {false, true, false, false}, DragScroll::None}, // at the bottom already
        {{10, 10}, {true, false, false, false}, DragScroll::Left},   // top reached: sideways
    };
    for (const Case &c : cases)
        EXPECT_EQ(DragScrollAt(c.position, client, c.ends), c.scroll)
            << c.position.x() << ',' << c.position.y();
}

TEST_F(MainWindowTest, DroppingMovesTheSelectionIntoTheZone)
{
    window.show();
    ASSERT_TRUE(window.OpenProjectFile(sampleProject()));
    TOvp &ovp = window.Ovp();
    QTreeView *tree = window.TopicTree();
    TopicNode *toc = ovp.tnTableOfContents;
    TopicNode *moving = toc->child(0);
    TopicNode *target = toc->child(2);
    SelectNodes(ovp, {moving});
    const QRect row = tree->visualRect(ovp.TreeView().indexOf(target));

    const auto drop = [&](QPoint at) {
        QMimeData mime;
        mime.setData(TopicTreeView::DragFormat(), QByteArray());
        // Drops reach only the widget that took the drag's entry.
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        QDropEvent dropped(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &dropped);
        return dropped.isAccepted();
    };
    // The bottom of the target's row: directly after it.
    ASSERT_TRUE(drop(QPoint(row.center().x(), row.bottom())));
    EXPECT_EQ(moving->parent(), toc);
    EXPECT_EQ(moving->row(), target->row() + 1);
    EXPECT_TRUE(ovp.ProjectChanged);

    // The middle of a row: as its last child; the parent opens.
    const QRect middle = tree->visualRect(ovp.TreeView().indexOf(target));
    ASSERT_TRUE(drop(middle.center()));
    EXPECT_EQ(moving->parent(), target);
    EXPECT_EQ(moving->row(), target->childCount() - 1);
    EXPECT_TRUE(target->expanded);
    EXPECT_TRUE(tree->isExpanded(ovp.TreeView().indexOf(target)));

    // A drop is a step of the tree's undo: back after the target, closed again.
    action("actTreeUndo")->trigger();
    EXPECT_EQ(moving->parent(), toc);
    EXPECT_EQ(moving->row(), target->row() + 1);
    EXPECT_FALSE(tree->isExpanded(ovp.TreeView().indexOf(target)));
    action("actTreeRedo")->trigger();
    EXPECT_EQ(moving->parent(), target);

    // Onto a selected node: refused.
    SelectNodes(ovp, {target});
    EXPECT_FALSE(drop(tree->visualRect(ovp.TreeView().indexOf(target)).center()));
}

TEST(StartDialogTest, EntriesAreTheRecentProjectsOrElseTheSample)
{
    QTemporaryDir documents;
    QTemporaryDir program;
    const QStringList recent = {QStringLiteral("/a/one.ovp"), QStringLiteral("/b/two.ovp")};
    EXPECT_EQ(StartDialogEntries(recent, documents.path(), program.path()), recent);
    EXPECT_EQ(StartDialogEntries({}, documents.path(), program.path()),
              QStringList{QDir(program.path()).filePath(QStringLiteral("sample/sample.ovp"))});
    const QString inDocuments =
        documents.filePath(QStringLiteral("Orivel Projects/Sample Project/sample.ovp"));
    QDir().mkpath(QFileInfo(inDocuments).path());
    QFile(inDocuments).open(QIODevice::WriteOnly);
    EXPECT_EQ(StartDialogEntries({}, documents.path(), program.path()), QStringList{inDocuments});
    // The documents folder is shown by its placeholder.
    const QString mine = QDir(GetSpecialFolderPath(CSIDL_PERSONAL)).filePath(QStringLiteral("p.ovp"));
    EXPECT_TRUE(StartDialogEntries({mine}, documents.path(), program.path())
                    .first()
                    .startsWith(QStringLiteral("<My Documents>")));
}

TEST(StartDialogTest, ChoicesEnableTheirListsAndTheListConfirms)
{
    const QString mine = QDir(GetSpecialFolderPath(CSIDL_PERSONAL)).filePath(QStringLiteral("p.ovp"));
    TfrmSelectWhenStart dialog({CollapseMyDocuments(QDir::toNativeSeparators(mine)),
                                QStringLiteral("/x/y.ovp")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("项目"));
    auto *kinds = dialog.findChild<QComboBox *>(QStringLiteral("cbNewKind"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lbRecent"));
    EXPECT_EQ(dialog.SelectedChoice(), TfrmSelectWhenStart::Choice::RecentProject);
    EXPECT_FALSE(kinds->isEnabled());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(dialog.SelectedFile(), mine);

    dialog.findChild<QRadioButton *>(QStringLiteral("rbNew"))->setChecked(true);
    EXPECT_TRUE(kinds->isEnabled());
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(dialog.NewKind(), 0);

    dialog.findChild<QRadioButton *>(QStringLiteral("rbRecent"))->setChecked(true);
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(MainWindowTest, TheStartDialogOpensTheChosenProject)
{
    TfrmSelectWhenStart dialog({QDir::toNativeSeparators(sampleProject())});
    EXPECT_TRUE(window.ApplyStartChoice(dialog));
    EXPECT_EQ(window.windowTitle(), caption() + QStringLiteral(" - sample.ovp"));
}

TEST_F(MainWindowTest, ClosingAChangedProjectAsks)
{
    const QString file = sampleCopy();
    ASSERT_TRUE(window.OpenProjectFile(file));
    SelectNodes(window.Ovp(), {window.Ovp().tnTableOfContents->child(0)});
    action("actMoveDown")->trigger();

    answer = QMessageBox::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_EQ(questions, QStringList{QStringLiteral("项目已更改.\n您要保存更改吗?")});
    EXPECT_FALSE(window.Ovp().IsClosed);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Width"))) << "state written on a refused close";

    const QString moved = window.Ovp().tnTableOfContents->child(1)->caption;
    answer = QMessageBox::Yes;
    EXPECT_TRUE(window.CloseProject());
    EXPECT_TRUE(window.Ovp().IsClosed);
    EXPECT_EQ(window.windowTitle(), caption());
    EXPECT_EQ(LoadRecentProjects(QSettings()), QStringList{file});
    auto *recent = window.findChild<QMenu *>(QStringLiteral("mnuRecent"));
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_TRUE(recent->actions().at(0)->text().endsWith(QDir::toNativeSeparators(file).section(u'/', -1)));

    // The answer Yes saved the change.
    ASSERT_TRUE(window.OpenProjectFile(file));
    EXPECT_EQ(window.Ovp().tnTableOfContents->child(1)->caption, moved);
}

TEST_F(MainWindowTest, AnsweringNoDropsTheChange)
{
    const QString file = sampleCopy();
    ASSERT_TRUE(window.OpenProjectFile(file));
    const QString first = window.Ovp().tnTableOfContents->child(0)->caption;
    SelectNodes(window.Ovp(), {window.Ovp().tnTableOfContents->child(0)});
    action("actMoveDown")->trigger();
    answer = QMessageBox::No;
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QSettings().contains(QStringLiteral("Width")));
    ASSERT_TRUE(window.OpenProjectFile(file));
    EXPECT_EQ(window.Ovp().tnTableOfContents->child(0)->caption, first);
}

TEST_F(MainWindowTest, AnUnreadableProjectLeavesTheWindowWithoutProject)
{
    const QString missing = folder.filePath(QStringLiteral("gone.ovp"));
    EXPECT_FALSE(window.OpenProjectFile(missing));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().endsWith(QStringLiteral(" doesn't exist!")));
    EXPECT_TRUE(window.Ovp().IsClosed);
    EXPECT_EQ(window.windowTitle(), caption());
    EXPECT_FALSE(action("actSave")->isEnabled());
    // Still usable: a good project opens afterwards.
    EXPECT_TRUE(window.OpenProjectFile(sampleProject()));
}

TEST_F(MainWindowTest, SaveAsWritesTheNewFileAndKeepsTheOldNameOnFailure)
{
    ASSERT_TRUE(window.OpenProjectFile(sampleCopy()));
    QString preset;
    const QString target = folder.filePath(QStringLiteral("other"));
    window.ChooseSaveFile = [&](const QString &offered) {
        preset = offered;
        return target;
    };
    EXPECT_TRUE(window.SaveProjectAs());
    EXPECT_EQ(QFileInfo(preset).fileName(), QStringLiteral("copy of sample.ovp"));
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral(".ovp")));
    EXPECT_EQ(window.windowTitle(), caption() + QStringLiteral(" - other.ovp"));

    window.ChooseSaveFile = [&](const QString &) {
        return folder.filePath(QStringLiteral("no/such/folder/x.ovp"));
    };
    EXPECT_FALSE(window.SaveProjectAs());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(QFileInfo(window.Ovp().ProjectFilename).fileName(), QStringLiteral("other.ovp"));
}

// The save dialog saw "victim" only; the file written is victim.ovp, so the
// window asks about that one.
TEST_F(MainWindowTest, SaveAsAsksBeforeReplacingTheSuffixedFileAndRemembersTheProject)
{
    ASSERT_TRUE(window.OpenProjectFile(sampleCopy()));
    const QString victim = folder.filePath(QStringLiteral("victim.ovp"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    window.ChooseSaveFile = [&](const QString &) { return folder.filePath(QStringLiteral("victim")); };
    QStringList asked;
    bool replace = false;
    window.AskYesNo = [&](const QString &question) {
        asked << question;
        return replace;
    };
    EXPECT_FALSE(window.SaveProjectAs());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QDir::toNativeSeparators(victim)));
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    kept.close();

    replace = true;
    EXPECT_TRUE(window.SaveProjectAs());
    EXPECT_EQ(window.Ovp().ProjectFilename, victim);
    EXPECT_GT(QFileInfo(victim).size(), 100);
    EXPECT_EQ(LoadRecentProjects(QSettings()).value(0), victim);
}

TEST_F(MainWindowTest, AMissingRecentProjectKeepsTheOpenOne)
{
    ASSERT_TRUE(window.OpenProjectFile(sampleCopy()));
    SelectNodes(window.Ovp(), {window.Ovp().tnTableOfContents->child(0)});
    action("actMoveDown")->trigger();
    EXPECT_FALSE(window.OpenProjectFile(folder.filePath(QStringLiteral("gone.ovp"))));
    EXPECT_TRUE(questions.isEmpty()) << "nothing is closed for a file that is not there";
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().endsWith(QStringLiteral(" doesn't exist!")));
    EXPECT_FALSE(window.Ovp().IsClosed);
    EXPECT_TRUE(window.Ovp().ProjectChanged);
}

TEST_F(MainWindowTest, BrowseShowsTheProjectFolderInTheFileManager)
{
    QList<QUrl> shown;
    window.OpenFolder = [&](const QUrl &url) {
        shown << url;
        return true;
    };
    EXPECT_FALSE(action("actBrowseFolder")->isEnabled());
    ASSERT_TRUE(window.OpenProjectFile(sampleCopy()));
    EXPECT_TRUE(action("actBrowseFolder")->isEnabled());
    EXPECT_EQ(action("actBrowseFolder")->iconText(), QStringLiteral("浏览"));
    action("actBrowseFolderItem")->trigger();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(QDir(shown.first().toLocalFile()), QDir(folder.path()));

    window.Ovp().RootDir = folder.filePath(QStringLiteral("gone/"));
    EXPECT_FALSE(window.BrowseProjectFolder());
    EXPECT_EQ(shown.size(), 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("gone")));
}

// A project of 100 headings with 19 topics each, saved into folder.
QString largeProject(const QTemporaryDir &folder)
{
    TOvp ovp;
    for (int h = 0; h < 100; ++h) {
        TopicNode *heading = AddTopicNode(ovp, ovp.tnTableOfContents, QStringLiteral("Heading %1").arg(h),
                                          QString(), 0, TLeftTreeData::NoPage, InsertMode::End, false);
        for (int t = 0; t < 19; ++t)
            AddTopicNode(ovp, heading, QStringLiteral("Topic %1.%2").arg(h).arg(t),
                         QStringLiteral("p%1_%2.htm").arg(h).arg(t), 0, TLeftTreeData::NewPage,
                         InsertMode::End, true);
    }
    ovp.SetIcon();
    const QString file = folder.filePath(QStringLiteral("large.ovp"));
    EXPECT_TRUE(ovp.SaveToIni(file).ok());
    return file;
}

// Prints how long the window takes on a 2,000-topic project; the figures are
// for reading, not for passing or failing.
TEST_F(MainWindowTest, LargeProjectOpensWholeAndTakesBlockMoves)
{
    const QString file = largeProject(folder);
    QElapsedTimer timer;
    timer.start();
    window.show();
    ASSERT_TRUE(window.OpenProjectFile(file));
    QApplication::processEvents();
    const qint64 openMs = timer.restart();
    EXPECT_EQ(topicCount(), 2000);

    action("actExpandAll")->trigger();
    QApplication::processEvents();
    const qint64 expandMs = timer.restart();

    TOvp &ovp = window.Ovp();
    QList<TopicNode *> block;
    for (int h = 10; h < 60; ++h)
        block.append(ovp.tnTableOfContents->child(h));
    SelectNodes(ovp, block);
    action("actMoveUp")->trigger();
    action("actMoveRight")->trigger();
    QApplication::processEvents();
    const qint64 moveMs = timer.restart();
    EXPECT_EQ(topicCount(), 2000);
    EXPECT_EQ(ovp.tnTableOfContents->child(8)->childCount(), 19 + 50);

    std::cout << "[ timing ] 2000 topics: open " << openMs << " ms, expand all " << expandMs
              << " ms, move 50 headings up and right " << moveMs << " ms" << std::endl;
}

TEST_F(MainWindowTest, ScreenshotWithTheSample)
{
    QSettings settings;
    SaveWindowState(settings, {60, 40, 720, 1100, 300, false, true, false});
    TfrmMain shot;
    shot.show();
    ASSERT_TRUE(shot.OpenProjectFile(sampleProject()));
    SelectNodes(shot.Ovp(), {shot.Ovp().tnTableOfContents->child(0)});
    QApplication::processEvents();
    EXPECT_EQ(shot.NavWidth(), 300);
    EXPECT_TRUE(shot.grab().save(QStringLiteral("/tmp/mainwindow.png")));

    TfrmSelectWhenStart start(shot.StartEntries(), &shot);
    start.show();
    EXPECT_TRUE(start.grab().save(QStringLiteral("/tmp/startdialog.png")));
}

struct StateCase
{
    const char *name;
    QList<std::pair<const char *, int>> stored;
    WindowState expected;
};

TEST(WindowStateTest, ReadRules)
{
    const QList<std::pair<const char *, int>> all = {{"Left", 100}, {"Top", 80},
        {"Height", 800}, {"Width", 1000}, {"NavWidth", 250}, {"Maximized", 0}};
    const auto with = [&](const char *key, int value) {
        auto values = all;
        for (auto &entry : values)
            if (!qstrcmp(entry.first, key))
                entry.second = value;
        return values;
    };
    auto without = all;
    without.removeLast();
    const StateCase cases[] = {
        {"as stored", all, {100, 80, 800, 1000, 250, false, true, false}},
        {"negative left", with("Left", -50), {0, 80, 800, 1000, 250, false, true, false}},
        {"left beyond screen", with("Left", 1500), {1002, 80, 800, 1000, 250, false, true, false}},
        {"top beyond screen", with("Top", 900), {100, 380, 800, 1000, 250, false, true, false}},
        {"narrow", with("Width", 917), {100, 80, 800, 918, 250, false, true, false}},
        {"low", with("Height", 699), {100, 80, 700, 1000, 250, false, true, false}},
        {"maximised", with("Maximized", 1), {100, 80, 800, 1000, 250, true, true, false}},
        {"one value missing", without, {50, 50, 650, 900, 270, true, true, false}},
    };
    for (const StateCase &c : cases) {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        for (const auto &[key, value] : c.stored)
            settings.setValue(QLatin1String(key), value);
        EXPECT_EQ(LoadWindowState(settings, QSize(1920, 1080)), c.expected) << c.name;
    }
}

TEST(WindowStateTest, SavedStateReadsBack)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    const WindowState state{120, 90, 760, 1200, 0, true, false, true};
    SaveWindowState(settings, state);
    WindowState expected = state;
    expected.navWidth = 1; // a collapsed panel is stored as 1
    EXPECT_EQ(LoadWindowState(settings, QSize(1920, 1080)), expected);
}

TEST(RecentProjectsTest, WithoutRecentProjectsTheMenuOffersTheSample)
{
    QSettings().clear();
    TfrmMain window;
    auto *recent = window.findChild<QMenu *>(QStringLiteral("mnuRecent"));
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_TRUE(recent->actions().at(0)->text().endsWith(QStringLiteral("sample.ovp")));
    EXPECT_TRUE(recent->isEnabled());
}

TEST(RecentProjectsTest, NewestFirstWithoutCaseDuplicatesAtMostTen)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    QStringList files;
    for (int i = 0; i < 12; ++i) {
        files.append(dir.filePath(QStringLiteral("p%1.ovp").arg(i)));
        QFile file(files.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const QString &file : files)
        AddRecentProject(settings, file);
    AddRecentProject(settings, files.at(5).toUpper());
    const QStringList recent = LoadRecentProjects(settings);
    // The upper-case name is not on disk, so it is stored but not shown.
    EXPECT_EQ(settings.value(QStringLiteral("RecentFilesCount")).toInt(), 10);
    EXPECT_EQ(settings.value(QStringLiteral("RecentFile1")).toString(), files.at(5).toUpper());
    ASSERT_EQ(recent.size(), 9);
    EXPECT_EQ(recent.first(), files.at(11));
    EXPECT_FALSE(recent.contains(files.at(5)));

    QFile::remove(files.at(11));
    EXPECT_EQ(LoadRecentProjects(settings).first(), files.at(10));
}

} // namespace

// "检查项目..." lists the findings in a dock; activating one selects its
// topic and shows the page's source at the finding's line.
TEST_F(MainWindowTest, ProjectCheckFindingOpensThePageSourceAtItsLine)
{
    const QString copy = folder.filePath(QStringLiteral("sample"));
    ASSERT_TRUE(CopyFolderTree(QStringLiteral(ORIVEL_SAMPLE_FOLDER), copy));
    QFile page(copy + QStringLiteral("/welcome.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QByteArray text = page.readAll();
    page.close();
    const qsizetype at = text.indexOf("href=\"installing.htm\"");
    ASSERT_GE(at, 0);
    const int line = int(text.left(at).count('\n')) + 1;
    text.replace("href=\"installing.htm\"", "href=\"instaling.htm\"");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write(text);
    page.close();
    ASSERT_TRUE(window.OpenProjectFile(copy + QStringLiteral("/sample.ovp")));

    QAction *check = action("actCheckProject");
    ASSERT_NE(check, nullptr);
    const QList<QAction *> entries = action("actProjectSettings")->associatedObjects().isEmpty()
                                         ? QList<QAction *>()
                                         : qobject_cast<QMenu *>(action("actProjectSettings")->associatedObjects().first())->actions();
    EXPECT_EQ(entries.value(entries.indexOf(action("actProjectSettings")) + 1), check) << "the entry follows the settings";
    check->trigger();
    auto *dock = window.findChild<ProjectCheckDock *>();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisibleTo(&window));
    QTreeWidgetItem *broken = nullptr;
    for (int i = 0; i < dock->List()->topLevelItemCount(); ++i) {
        if (dock->List()->topLevelItem(i)->text(3) == QStringLiteral("instaling.htm"))
            broken = dock->List()->topLevelItem(i);
    }
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->text(4), QStringLiteral("welcome.htm:%1").arg(line));
    EXPECT_EQ(dock->Report().count(FindingSeverity::Error), 1);

    emit dock->List()->itemActivated(broken, 0);
    const TopicNode *current = CurrentNode(window.Ovp());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->data.Url, QStringLiteral("welcome.htm"));
    EXPECT_EQ(window.Pane()->Tabs()->currentIndex(), int(PageTab::Source));
    EXPECT_EQ(window.Pane()->SourceEdit()->textCursor().blockNumber(), line - 1);
}

// "在项目中查找和替换..." lists the hits by topic and line, opens a hit's
// topic at its line, and replaces across the pages: the changed open page is
// saved first (asked), and shows the replaced text afterwards.
TEST_F(MainWindowTest, FindInProjectListsHitsOpensThemAndReplacesAcrossPages)
{
    const QString copy = folder.filePath(QStringLiteral("sample"));
    ASSERT_TRUE(CopyFolderTree(QStringLiteral(ORIVEL_SAMPLE_FOLDER), copy));
    ASSERT_TRUE(window.OpenProjectFile(copy + QStringLiteral("/sample.ovp")));
    QAction *find = action("actFindInProject");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    auto *edit = window.findChild<QMenu *>(QStringLiteral("mnuEdit"));
    ASSERT_NE(edit, nullptr);
    const QList<QAction *> entries = edit->actions();
    ASSERT_GT(entries.indexOf(find), 0);
    EXPECT_EQ(entries.at(entries.indexOf(find) - 1)->data().toInt(), 4115) << "after the page's own replace";

    find->trigger();
    auto *dialog = window.findChild<TfrmProjectFind *>();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit *>(QStringLiteral("edtFind"))->setText(QStringLiteral("keyword"));
    dialog->findChild<QCheckBox *>(QStringLiteral("chkWholeWord"))->setChecked(true);
    dialog->FindAll();
    auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("tvHits"));
    ASSERT_GT(list->topLevelItemCount(), 1);
    const qsizetype hitCount = dialog->Hits().size();
    EXPECT_EQ(list->topLevelItemCount(), hitCount);
    QTreeWidgetItem *first = list->topLevelItem(0);
    EXPECT_TRUE(first->text(2).contains(QStringLiteral("keyword"), Qt::CaseInsensitive)) << first->text(2).toStdString();
    const ProjectHit hit = dialog->Hits().first();

    emit list->itemActivated(first, 0);
    const TopicNode *current = CurrentNode(window.Ovp());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->caption, hit.Caption);
    EXPECT_EQ(window.Pane()->Tabs()->currentIndex(), int(PageTab::Source));
    EXPECT_EQ(window.Pane()->SourceEdit()->textCursor().blockNumber(), hit.Hit.Line - 1);

    // A change of the author's in the open page is saved first when asked.
    QTextCursor start(window.Pane()->SourceEdit()->document());
    start.insertText(QStringLiteral("<!-- mine -->"));
    answer = QMessageBox::Yes;
    dialog->Confirm = [](const QString &) { return true; };
    dialog->findChild<QLineEdit *>(QStringLiteral("edtReplace"))->setText(QStringLiteral("index entry"));
    dialog->ReplaceAll();
    EXPECT_EQ(questions.size(), 1);
    QFile page(hit.File);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(saved.contains(QStringLiteral("<!-- mine -->")));
    EXPECT_TRUE(saved.contains(QStringLiteral("index entry")));
    EXPECT_TRUE(window.Pane()->SourceEdit()->toPlainText().contains(QStringLiteral("index entry")));
    EXPECT_FALSE(window.Pane()->Page().IsPageDirty());
    EXPECT_TRUE(dialog->Summary().contains(QString::number(hitCount))) << dialog->Summary().toStdString();
    dialog->FindAll();
    EXPECT_EQ(dialog->Hits().size(), 0);
}

int main(int argc, char **argv)
{
    WindowTestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
