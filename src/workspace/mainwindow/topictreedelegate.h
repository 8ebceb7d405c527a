#pragma once

#include <QStyledItemDelegate>

namespace Orivel {

class TOvp;

// Draws the topic tree as authors expect it: each node's picture (templates
// with their state picture before it), section roots bold and the default
// topic red.
class TopicTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TopicTreeDelegate(TOvp &ovp, QObject *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    TOvp &m_ovp;
};

} // namespace Orivel
