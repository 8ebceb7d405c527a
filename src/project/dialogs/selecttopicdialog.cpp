/*
 * Lets the user pick an address from a copy of the project's tree, from a file or by typing; all
 * three end in the address field, which is the result. The constructor copies the tree and m_nodes
 * ties each item to its project node. Initialize then drops the sections not wanted and selects
 * the node that matches the address. Nodes are pointed at, not copied, so the project and its tree
 * must outlive the dialog unchanged.
 */
#include "project/dialogs/selecttopicdialog.h"

#include "ui_selecttopicdialog.h"

#include "project/ovp.h"
#include "project/dialogs/treepicturelist.h"
#include "project/treepictures.h"

#include <QDir>
#include <QFileDialog>
#include <QTreeWidgetItemIterator>

#include <utility>
#include <vector>

namespace Orivel {

TfrmSelectTopic::TfrmSelectTopic(const TOvp &ovp, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmSelectTopic>())
    , m_ovp(ovp)
{
    ui->setupUi(this);
    ChooseHtmlFile = [this](const QString &folder) {
        return QFileDialog::getOpenFileName(this, QString(), folder,
                                            tr("HTML file (*.html *.htm)"));
    };
    copyTree();

    // Swaps the picture as a branch opens or closes; an item without a node keeps its icon.
    const auto showPicture = [this](QTreeWidgetItem *item, bool expanded) {
        if (const TopicNode *node = m_nodes.value(item))
            item->setIcon(0, TreePictureAt(PictureForExpansion(node->picture, expanded)));
    };
    connect(ui->tvList, &QTreeWidget::itemExpanded, this,
            [showPicture](QTreeWidgetItem *item) { showPicture(item, true); });
    connect(ui->tvList, &QTreeWidget::itemCollapsed, this,
            [showPicture](QTreeWidgetItem *item) { showPicture(item, false); });
    connect(ui->tvList, &QTreeWidget::currentItemChanged, this, &TfrmSelectTopic::selectionChanged);
    connect(ui->Button2, &QPushButton::clicked, this, &TfrmSelectTopic::expandAll);
    connect(ui->Button1, &QPushButton::clicked, this, &TfrmSelectTopic::chooseFile);
    // OK is disabled while the address is blank, so this button is the way to accept with no
    // address.
    connect(ui->Button3, &QPushButton::clicked, this, [this] {
        ui->edtUrl->clear();
        accept();
    });
    connect(ui->edtUrl, &QLineEdit::textChanged, this, &TfrmSelectTopic::updateOk);
    updateOk();
}

TfrmSelectTopic::~TfrmSelectTopic() = default;

void TfrmSelectTopic::SetUrl(const QString &url)
{
    ui->edtUrl->setText(url);
}

QString TfrmSelectTopic::Url() const
{
    return ui->edtUrl->text();
}

QString TfrmSelectTopic::Title() const
{
    const TopicNode *node = m_nodes.value(ui->tvList->currentItem());
    // The field can be edited after a node was picked, so the caption counts only while both still
    // agree. Picking a node with a.htm and then typing b.htm gives an empty title.
    return node && node->data.Url == Url() ? node->caption : QString();
}

// Every node of the project's tree, collapsed, with its closed picture.
void TfrmSelectTopic::copyTree()
{
    // Nodes still to copy, each with the item it goes under; null means top level. Taking from the
    // back while pushing children last to first keeps the order: rows 0, 1, 2 go in as 2, 1, 0,
    // and row 0 comes out first, followed by its whole subtree.
    std::vector<std::pair<const TopicNode *, QTreeWidgetItem *>> pending;
    const TopicNode *top = m_ovp.TreeView().invisibleRoot();
    for (int row = top->childCount() - 1; row >= 0; --row)
        pending.emplace_back(top->child(row), nullptr);
    while (!pending.empty()) {
        const auto [node, parentItem] = pending.back();
        pending.pop_back();
        auto *item = parentItem ? new QTreeWidgetItem(parentItem)
                                : new QTreeWidgetItem(ui->tvList);
        item->setText(0, node->caption);
        item->setIcon(0, TreePictureAt(PictureForExpansion(node->picture, false)));
        if (node->data.isSectionRoot()) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
        }
        m_nodes.insert(item, node);
        for (int row = node->childCount() - 1; row >= 0; --row)
            pending.emplace_back(node->child(row), item);
    }
}

// Call it once, after SetUrl: sections are removed by row, so a second call would remove further
// ones. Rows 0 and 1 are taken to be the topic sections and row 2 the templates.
void TfrmSelectTopic::Initialize(int mode)
{
    // Removing a section also drops its items from the look-up.
    const auto remove = [this](int row) {
        QTreeWidgetItem *root = ui->tvList->topLevelItem(row);
        if (!root)
            return;
        // Entries go before the items are deleted, as the look-up is keyed by item address and
        // would otherwise keep dangling keys.
        std::vector<QTreeWidgetItem *> pending{root};
        while (!pending.empty()) {
            QTreeWidgetItem *item = pending.back();
            pending.pop_back();
            m_nodes.remove(item);
            for (int child = 0; child < item->childCount(); ++child)
                pending.push_back(item->child(child));
        }
        // takeTopLevelItem hands over ownership, and deleting the root frees its children too.
        delete ui->tvList->takeTopLevelItem(row);
    };
    if (mode == TopicsMode) {
        remove(2);
    } else {
        // Row 1 goes first; removing row 0 first would move the templates up into row 1.
        remove(1);
        remove(0);
    }
    QTreeWidgetItem *firstRoot = ui->tvList->topLevelItem(0);
    if (!firstRoot)
        return;
    firstRoot->setExpanded(true);

    const QString wanted = ui->edtUrl->text().trimmed();
    if (wanted.isEmpty())
        return;
    QTreeWidgetItemIterator it(ui->tvList);
    // The first step skips the first section root, so the search starts at the item after it.
    for (++it; *it; ++it) {
        const TopicNode *node = m_nodes.value(*it);
        if (node && node->data.Url == wanted) {
            // This fires selectionChanged, which writes the node's Url back to the field and so
            // drops blanks around the address.
            ui->tvList->setCurrentItem(*it);
            ui->tvList->scrollToItem(*it);
            return;
        }
    }
}

void TfrmSelectTopic::selectionChanged()
{
    // A node with no address empties the field, which in turn disables OK.
    if (const TopicNode *node = m_nodes.value(ui->tvList->currentItem()))
        ui->edtUrl->setText(node->data.Url);
}

void TfrmSelectTopic::expandAll()
{
    ui->tvList->expandAll();
    // Opening every branch can push the current item out of view.
    if (QTreeWidgetItem *current = ui->tvList->currentItem())
        ui->tvList->scrollToItem(current);
}

void TfrmSelectTopic::chooseFile()
{
    const QString fileName = ChooseHtmlFile(m_ovp.RootDir);
    if (fileName.isEmpty())
        return;
    // Page addresses are kept relative to the project folder.
    ui->edtUrl->setText(m_ovp.RootDir.isEmpty()
                            ? QDir::toNativeSeparators(fileName)
                            : QDir::toNativeSeparators(QDir(m_ovp.RootDir).relativeFilePath(fileName)));
}

void TfrmSelectTopic::updateOk()
{
    ui->OKBtn->setEnabled(!ui->edtUrl->text().trimmed().isEmpty());
}

} // namespace Orivel
