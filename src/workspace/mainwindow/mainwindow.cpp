#include "workspace/mainwindow/mainwindow.h"

#include "editor/commands/dhtmleditoperation.h"
#include "editor/control/dhtmledit.h"
#include "output/dialogs/buildmenus.h"
#include "project/dialogs/newprojectdialog.h"
#include "project/dialogs/settingscommand.h"
#include "workspace/mainwindow/projectcheckdock.h"
#include "workspace/mainwindow/projectfindcommand.h"
#include "spell/dialogs/spellcommands.h"
#include "text/pathforms.h"
#include "text/specialfolders.h"
#include "text/userprompts.h"
#include "workspace/mainwindow/pagepane.h"
#include "workspace/mainwindow/recentprojects.h"
#include "workspace/mainwindow/startdialog.h"
#include "workspace/mainwindow/topicbar.h"
#include "workspace/mainwindow/topictreedelegate.h"
#include "workspace/mainwindow/topictreeview.h"
#include "workspace/mainwindow/windowstate.h"
#include "help/contexthelp.h"
#include "text/programtexts.h"
#include "workspace/tree/addtopics.h"
#include "workspace/tree/treecommands.h"
#include "workspace/tree/treeexpansion.h"
#include "workspace/tree/treehistory.h"
#include "workspace/tree/treemoves.h"
#include "workspace/tree/treeselection.h"
#include "workspace/tree/treesorting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace Orivel {

namespace {

QString projectFilter()
{
    return QCoreApplication::translate("Orivel::TfrmMain", "Orivel Project (*.ovp)");
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent)
{
    AskYesNoCancel = [this](const QString &question) {
        return QMessageBox::question(this, tr("Confirm"), question,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    };
    AskYesNo = [this](const QString &question) {
        return QMessageBox::question(this, tr("Confirm"), question) == QMessageBox::Yes;
    };
    ShowError = [this](const QString &message) {
        QMessageBox::critical(this, ProductName(), message);
    };
    ChooseOpenFile = [this] {
        return QFileDialog::getOpenFileName(
            this, tr("打开"), QString(),
            tr("Orivel supports to open(*.ovp *.chm *.hhp);;Orivel Project (*.ovp);;"
               "Windows HTML help(*.chm);;HTML help Workshop project(*.hhp)"));
    };
    RunNewProjectWizard = [](TfrmNew &wizard) { return wizard.exec() == QDialog::Accepted; };
    ChooseSaveFile = [this](const QString &preset) {
        return QFileDialog::getSaveFileName(this, tr("项目另存为..."), preset, projectFilter());
    };
    ChooseTocProject = [this] {
        return QFileDialog::getOpenFileName(this, tr("选择 Orivel 项目文件"), m_ovp.RootDir,
                                            projectFilter());
    };
    installAddTopicDialogs();

    auto *tree = new TopicTreeView(m_ovp);
    m_tree = tree;
    m_tree->setObjectName(QStringLiteral("tvTopics"));
    m_tree->setHeaderHidden(true);
    m_tree->setModel(&m_ovp.TreeView());
    m_tree->setSelectionModel(&m_ovp.Selection());
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *delegate = new TopicTreeDelegate(m_ovp, m_tree);
    m_tree->setItemDelegate(delegate);
    installTreeHistory(tree, delegate);
    m_tree->setUniformRowHeights(true);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &TfrmMain::showContextMenu);
    connect(tree, &TopicTreeView::dropZoneShown, this, [this](const QString &name) {
        if (!name.isEmpty())
            statusBar()->showMessage(name);
        else
            statusBar()->clearMessage();
    });

    createPagePane();

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_pane);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);

    createActions();
    createMenus();
    createToolBars();
    InstallHelpCommands(*this);

    connect(&m_ovp.Selection(), &QItemSelectionModel::currentChanged, this,
            &TfrmMain::onCurrentChanged);
    connect(&m_ovp.Selection(), &QItemSelectionModel::selectionChanged, this,
            &TfrmMain::onCurrentChanged);
    connect(&m_ovp.Selection(), &QItemSelectionModel::currentChanged, this, &TfrmMain::scheduleFollow);
    connect(&m_ovp.Selection(), &QItemSelectionModel::selectionChanged, this, &TfrmMain::scheduleFollow);
    // A title renamed in place shows in the title box at once.
    connect(&m_ovp.TreeView(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                const QModelIndex current = m_ovp.Selection().currentIndex();
                if (current.isValid() && current.parent() == from.parent()
                    && current.row() >= from.row() && current.row() <= to.row())
                    onCurrentChanged();
            });
    connect(m_tree, &QTreeView::expanded, this,
            [this](const QModelIndex &index) { onViewExpanded(index, true); });
    connect(m_tree, &QTreeView::collapsed, this,
            [this](const QModelIndex &index) { onViewExpanded(index, false); });

    LoadWindowState();
    LoadRecentMenu();
    UpdateProjectControls(true);
    UpdateCaption();
}

TfrmMain::~TfrmMain()
{
    if (&CurrentUserPrompts() == m_prompts.get())
        SetUserPrompts(nullptr);
    // The views go before the project whose model, selection and page they show.
    delete m_splitter;
}

int TfrmMain::NavWidth() const
{
    return m_splitter->sizes().value(0);
}

QAction *TfrmMain::addCommand(const char *name, const QString &text,
                              const std::function<void()> &run)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, run);
    return action;
}

void TfrmMain::createActions()
{
    const auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
    addCommand("actNewBlank", tr("空白项目"), [this] { NewProject(0); })
        ->setShortcut(QKeySequence(tr("Ctrl+N")));
    addCommand("actNewFromHtml", tr("从现有的 HTML 文件"), [this] { NewProject(1); });
    addCommand("actNewFromChm", tr("从编译的 HTML 帮助(.CHM)"), [this] { NewProject(2); });
    auto *open = addCommand("actOpen", tr("打开"), [this] { OpenProject(); });
    open->setShortcut(QKeySequence(tr("Ctrl+O")));
    open->setIcon(icon(QStyle::SP_DialogOpenButton));
    auto *save = addCommand("actSave", tr("保存项目"), [this] { SaveProject(); });
    save->setShortcut(QKeySequence(tr("Ctrl+S")));
    save->setIcon(icon(QStyle::SP_DialogSaveButton));
    save->setIconText(tr("保存"));
    addCommand("actSaveAs", tr("项目另存为..."), [this] { SaveProjectAs(); });
    addCommand("actClose", tr("关闭"), [this] { CloseProject(); });
    addCommand("actImportToc", tr("从另一个项目导入 TOC..."), [this] { ImportToc(); });
    addCommand("actExit", tr("退出"), [this] { close(); });
    installProjectFolderCommands();

    addCommand("actAddBefore", tr("添加之前"), [this] { addTopic(1); });
    addCommand("actAddAfter", tr("添加之后"), [this] { addTopic(2); });
    addCommand("actAddChild", tr("添加子"), [this] { addTopic(3); });
    addCommand("actAddEnd", tr("添加结束"), [this] { addTopic(4); });
    addCommand("actDelete", tr("删除选择"), [this] { deleteSelection(); })
        ->setIcon(icon(QStyle::SP_TrashIcon));
    addCommand("actMoveUp", tr("上移选择"), [this] { runTreeCommand([this] { MoveSelectionUp(m_ovp); }); })
        ->setIcon(icon(QStyle::SP_ArrowUp));
    addCommand("actMoveDown", tr("下移选择"),
               [this] { runTreeCommand([this] { MoveSelectionDown(m_ovp); }); })
        ->setIcon(icon(QStyle::SP_ArrowDown));
    addCommand("actMoveLeft", tr("向左移动选择"),
               [this] { runTreeCommand([this] { MoveSelectionLeft(m_ovp); }); })
        ->setIcon(icon(QStyle::SP_ArrowLeft));
    addCommand("actMoveRight", tr("向右移动选择"),
               [this] { runTreeCommand([this] { MoveSelectionRight(m_ovp); }); })
        ->setIcon(icon(QStyle::SP_ArrowRight));
    addCommand("actMoveRightHeading", tr("移动到右侧并添加标题"),
               [this] { runTreeCommand([this] { MoveSelectionRightUnderHeading(m_ovp); }); })
        ->setIcon(icon(QStyle::SP_FileDialogNewFolder));
    addCommand("actAddToToc", tr("页面添加到 TOC..."), [this] { addTopic(10); });
    addCommand("actAddPage", tr("添加页面..."), [this] { addTopic(11); });
    addCommand("actAddTemplate", tr("添加模板..."), [this] { addTopic(12); });
    addCommand("actAddNew", tr("添加新项目"), [this] { addTopic(0); })
        ->setIcon(icon(QStyle::SP_FileLinkIcon));
    addCommand("actDeleteItem", tr("删除"), [this] { deleteSelection(); });
    addCommand("actRename", tr("更改标题"), [this] { renameCurrent(); });
    addCommand("actExpandBranch", tr("扩展"), [this] { expandBranch(true); });
    addCommand("actCollapseBranch", tr("关闭"), [this] { expandBranch(false); });
    addCommand("actSortFirst", tr("第一级子项"), [this] { sortCurrent(false); });
    addCommand("actSortAll", tr("所有子项"), [this] { sortCurrent(true); });
    addCommand("actExpandAll", tr("全部展开"), [this] { expandAll(true); })
        ->setIcon(icon(QStyle::SP_ToolBarVerticalExtensionButton));
    addCommand("actCollapseAll", tr("全部关闭"), [this] { expandAll(false); })
        ->setIcon(icon(QStyle::SP_ToolBarHorizontalExtensionButton));
}

void TfrmMain::createMenus()
{
    const auto act = [this](const char *name) {
        return findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    QMenu *file = menuBar()->addMenu(tr("文件"));
    QMenu *newMenu = file->addMenu(tr("新建项目"));
    newMenu->addActions({act("actNewBlank"), act("actNewFromHtml"), act("actNewFromChm")});
    file->addAction(act("actOpen"));
    file->addAction(act("actSave"));
    file->addAction(act("actSaveAs"));
    file->addAction(act("actClose"));
    file->addSeparator();
    file->addAction(act("actImportToc"));
    file->addAction(act("actBrowseFolder"));
    file->addSeparator();
    m_recentMenu = file->addMenu(tr("最近使用的项目"));
    m_recentMenu->setObjectName(QStringLiteral("mnuRecent"));
    file->addSeparator();
    file->addAction(act("actExit"));

    QMenu *topics = menuBar()->addMenu(tr("主题"));
    topics->setObjectName(QStringLiteral("mnuTopics"));
    QMenu *add = topics->addMenu(tr("添加新项目"));
    add->addActions({act("actAddBefore"), act("actAddAfter"), act("actAddChild"), act("actAddEnd")});
    topics->addAction(act("actDelete"));
    topics->addAction(act("actRename"));
    topics->addSeparator();
    topics->addActions({act("actMoveUp"), act("actMoveDown"), act("actMoveLeft"),
                        act("actMoveRight"), act("actMoveRightHeading")});
    topics->addSeparator();
    QMenu *sort = topics->addMenu(tr("排序"));
    sort->addActions({act("actSortFirst"), act("actSortAll")});
    topics->addAction(act("actExpandAll"));
    topics->addAction(act("actCollapseAll"));
    topics->addSeparator();
    topics->addActions({act("actTreeUndo"), act("actTreeRedo")});

    QMenu *edit = menuBar()->addMenu(tr("编辑"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QMenu *insert = menuBar()->addMenu(tr("插入"));
    insert->setObjectName(QStringLiteral("mnuInsert"));
    QMenu *format = menuBar()->addMenu(tr("格式"));
    format->setObjectName(QStringLiteral("mnuFormat"));
    m_pane->Operation()->FillMenus(edit, insert, format);
    auto *spelling = new SpellCommands(*this, m_ovp, m_pane->Operation(), QCoreApplication::applicationDirPath());
    spelling->Install();

    m_projectActions = {act("actSave"),         act("actSaveAs"),       act("actClose"),
                        act("actImportToc"),    act("actBrowseFolder"), act("actBrowseFolderItem")};
}

void TfrmMain::createToolBars()
{
    const auto act = [this](const char *name) {
        return findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    QToolBar *project = addToolBar(tr("项目"));
    project->setObjectName(QStringLiteral("tbProject"));
    project->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *newButton = new QAction(style()->standardIcon(QStyle::SP_FileIcon), tr("新建"), this);
    connect(newButton, &QAction::triggered, this, [this] { NewProject(0); });
    project->addAction(newButton);
    project->addAction(act("actOpen"));
    if (auto *openButton = qobject_cast<QToolButton *>(project->widgetForAction(act("actOpen")))) {
        openButton->setMenu(m_recentMenu);
        openButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    project->addAction(act("actSave"));
    project->addAction(act("actBrowseFolder"));

    QToolBar *tree = addToolBar(tr("主题"));
    tree->setObjectName(QStringLiteral("tbTree"));
    tree->addActions({act("actAddNew"), act("actDelete"), act("actMoveUp"), act("actMoveDown"),
                      act("actMoveLeft"), act("actMoveRight"), act("actMoveRightHeading")});
    tree->addSeparator();
    tree->addActions({act("actExpandAll"), act("actCollapseAll")});
    m_projectActions += InstallBuildCommands(
        *this, m_ovp, [this](const QString &q) { return AskYesNo(q); },
        [this] { return m_pane->Page().ConfirmLeave(); });
    m_projectActions += InstallProjectSettingsCommands(*this, m_ovp);
    m_projectActions += InstallProjectCheckCommand(*this, m_ovp,
                                                   [this](const CheckFinding &finding) { OpenFinding(finding); });
    m_projectActions += InstallProjectFindCommand(*this, m_ovp, projectFindHooks());
    m_statusHint = new QLabel(this);
    statusBar()->addWidget(m_statusHint, 1);
}

void TfrmMain::onCurrentChanged()
{
    // Several topics, or a section root, leave the single-topic fields empty.
    const TreeCommandState state = TreeCommandsFor(m_ovp);
    const TopicNode *current = CurrentNode(m_ovp);
    const bool single = current && !current->data.isSectionRoot() && !state.multiSelection;
    // A changed page keeps its topic's fields until the author answered
    // whether to save it (the page follows the selection afterwards).
    const TopicPage &page = m_pane->Page();
    if (page.Node() && page.Node() != current && page.IsPageDirty())
        return;
    m_topicBar->ShowNode(single ? current : nullptr);
    if (state.multiSelection) {
        // The icon box shows the icon the selected topics share, if any.
        const QList<TopicNode *> selected = SelectedNodes(m_ovp);
        const bool same = std::all_of(selected.cbegin(), selected.cend(), [&](const TopicNode *node) {
            return node->data.Icon == selected.first()->data.Icon;
        });
        m_topicBar->IconBox()->setCurrentIndex(same ? selected.first()->data.Icon : -1);
    }
    m_topicBar->SetFieldsEnabled(!m_ovp.IsClosed && current && !current->data.isSectionRoot(),
                                 !m_ovp.IsClosed && single);
    UpdateTreeCommands();
}

void TfrmMain::UpdateProjectControls(bool closed)
{
    for (QAction *action : std::as_const(m_projectActions))
        action->setEnabled(!closed);
    m_tree->setEnabled(!closed);
    m_topicBar->setEnabled(!closed);
    m_pane->setEnabled(!closed);
    UpdateTreeCommands();
}

void TfrmMain::LoadWindowState()
{
    const QSettings settings;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1920, 1080);
    const WindowState state = Orivel::LoadWindowState(settings, screenSize);
    resize(state.width, state.height);
    move(state.left, state.top);
    m_splitter->setSizes({state.navWidth, qMax(1, state.width - state.navWidth)});
    m_pane->Editor()->SetShowBorders(state.showBorder);
    m_pane->Editor()->SetShowDetails(state.showDetail);
    if (state.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::SaveWindowState()
{
    WindowState state;
    state.maximized = isMaximized();
    const QRect normal = state.maximized ? normalGeometry() : QRect(pos(), size());
    state.left = normal.x();
    state.top = normal.y();
    state.width = normal.width();
    state.height = normal.height();
    state.navWidth = NavWidth();
    state.showBorder = m_pane->Editor()->ShowBorders();
    state.showDetail = m_pane->Editor()->ShowDetails();
    QSettings settings;
    Orivel::SaveWindowState(settings, state);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (!CloseProject()) {
        event->ignore();
        return;
    }
    SaveWindowState();
    event->accept();
}

} // namespace Orivel
