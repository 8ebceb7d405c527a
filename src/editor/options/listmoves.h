#pragma once

#include <QList>
#include <QStringList>

namespace Orivel {

// The moves of the options dialog's lists, on the items and the selected
// rows; each returns the rows selected afterwards.

// Moves the selected items one place up (down); a selected item does not
// pass another selected one, and items at the edge stay.
QList<int> MoveItemsUp(QStringList &items, const QList<int> &selected);
QList<int> MoveItemsDown(QStringList &items, const QList<int> &selected);

// Takes the selected items (all of them when all is set) out of from and
// appends them to to in their order. The row from selects afterwards: the
// one now at the first moved item's place, else its last, else none (-1);
// the first when nothing was selected.
int TransferItems(QStringList &from, QStringList &to, const QList<int> &selected, bool all);

} // namespace Orivel
