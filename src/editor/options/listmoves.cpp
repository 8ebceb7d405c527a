/*
 * Moves selected rows within a list or between two lists, changing the lists in place. Each
 * function first brings the selection into ascending order without repeats or invalid rows, which
 * its loops depend on.
 */
#include "editor/options/listmoves.h"

#include <algorithm>

namespace Orivel {

namespace {

QList<int> sortedValid(const QStringList &items, QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&items](int row) { return row < 0 || row >= items.size(); });
    return rows;
}

} // namespace

QList<int> MoveItemsUp(QStringList &items, const QList<int> &selected)
{
    QList<int> rows = sortedValid(items, selected);
    // From the top, so each row sees where the one above ended. In A B C D with rows 0, 1 and 3,
    // the first two stay and D passes C, giving rows 0, 1, 2.
    for (int i = 0; i < rows.size(); ++i) {
        const int row = rows.at(i);
        const bool blocked = row == 0 || (i > 0 && rows.at(i - 1) == row - 1);
        if (blocked)
            continue;
        items.swapItemsAt(row, row - 1);
        rows[i] = row - 1;
    }
    return rows;
}

QList<int> MoveItemsDown(QStringList &items, const QList<int> &selected)
{
    QList<int> rows = sortedValid(items, selected);
    // From the bottom, for the same reason.
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        const int row = rows.at(i);
        const bool blocked = row == items.size() - 1 || (i + 1 < rows.size() && rows.at(i + 1) == row + 1);
        if (blocked)
            continue;
        items.swapItemsAt(row, row + 1);
        rows[i] = row + 1;
    }
    return rows;
}

int TransferItems(QStringList &from, QStringList &to, const QList<int> &selected, bool all)
{
    QList<int> rows;
    if (all) {
        for (int i = 0; i < from.size(); ++i)
            rows << i;
    } else {
        rows = sortedValid(from, selected);
    }
    if (rows.isEmpty())
        return from.isEmpty() ? -1 : 0;
    for (int row : std::as_const(rows))
        to << from.at(row);
    // Backwards, so that a removal does not shift the rows still to be removed.
    for (int i = int(rows.size()) - 1; i >= 0; --i)
        from.removeAt(rows.at(i));
    if (from.isEmpty())
        return -1;
    return std::min(rows.first(), int(from.size()) - 1);
}

} // namespace Orivel
