#pragma once

#include "project/lefttreedata.h"

#include <QAbstractItemModel>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Orivel {

// One node of the topic tree: its caption (the topic's title), its record and
// what the tree shows of it. Children are owned by their parent.
class TopicNode
{
public:
    TopicNode() = default;
    ~TopicNode();
    TopicNode(const TopicNode &) = delete;
    TopicNode &operator=(const TopicNode &) = delete;

    QString caption;
    TLeftTreeData data;
    int picture = -1;      // index into the tree's picture list
    int statePicture = -1; // small picture before the node (templates only)
    bool expanded = false; // whether the node is shown expanded now

    TopicNode *parent() const { return m_parent; }
    int childCount() const { return int(m_children.size()); }
    TopicNode *child(int row) const { return m_children.at(row).get(); }
    int row() const { return m_row; }
    bool hasChildren() const { return !m_children.empty(); }
    // Depth below the section root: 0 for a node directly under it.
    int level() const;

private:
    friend class TopicTreeModel;
    TopicNode *m_parent = nullptr;
    int m_row = 0; // kept current so that finding a node's index costs nothing
    std::vector<std::unique_ptr<TopicNode>> m_children;
};

// The topic tree: three section roots at the top level and the topics below
// them. Builds, imports and tests use it headless; the main window's tree view
// shows it. Content edits emit contentChanged(); picture and expansion
// updates do not, since they change nothing that is saved.
class TopicTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Roles {
        PictureRole = Qt::UserRole + 1,
        StatePictureRole,
        KindRole,
        StatusRole,
        UrlRole,
    };

    explicit TopicTreeModel(QObject *parent = nullptr);
    ~TopicTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The hidden node above the top level.
    TopicNode *invisibleRoot() const { return m_root.get(); }
    QModelIndex indexOf(const TopicNode *node) const;
    TopicNode *nodeAt(const QModelIndex &index) const;

    // Deletes every node and adds the three section roots; returns them in
    // the order table of contents, pages outside it, templates.
    std::array<TopicNode *, 3> createRootNodes();

    TopicNode *appendNode(TopicNode *parent, const QString &caption, const TLeftTreeData &data);
    TopicNode *insertNode(TopicNode *parent, int row, const QString &caption,
                          const TLeftTreeData &data);
    void removeNode(TopicNode *node);
    void removeChildren(TopicNode *node);
    void moveNode(TopicNode *node, TopicNode *newParent, int row);

    void setCaption(TopicNode *node, const QString &caption);
    void setNodeData(TopicNode *node, const TLeftTreeData &data);
    void setExpanded(TopicNode *node, bool expanded);
    void setPictures(TopicNode *node, int picture, int statePicture);

    // Visits every node below the invisible root, a node before its children;
    // depth is 0 for the section roots.
    using Visitor = std::function<void(TopicNode *node, int depth)>;
    void forEachNode(const Visitor &visit) const;
    // Visits the nodes below node; depth is 0 for its children.
    static void forEachDescendant(TopicNode *node, const Visitor &visit);

    // Many insertions at once (reading a project): views are reset once at
    // the end instead of being told of every node.
    class BulkChange
    {
    public:
        explicit BulkChange(TopicTreeModel &model);
        ~BulkChange();
        TopicNode *append(TopicNode *parent, const QString &caption, const TLeftTreeData &data);
        void removeChildren(TopicNode *node);

    private:
        TopicTreeModel &m_model;
    };

signals:
    void contentChanged();

private:
    static TopicNode *adoptChild(TopicNode *parent, std::unique_ptr<TopicNode> child, int row);
    static std::unique_ptr<TopicNode> releaseChild(TopicNode *node);
    static void renumberFrom(TopicNode *parent, int row);

    std::unique_ptr<TopicNode> m_root;
};

} // namespace Orivel
