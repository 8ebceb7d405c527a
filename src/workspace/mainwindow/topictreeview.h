#pragma once

#include "workspace/tree/treemoves.h"

#include <QPointer>
#include <QTimer>
#include <QTreeView>

namespace Orivel {

class TOvp;

// The zone of a drag at offset y inside a row of the given height: the top
// quarter inserts before, the bottom third after, the middle makes a child.
// Section roots only take children.
DropZone DropZoneAt(int offset, int rowHeight, const TopicNode *target);

// The topic tree with its own drag and drop: the selection is dropped before,
// after or into the node under the pointer through the core's moves.
class TopicTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit TopicTreeView(TOvp &ovp, QWidget *parent = nullptr);

    static QString DragFormat();

signals:
    // The zone's name while dragging, empty when the drag ends.
    void dropZoneShown(const QString &name);
    void dropped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TopicNode *targetAt(const QPoint &position, DropZone *zone) const;
    void clearDrop();

    TOvp &m_ovp;
    QPoint m_pressPosition;
    bool m_pressed = false;
    QRect m_mark;
    QPersistentModelIndex m_expandTarget;
    QTimer m_expandTimer;
};

} // namespace Orivel
