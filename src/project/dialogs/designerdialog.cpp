/*
 * Lets the user design the help viewer on a mock-up that is the dialog itself: its position, size
 * and splitter become the viewer's. ClassToControl loads a project into the controls and
 * ControlToClass writes them back; in between, most clicks lead to refresh, which redraws the
 * mock-up from the check boxes and ends in applyPaneRules. The front page of pcPanes and the entry
 * of cbDefaultTab follow each other, with signals blocked where an echo would start. A timer keeps
 * the geometry current and accept takes a last reading, so ControlToClass belongs after
 * acceptance.
 */
#include "project/dialogs/designerdialog.h"

#include "project/chmproject.h"
#include "project/dialogs/panefontdialog.h"
#include "ui_designerdialog.h"
#include "project/dialogs/treepicturelist.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace Orivel {

namespace {

// The options of the page "目录表", in list order.
bool TCHMProject::*const contentsTableFields[] = {
    &TCHMProject::UseFolder,  &TCHMProject::AutoTrack,   &TCHMProject::SelectRow,
    &TCHMProject::PlusMinus,  &TCHMProject::ShowSelection, &TCHMProject::ShowRoot,
    &TCHMProject::DrawLines,  &TCHMProject::AutoExpand,  &TCHMProject::RightToLeft,
    &TCHMProject::LeftScroll, &TCHMProject::Border,      &TCHMProject::DialogFrame,
    &TCHMProject::RaisedEdge, &TCHMProject::SunkenEdge,
};

// Rows of clbContentsTable and at the same time indexes into contentsTableFields, so list, array
// and enum must keep one order. The rows after AutoExpandOption have no name because the sample
// tree does not show them.
enum ContentsTableOption { UseFolderOption, AutoTrackOption, SelectRowOption, PlusMinusOption,
                           ShowSelectionOption, ShowRootOption, DrawLinesOption, AutoExpandOption };

// Pictures of the sample tree: a book or folder, closed and open, and a page.
constexpr int closedBook = 0, openBook = 1, closedFolder = 4, openFolder = 5;
constexpr int bookPage = 8, folderPage = 10;

// Object names of the pcPanes pages in pane order. TableToCheck compares against them, so a page
// renamed in the form must be renamed here.
const char *const panePages[] = {"tsContent", "tsIndex", "tsSearch", "tsFavorite"};

} // namespace

// Ties a check box to its project flag. An inverted box says the opposite of the field, and the
// same != works both ways: HideToolbar false gives false != true, so "show toolbar" is checked,
// and reading the checked box gives true != true, so HideToolbar is false again.
struct TfrmDesigner::FlagBinding
{
    QCheckBox *box;
    bool TCHMProject::*field;
    bool inverted = false;
};

TfrmDesigner::TfrmDesigner(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDesigner>()), m_timer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // chooseFont runs its dialog through this callable. A replacement must return a dialog code,
    // because only QDialog::Accepted makes the chosen font count.
    RunFontDialog = [](TfrmFont &dialog) { return dialog.exec(); };

    const auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
    // actHide gets no icon here, since applyPaneRules picks its arrow according to whether the
    // pane area shows.
    ui->actLocate->setIcon(icon(QStyle::SP_FileDialogContentsView));
    ui->actBack->setIcon(icon(QStyle::SP_ArrowBack));
    ui->actForward->setIcon(icon(QStyle::SP_ArrowForward));
    ui->actStop->setIcon(icon(QStyle::SP_BrowserStop));
    ui->actRefresh->setIcon(icon(QStyle::SP_BrowserReload));
    ui->actHome->setIcon(icon(QStyle::SP_DirHomeIcon));
    ui->actPrint->setIcon(icon(QStyle::SP_FileDialogDetailedView));
    ui->actOption->setIcon(icon(QStyle::SP_FileDialogListView));
    ui->actJump1->setIcon(icon(QStyle::SP_CommandLink));
    ui->actJump2->setIcon(icon(QStyle::SP_CommandLink));
    ui->splPanes->setStretchFactor(0, 0);
    ui->splPanes->setStretchFactor(1, 1);

    // A small sample of contents: two books, one inside the other, and pages.
    auto *book = new QTreeWidgetItem(ui->tvContents, {tr("Book 1")});
    // An item built with a parent joins the tree and is owned by it, so these pointers need no
    // delete.
    new QTreeWidgetItem(book, {tr("Page 1")});
    auto *inner = new QTreeWidgetItem(book, {tr("Book 1.1")});
    new QTreeWidgetItem(inner, {tr("Page 1.1")});
    auto *second = new QTreeWidgetItem(ui->tvContents, {tr("Book 2")});
    new QTreeWidgetItem(second, {tr("Page 2")});
    new QTreeWidgetItem(ui->tvContents, {tr("Page 3")});

    connectControls();
    // Position and size are polled twice a second by TrackPosition; the timer is a child of the
    // dialog and goes away with it.
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &TfrmDesigner::TrackPosition);
    m_timer->start();
}

// Defined here, where ui_designerdialog.h makes the form type complete, which deleting it through
// the smart pointer requires.
TfrmDesigner::~TfrmDesigner() = default;

std::vector<TfrmDesigner::FlagBinding> TfrmDesigner::flagBindings() const
{
    using C = TCHMProject;
    // Loading and saving both walk this table, so a box added here works in both directions. It
    // holds pointers from the form and can only be built after setupUi. The flags of the contents
    // tree are handled through contentsTableFields instead.
    return {{ui->cbShowMSDNMenu, &C::ShowMSDNMenu},
            {ui->cbShowPanesToolbar, &C::ShowPanesToolbar},
            {ui->cbShowToolbar, &C::HideToolbar, true},
            {ui->cbShowPane, &C::ShowPane},
            {ui->cbHide, &C::Hide},
            {ui->cbLocate, &C::Locate},
            {ui->cbBack, &C::Back},
            {ui->cbForward, &C::bForward},
            {ui->cbStop, &C::Stop},
            {ui->cbRefresh, &C::Refresh},
            {ui->cbHome, &C::Home},
            {ui->cbPrint, &C::Print},
            {ui->cbOption, &C::Option},
            {ui->cbJump1, &C::Jump1},
            {ui->cbJump2, &C::Jump2},
            {ui->cbShowToolbarText, &C::HideToolbarText, true},
            {ui->cbContent, &C::Content},
            {ui->cbIndex, &C::Index},
            {ui->cbSearch, &C::Search},
            {ui->cbFavorite, &C::Favorite},
            {ui->cbAutoSync, &C::AutoSync},
            {ui->cbAutoShowHide, &C::AutoShowHide},
            {ui->cbSavePosition, &C::SavePosition},
            {ui->cbStayOnTop, &C::StayOnTop},
            {ui->cbMaximize, &C::Maximize}};
}

void TfrmDesigner::connectControls()
{
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmDesigner::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal comes from the user and not from setChecked, so code may load or clear
    // these boxes without starting a refresh for each one.
    for (QCheckBox *box : {ui->cbShowMSDNMenu, ui->cbHide, ui->cbLocate, ui->cbBack, ui->cbForward, ui->cbStop,
                           ui->cbRefresh, ui->cbHome, ui->cbPrint, ui->cbOption, ui->cbJump1, ui->cbJump2,
                           ui->cbShowToolbarText, ui->cbStayOnTop, ui->cbMaximize, ui->cbContent, ui->cbIndex,
                           ui->cbSearch, ui->cbFavorite})
        connect(box, &QCheckBox::clicked, this, &TfrmDesigner::refresh);
    // These three change only what the pane rules decide, so they skip the full refresh and leave
    // the sample tree as it is.
    for (QCheckBox *box : {ui->cbShowPanesToolbar, ui->cbShowPane, ui->cbShowToolbar})
        connect(box, &QCheckBox::clicked, this, &TfrmDesigner::applyPaneRules);
    // Unlike clicked, itemChanged also fires when code sets a check state, which is why
    // ClassToControl blocks the list while loading it.
    connect(ui->clbContentsTable, &QListWidget::itemChanged, this, &TfrmDesigner::refresh);
    connect(ui->cbDefaultTab, &QComboBox::currentTextChanged, this, &TfrmDesigner::CheckToTable);
    connect(ui->pcPanes, &QTabWidget::currentChanged, this, [this](int index) {
        // A negative index means that no page is current; m_paneInFront then keeps the last one,
        // which ControlToClass stores as DefaultTab.
        if (index < 0)
            return;
        m_paneInFront = index;
        TableToCheck(ui->pcPanes->widget(index)->objectName());
    });
    connect(ui->splPanes, &QSplitter::splitterMoved, this, [this] {
        // Only a width dragged while the pane area shows counts, so hiding the panes does not lose
        // the stored width.
        if (ui->pcPanes->isVisible())
            m_paneWidth = ui->splPanes->sizes().value(0);
    });
    connect(ui->btnContentsFont, &QPushButton::clicked, this, [this] { chooseFont(true); });
    connect(ui->btnIndexFont, &QPushButton::clicked, this, [this] { chooseFont(false); });
    connect(ui->tvContents, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        const bool folder = ui->clbContentsTable->item(UseFolderOption)->checkState() == Qt::Checked;
        item->setIcon(0, TreePictureAt(folder ? openFolder : openBook));
    });
    connect(ui->tvContents, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        const bool folder = ui->clbContentsTable->item(UseFolderOption)->checkState() == Qt::Checked;
        item->setIcon(0, TreePictureAt(folder ? closedFolder : closedBook));
    });
    // Expanding one heading closes the others, as the viewer's option does.
    connect(ui->tvContents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // A click on a page, or on anything while the option is off, leaves the tree alone.
        if (!m_autoExpand || item->childCount() == 0)
            return;
        // Headings on the way from the clicked item up to the root stay open, or the item itself
        // would vanish. A click on "Book 1.1" keeps "Book 1" open and closes "Book 2".
        for (QTreeWidgetItemIterator it(ui->tvContents); *it; ++it) {
            QTreeWidgetItem *other = *it;
            bool onPath = false;
            for (QTreeWidgetItem *up = item; up; up = up->parent())
                onPath = onPath || up == other;
            if (!onPath)
                other->setExpanded(false);
        }
        item->setExpanded(true);
    });
}

void TfrmDesigner::ClassToControl(const TCHMProject &chm, bool hasContentAndIndex)
{
    // This only locks the two boxes; their check marks are still loaded from the project below.
    ui->cbContent->setEnabled(hasContentAndIndex);
    ui->cbIndex->setEnabled(hasContentAndIndex);

    move(chm.Left, chm.Top);
    resize(chm.Width, chm.Height);
    // Recorded at once instead of at the next tick, so ControlToClass returns the loaded geometry
    // even if no tick has come.
    NormalLeft = chm.Left;
    NormalTop = chm.Top;
    NormalWidth = chm.Width;
    NormalHeight = chm.Height;
    SetPaneWidth(chm.PaneWidth);
    ContentsFontA = chm.ContentsFont;
    IndexFontA = chm.IndexFont;

    for (const FlagBinding &flag : flagBindings())
        flag.box->setChecked(chm.*flag.field != flag.inverted);
    {
        // Without the blocker the first changed row would start a refresh with the other rows
        // still holding old values. The list may have no more rows than contentsTableFields has
        // entries.
        const QSignalBlocker blocker(ui->clbContentsTable);
        for (int row = 0; row < ui->clbContentsTable->count(); ++row)
            ui->clbContentsTable->item(row)->setCheckState(chm.*contentsTableFields[row] ? Qt::Checked
                                                                                          : Qt::Unchecked);
    }
    // Has to come before the default tab is chosen, because it shows the right pages and fills
    // cbDefaultTab with the entries searched below.
    refresh();

    const int tab = chm.DefaultTab;
    const QCheckBox *paneBoxes[] = {ui->cbContent, ui->cbIndex, ui->cbSearch, ui->cbFavorite};
    // A stored tab that is out of range or whose pane is unchecked is passed over, and the page
    // refresh left in front stays.
    if (tab >= 0 && tab < 4 && paneBoxes[tab]->isChecked()) {
        const QString entry = DefaultTabEntryOfPane(tab);
        {
            const QSignalBlocker blocker(ui->cbDefaultTab);
            ui->cbDefaultTab->setCurrentIndex(ui->cbDefaultTab->findText(entry));
        }
        // Called directly because the blocked combo box does not report the change.
        CheckToTable(entry);
    }
    ui->pcSettings->setCurrentWidget(ui->tsInterface);
    applyPaneFont(ui->tvContents, ContentsFontA);
    applyPaneFont(ui->lbKeywords, IndexFontA);
}

void TfrmDesigner::ControlToClass(TCHMProject &chm) const
{
    // The tracked values are used instead of the window's own, so a maximized dialog stores the
    // size it had before. Title, Language, Font, DefaultTopic and the working values of chm are
    // not touched.
    chm.Top = NormalTop;
    chm.Left = NormalLeft;
    chm.Height = NormalHeight;
    chm.Width = NormalWidth;
    chm.PaneWidth = m_paneWidth;
    // This is a pane number, not the row of cbDefaultTab, which shifts when panes are unchecked.
    chm.DefaultTab = paneInFront();
    chm.ContentsFont = ContentsFontA;
    chm.IndexFont = IndexFontA;
    for (const FlagBinding &flag : flagBindings())
        chm.*flag.field = flag.box->isChecked() != flag.inverted;
    for (int row = 0; row < ui->clbContentsTable->count(); ++row)
        chm.*contentsTableFields[row] = ui->clbContentsTable->item(row)->checkState() == Qt::Checked;
}

void TfrmDesigner::SetPaneWidth(int width)
{
    m_paneWidth = width;
    // The total is at least width + 1, so the topic side never gets a zero or negative size. For a
    // width of 200, a 600 pixel splitter gives 200 and 400, and one of only 100 pixels asks for
    // 200 and 1.
    const int total = qMax(ui->splPanes->width(), width + 1);
    ui->splPanes->setSizes({width, total - width});
}

// With every pane cleared none is in front; the last one stays the default.
int TfrmDesigner::paneInFront() const
{
    return m_paneInFront;
}

void TfrmDesigner::CheckToTable(const QString &text)
{
    const int pane = PaneOfDefaultTabEntry(text);
    // An empty or unknown text gives pane -1 and leaves the front page alone.
    if (pane >= 0)
        ui->pcPanes->setCurrentIndex(pane);
}

void TfrmDesigner::TableToCheck(const QString &pageName)
{
    for (int pane = 0; pane < 4; ++pane) {
        if (pageName == QLatin1String(panePages[pane])) {
            // Without the blocker the new entry would call CheckToTable and set the page that has
            // just reported itself.
            const QSignalBlocker blocker(ui->cbDefaultTab);
            const int entry = ui->cbDefaultTab->findText(DefaultTabEntryOfPane(pane));
            if (entry >= 0)
                ui->cbDefaultTab->setCurrentIndex(entry);
        }
    }
}

DesignerChecks TfrmDesigner::checks() const
{
    DesignerChecks c;
    c.panesToolbar = ui->cbShowPanesToolbar->isChecked();
    c.toolbar = ui->cbShowToolbar->isChecked();
    c.pane = ui->cbShowPane->isChecked();
    c.content = ui->cbContent->isChecked();
    c.index = ui->cbIndex->isChecked();
    c.search = ui->cbSearch->isChecked();
    c.favorite = ui->cbFavorite->isChecked();
    return c;
}

void TfrmDesigner::refresh()
{
    const std::pair<QAction *, QCheckBox *> buttons[] = {
        {ui->actHide, ui->cbHide},       {ui->actLocate, ui->cbLocate}, {ui->actBack, ui->cbBack},
        {ui->actForward, ui->cbForward}, {ui->actStop, ui->cbStop},     {ui->actRefresh, ui->cbRefresh},
        {ui->actHome, ui->cbHome},       {ui->actPrint, ui->cbPrint},   {ui->actOption, ui->cbOption},
        {ui->actJump1, ui->cbJump1},     {ui->actJump2, ui->cbJump2}};
    for (const auto &[action, box] : buttons)
        action->setVisible(box->isChecked());

    const DesignerChecks c = checks();
    const bool panes[] = {c.content, c.index, c.search, c.favorite};
    // Tab positions in pcPanes are taken as pane numbers, so the pages must stay in pane order.
    for (int pane = 0; pane < 4; ++pane)
        ui->pcPanes->setTabVisible(pane, panes[pane]);
    // The pane in front must be one that shows.
    if (!ui->pcPanes->isTabVisible(ui->pcPanes->currentIndex())) {
        // The first checked pane is brought forward. If none is checked the loop ends without a
        // choice and m_paneInFront keeps its value.
        for (int pane = 0; pane < 4; ++pane) {
            if (panes[pane]) {
                ui->pcPanes->setCurrentIndex(pane);
                break;
            }
        }
    }

    ui->mnuMain->setVisible(ui->cbShowMSDNMenu->isChecked());
    // The state is set only when box and window disagree. The resulting window event writes the
    // same value back to the box, so it ends there.
    if (ui->cbMaximize->isChecked() != isMaximized())
        setWindowState(ui->cbMaximize->isChecked() ? (windowState() | Qt::WindowMaximized)
                                                   : (windowState() & ~Qt::WindowMaximized));

    // The rebuild selects the first entry, and TableToCheck below then moves to the one in front.
    // With Index and Favorites checked and Favorites in front, the list first stands on row 0 and
    // ends on row 1.
    rebuildDefaultTabs();
    ui->pcSettings->setTabVisible(ui->pcSettings->indexOf(ui->tsContentsTable), c.content);
    if (ui->pcPanes->isTabVisible(ui->pcPanes->currentIndex()))
        TableToCheck(ui->pcPanes->currentWidget()->objectName());
    ui->tbViewer->setToolButtonStyle(ui->cbShowToolbarText->isChecked() ? Qt::ToolButtonTextUnderIcon
                                                                       : Qt::ToolButtonIconOnly);
    showSampleTreeOptions();
    // Comes last because it may clear the Hide and Locate boxes and hide the contents table page,
    // overruling what was set above.
    applyPaneRules();
}

void TfrmDesigner::rebuildDefaultTabs()
{
    // Clearing and refilling would otherwise report each new text to CheckToTable and pull the
    // first pane to the front.
    const QSignalBlocker blocker(ui->cbDefaultTab);
    ui->cbDefaultTab->clear();
    ui->cbDefaultTab->addItems(DefaultTabEntries(checks()));
    ui->cbDefaultTab->setCurrentIndex(ui->cbDefaultTab->count() > 0 ? 0 : -1);
}

void TfrmDesigner::applyPaneRules()
{
    const DesignerView view = DesignerPaneRules(checks());
    ui->cbShowToolbar->setEnabled(view.toolbarAndPaneBoxesEnabled);
    ui->cbShowPane->setEnabled(view.toolbarAndPaneBoxesEnabled);
    ui->pcPanes->setVisible(view.paneAreaVisible);
    ui->tbViewer->setVisible(view.toolbarVisible);
    // When the navigation pane is switched off as a whole, both buttons and their boxes keep their
    // state for when it returns.
    if (view.buttonsRuled) {
        ui->actHide->setIcon(style()->standardIcon(view.hideButtonShowsHide ? QStyle::SP_ArrowLeft
                                                                             : QStyle::SP_ArrowRight));
        ui->actHide->setText(view.hideButtonShowsHide ? tr("Hide") : tr("Show"));
        ui->cbHide->setEnabled(view.hideShowEnabled);
        // Clearing the box does not emit clicked, so this does not start another refresh. The old
        // mark is not remembered: once a pane is checked again the box is enabled but stays clear.
        if (!view.hideShowEnabled)
            ui->cbHide->setChecked(false);
        ui->cbLocate->setEnabled(view.locateEnabled);
        if (!view.locateEnabled)
            ui->cbLocate->setChecked(false);
        // Repeated here since the boxes may have been cleared just above, after refresh had set
        // the buttons.
        ui->actHide->setVisible(ui->cbHide->isChecked());
        ui->actLocate->setVisible(ui->cbLocate->isChecked());
    }
    for (QWidget *page : {ui->tsToolbar, ui->tsNavigation})
        ui->pcSettings->setTabVisible(ui->pcSettings->indexOf(page), view.toolbarAndNavigationPagesVisible);
    ui->pcSettings->setTabVisible(ui->pcSettings->indexOf(ui->tsContentsTable), view.contentsTablePageVisible);
}

void TfrmDesigner::showSampleTreeOptions()
{
    const auto option = [this](int row) {
        return ui->clbContentsTable->item(row)->checkState() == Qt::Checked;
    };
    QTreeWidget *tree = ui->tvContents;
    // Hover styles need mouse moves without a pressed button, which mouse tracking delivers.
    tree->setMouseTracking(option(AutoTrackOption));
    tree->setRootIsDecorated(option(ShowRootOption) || option(PlusMinusOption));
    tree->setItemsExpandable(true);
    tree->setIndentation(option(DrawLinesOption) || option(PlusMinusOption) ? 20 : 12);
    // Kept in a member for the itemClicked handler, which does the closing of other headings.
    m_autoExpand = option(AutoExpandOption);
    // The style is built from nothing on each call, so an option that was switched off leaves no
    // rule behind.
    QStringList style;
    if (option(AutoTrackOption))
        style << QStringLiteral("QTreeView::item:hover { color: blue; text-decoration: underline; }");
    style << QStringLiteral("QTreeView { show-decoration-selected: %1; }").arg(option(SelectRowOption) ? 1 : 0);
    if (option(DrawLinesOption))
        style << QStringLiteral("QTreeView::item { border-bottom: 1px dotted #c0c0c0; }");
    tree->setStyleSheet(style.join(u' '));
    // Without the option the selection fades when the tree loses the focus.
    QPalette palette = tree->palette();
    // Only the inactive colour group changes. With the option set it copies the active colours;
    // without it the highlight turns transparent and the text takes its ordinary colour, so it
    // stays readable.
    palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                     option(ShowSelectionOption) ? palette.brush(QPalette::Active, QPalette::Highlight)
                                                 : QBrush(Qt::transparent));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     option(ShowSelectionOption) ? palette.brush(QPalette::Active, QPalette::HighlightedText)
                                                 : palette.brush(QPalette::Active, QPalette::Text));
    tree->setPalette(palette);
    setSampleTreePictures();
}

void TfrmDesigner::setSampleTreePictures()
{
    const bool folder = ui->clbContentsTable->item(UseFolderOption)->checkState() == Qt::Checked;
    // All headings are closed first so that the closed pictures below fit. As refresh leads here,
    // a change of an option also folds up the sample.
    ui->tvContents->collapseAll();
    for (QTreeWidgetItemIterator it(ui->tvContents); *it; ++it) {
        const bool heading = (*it)->childCount() > 0;
        // With folders chosen "Book 1" gets picture 4 and "Page 1" picture 10; otherwise they get
        // 0 and 8.
        const int picture = folder ? (heading ? closedFolder : folderPage) : (heading ? closedBook : bookPage);
        (*it)->setIcon(0, TreePictureAt(picture));
    }
}

void TfrmDesigner::applyPaneFont(QWidget *target, const QString &text)
{
    // The charset is parsed but not applied to the sample. A text such as ",8,0" has no face, so
    // it changes the size to 8 and keeps the widget's font family.
    const PaneFont font = ParsePaneFont(text);
    if (!font.valid)
        return;
    QFont qfont = target->font();
    if (!font.face.isEmpty())
        qfont.setFamily(font.face);
    // QFont accepts only point sizes above zero, so other values keep the present size.
    if (font.size > 0)
        qfont.setPointSize(font.size);
    target->setFont(qfont);
}

void TfrmDesigner::chooseFont(bool contents)
{
    TfrmFont dialog(this);
    dialog.setWindowTitle(contents ? tr("Font of Contents") : tr("Font of Index"));
    // The current text goes in before GetFontAndSize is called and is taken back only on
    // acceptance; a cancelled dialog changes neither the stored text nor the sample.
    dialog.FontString = contents ? ContentsFontA : IndexFontA;
    dialog.GetFontAndSize();
    if (RunFontDialog(dialog) != QDialog::Accepted)
        return;
    (contents ? ContentsFontA : IndexFontA) = dialog.FontString;
    // Both branches are cast because the two widget classes differ and the conditional needs one
    // common pointer type.
    QWidget *target = contents ? static_cast<QWidget *>(ui->tvContents) : static_cast<QWidget *>(ui->lbKeywords);
    QFont font = target->font();
    // The substitute face affects the sample only; the stored text stays as the dialog returned
    // it.
    font.setFamily(dialog.fontName.isEmpty() ? QStringLiteral("Microsoft Sans Serif") : dialog.fontName);
    if (dialog.fontSize > 0)
        font.setPointSize(dialog.fontSize);
    target->setFont(font);
}

void TfrmDesigner::TrackPosition()
{
    // While maximized the last normal geometry is kept, both for the title and for ControlToClass.
    // x() and y() refer to the window frame and width() and height() to its inside, just as move()
    // and resize() take them.
    if (!isMaximized()) {
        NormalLeft = x();
        NormalTop = y();
        NormalWidth = width();
        NormalHeight = height();
    }
    setWindowTitle(tr("Visual CHM designer - [Left:%1,Top:%2,Width:%3,Height:%4]")
                       .arg(NormalLeft)
                       .arg(NormalTop)
                       .arg(NormalWidth)
                       .arg(NormalHeight));
}

void TfrmDesigner::accept()
{
    // The last move may be younger than the last tick.
    TrackPosition();
    QDialog::accept();
}

void TfrmDesigner::changeEvent(QEvent *event)
{
    // Follows the title bar's maximize button. setChecked does not emit clicked, so no refresh
    // answers and tries to set the state again.
    if (event->type() == QEvent::WindowStateChange)
        ui->cbMaximize->setChecked(isMaximized());
    QDialog::changeEvent(event);
}

void TfrmDesigner::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Before the dialog is shown the splitter may not have its final width, so the sizes set while
    // loading are applied again from the stored pane width.
    SetPaneWidth(m_paneWidth);
}

} // namespace Orivel
