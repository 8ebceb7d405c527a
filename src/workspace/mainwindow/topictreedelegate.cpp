#include "workspace/mainwindow/topictreedelegate.h"

#include "project/ovp.h"
#include "workspace/mainwindow/treepicturelist.h"

#include <QPainter>

namespace Orivel {

namespace {

// The state picture and the picture side by side, as one decoration.
QPixmap combined(const QPixmap &state, const QPixmap &picture)
{
    QPixmap both(state.width() + picture.width() + 2, qMax(state.height(), picture.height()));
    both.fill(Qt::transparent);
    QPainter p(&both);
    p.drawPixmap(0, 0, state);
    p.drawPixmap(state.width() + 2, 0, picture);
    return both;
}

} // namespace

TopicTreeDelegate::TopicTreeDelegate(TOvp &ovp, QObject *parent)
    : QStyledItemDelegate(parent), m_ovp(ovp)
{
}

void TopicTreeDelegate::initStyleOption(QStyleOptionViewItem *option,
                                        const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QPixmap picture = TreePictureAt(index.data(TopicTreeModel::PictureRole).toInt());
    const QPixmap state = TreeStatePictureAt(index.data(TopicTreeModel::StatePictureRole).toInt());
    const QPixmap shown = state.isNull() ? picture : combined(state, picture);
    if (!shown.isNull()) {
        option->icon = QIcon(shown);
        option->decorationSize = shown.size();
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
    if (index.data(TopicTreeModel::KindRole).toInt() < 0)
        option->font.setBold(true);
    const QString url = index.data(TopicTreeModel::UrlRole).toString();
    if (!url.isEmpty() && url.compare(m_ovp.DefaultTopic, Qt::CaseInsensitive) == 0)
        option->palette.setColor(QPalette::Text, Qt::red);
}

} // namespace Orivel
