/*
 * Keeps the topic tree in memory and presents it to Qt views. Each node is owned by its parent's
 * child list and travels in a model index as the internal pointer, so nodes and indexes turn into
 * each other without a search. Insertions and moves go through adoptChild and releaseChild, which
 * keep parent pointers and row numbers right but signal nothing; the public methods around them
 * make the begin and end calls that views need and then emit contentChanged. BulkChange replaces
 * these calls with a single model reset that lasts as long as the object.
 */
#include "project/topictreemodel.h"

#include <QCoreApplication>

namespace Orivel {

// Counts the ancestors except the invisible root: one for a topic directly under a section root,
// which gives 0, and none for a section root itself, which gives -1.
int TopicNode::level() const
{
    int depth = 0;
    for (const TopicNode *node = m_parent; node && node->m_parent; node = node->m_parent)
        ++depth;
    // Nodes directly under a section root have level 0.
    return depth - 1;
}

TopicNode::~TopicNode()
{
    // Released one by one, so that a very deep tree cannot exhaust the stack.
    std::vector<std::unique_ptr<TopicNode>> pending = std::move(m_children);
    while (!pending.empty()) {
        std::unique_ptr<TopicNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto &child : node->m_children)
            pending.push_back(std::move(child));
        // The moved-from slots are null now; the destructor of node runs next and would follow
        // them if they stayed.
        node->m_children.clear();
    }
}

TopicTreeModel::TopicTreeModel(QObject *parent)
    : QAbstractItemModel(parent), m_root(std::make_unique<TopicNode>())
{
}

TopicTreeModel::~TopicTreeModel() = default;

QModelIndex TopicTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const TopicNode *parentNode = parent.isValid() ? nodeAt(parent) : m_root.get();
    if (column != 0 || row < 0 || row >= parentNode->childCount())
        return QModelIndex();
    return createIndex(row, 0, parentNode->child(row));
}

QModelIndex TopicTreeModel::parent(const QModelIndex &child) const
{
    // The invisible root has no index of its own, so top-level nodes report an invalid parent.
    const TopicNode *node = nodeAt(child);
    if (!node || node->parent() == m_root.get())
        return QModelIndex();
    return indexOf(node->parent());
}

int TopicTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const TopicNode *node = parent.isValid() ? nodeAt(parent) : m_root.get();
    return node->childCount();
}

int TopicTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant TopicTreeModel::data(const QModelIndex &index, int role) const
{
    const TopicNode *node = nodeAt(index);
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->caption;
    case PictureRole:
        return node->picture;
    case StatePictureRole:
        return node->statePicture;
    case KindRole:
        return node->data.Kind;
    case StatusRole:
        return node->data.Status;
    case UrlRole:
        return node->data.Url;
    default:
        return QVariant();
    }
}

bool TopicTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TopicNode *node = nodeAt(index);
    if (!node || role != Qt::EditRole)
        return false;
    setCaption(node, value.toString());
    return true;
}

Qt::ItemFlags TopicTreeModel::flags(const QModelIndex &index) const
{
    const TopicNode *node = nodeAt(index);
    if (!node)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!node->data.isSectionRoot())
        flags |= Qt::ItemIsEditable;
    return flags;
}

// The row comes from the node itself, so the node must be attached to this model with its number
// current. Null and the invisible root give an invalid index.
QModelIndex TopicTreeModel::indexOf(const TopicNode *node) const
{
    if (!node || node == m_root.get())
        return QModelIndex();
    return createIndex(node->row(), 0, const_cast<TopicNode *>(node));
}

TopicNode *TopicTreeModel::nodeAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TopicNode *>(index.internalPointer());
}

// Deletes the old tree first, so node pointers and section roots kept from before must be replaced
// by the returned ones.
std::array<TopicNode *, 3> TopicTreeModel::createRootNodes()
{
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("Orivel::TopicTreeModel", "目录"),
        QT_TRANSLATE_NOOP("Orivel::TopicTreeModel", "TOC 页面"),
        QT_TRANSLATE_NOOP("Orivel::TopicTreeModel", "模板"),
    };
    constexpr int rootPicture = 42;
    beginResetModel();
    m_root->m_children.clear();
    std::array<TopicNode *, 3> roots{};
    for (int i = 0; i < 3; ++i) {
        auto node = std::make_unique<TopicNode>();
        node->caption = QCoreApplication::translate("Orivel::TopicTreeModel", captions[i]);
        // The roots get -1, -2 and -3, apart from the kinds 0 to 2 that topics carry.
        node->data.Kind = -(i + 1);
        node->data.Status = TLeftTreeData::NewPage;
        node->picture = rootPicture;
        roots[i] = adoptChild(m_root.get(), std::move(node), i);
    }
    endResetModel();
    emit contentChanged();
    return roots;
}

TopicNode *TopicTreeModel::appendNode(TopicNode *parent, const QString &caption,
                                      const TLeftTreeData &data)
{
    return insertNode(parent, parent->childCount(), caption, data);
}

TopicNode *TopicTreeModel::insertNode(TopicNode *parent, int row, const QString &caption,
                                      const TLeftTreeData &data)
{
    // A row past the end appends: 9 in a parent with three children becomes 3.
    row = std::clamp(row, 0, parent->childCount());
    auto node = std::make_unique<TopicNode>();
    node->caption = caption;
    node->data = data;
    beginInsertRows(indexOf(parent), row, row);
    TopicNode *added = adoptChild(parent, std::move(node), row);
    endInsertRows();
    emit contentChanged();
    return added;
}

void TopicTreeModel::removeNode(TopicNode *node)
{
    if (!node || node == m_root.get())
        return;
    beginRemoveRows(indexOf(node->parent()), node->row(), node->row());
    // The returned owner is dropped at once, which deletes the node with everything below it; the
    // pointer is dead afterwards.
    releaseChild(node);
    endRemoveRows();
    emit contentChanged();
}

void TopicTreeModel::removeChildren(TopicNode *node)
{
    // An empty parent would give the row range 0 to -1, which beginRemoveRows does not accept.
    if (!node->hasChildren())
        return;
    beginRemoveRows(indexOf(node), 0, node->childCount() - 1);
    node->m_children.clear();
    endRemoveRows();
    emit contentChanged();
}

// The row counts the children of newParent as they stand before the move. In A, B, C, moving A to
// row 2 puts it before C: taking A out shifts the rest, the row drops to 1, and the result is B,
// A, C.
void TopicTreeModel::moveNode(TopicNode *node, TopicNode *newParent, int row)
{
    for (const TopicNode *ancestor = newParent; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == node)
            return; // a node cannot move below itself
    }
    TopicNode *oldParent = node->parent();
    row = std::clamp(row, 0, newParent->childCount());
    const int oldRow = node->row();
    // Both rows leave the node where it is, and beginMoveRows refuses such a move.
    if (oldParent == newParent && (row == oldRow || row == oldRow + 1))
        return;
    beginMoveRows(indexOf(oldParent), oldRow, oldRow, indexOf(newParent), row);
    std::unique_ptr<TopicNode> moving = releaseChild(node);
    if (oldParent == newParent && row > oldRow)
        --row;
    adoptChild(newParent, std::move(moving), row);
    endMoveRows();
    emit contentChanged();
}

void TopicTreeModel::setCaption(TopicNode *node, const QString &caption)
{
    if (node->caption == caption)
        return;
    node->caption = caption;
    const QModelIndex index = indexOf(node);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit contentChanged();
}

void TopicTreeModel::setNodeData(TopicNode *node, const TLeftTreeData &data)
{
    if (node->data == data)
        return;
    node->data = data;
    const QModelIndex index = indexOf(node);
    emit dataChanged(index, index, {KindRole, StatusRole, UrlRole});
    emit contentChanged();
}

void TopicTreeModel::setExpanded(TopicNode *node, bool expanded)
{
    node->expanded = expanded;
}

void TopicTreeModel::setPictures(TopicNode *node, int picture, int statePicture)
{
    if (node->picture == picture && node->statePicture == statePicture)
        return;
    node->picture = picture;
    node->statePicture = statePicture;
    const QModelIndex index = indexOf(node);
    emit dataChanged(index, index, {PictureRole, StatePictureRole, Qt::DecorationRole});
}

void TopicTreeModel::forEachNode(const Visitor &visit) const
{
    forEachDescendant(m_root.get(), visit);
}

void TopicTreeModel::forEachDescendant(TopicNode *node, const Visitor &visit)
{
    // Iterative, so that a very deep tree cannot exhaust the stack.
    std::vector<std::pair<TopicNode *, int>> stack{{node, 0}};
    while (!stack.empty()) {
        // Each entry holds a node and the number of its next child to visit. These references die
        // when emplace_back reallocates, so next is advanced before that.
        auto &[current, next] = stack.back();
        if (next == current->childCount()) {
            stack.pop_back();
            continue;
        }
        TopicNode *child = current->child(next++);
        // While the start node's children are visited the stack holds one entry, hence depth 0.
        // The visitor must not delete the child, which is pushed right after.
        visit(child, int(stack.size()) - 1);
        stack.emplace_back(child, 0);
    }
}

// While this object lives the model is in a reset, so changes go through its own methods and not
// through those that announce rows themselves.
TopicTreeModel::BulkChange::BulkChange(TopicTreeModel &model) : m_model(model)
{
    m_model.beginResetModel();
}

TopicTreeModel::BulkChange::~BulkChange()
{
    m_model.endResetModel();
    emit m_model.contentChanged();
}

TopicNode *TopicTreeModel::BulkChange::append(TopicNode *parent, const QString &caption,
                                              const TLeftTreeData &data)
{
    auto node = std::make_unique<TopicNode>();
    node->caption = caption;
    node->data = data;
    return adoptChild(parent, std::move(node), parent->childCount());
}

void TopicTreeModel::BulkChange::removeChildren(TopicNode *node)
{
    node->m_children.clear();
}

// Expects a row between 0 and the child count and emits nothing; callers see to both. Renumbering
// starts at that row, which covers the new child and the siblings it pushed back.
TopicNode *TopicTreeModel::adoptChild(TopicNode *parent, std::unique_ptr<TopicNode> child, int row)
{
    child->m_parent = parent;
    TopicNode *adopted = child.get();
    parent->m_children.insert(parent->m_children.begin() + row, std::move(child));
    renumberFrom(parent, row);
    return adopted;
}

// Hands ownership to the caller; the erase removes the null slot left by the move. The node's own
// row number stays stale until adoptChild sets it.
std::unique_ptr<TopicNode> TopicTreeModel::releaseChild(TopicNode *node)
{
    TopicNode *parent = node->parent();
    const int row = node->row();
    std::unique_ptr<TopicNode> released = std::move(parent->m_children[row]);
    parent->m_children.erase(parent->m_children.begin() + row);
    renumberFrom(parent, row);
    released->m_parent = nullptr;
    return released;
}

void TopicTreeModel::renumberFrom(TopicNode *parent, int row)
{
    for (int i = row; i < parent->childCount(); ++i)
        parent->m_children[i]->m_row = i;
}

} // namespace Orivel
