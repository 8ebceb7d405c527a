/*
 * Stores a page's bookmarks, finds them by name in a linear search and sorts them by position; an
 * index is good only until the next Sort, while pointers survive sorting.
 */
#include "distill/topicbookmarks.h"

#include <utility>

namespace Orivel {

TBookmark *TBookmarks::Add()
{
    m_items.push_back(std::make_unique<TBookmark>());
    return m_items.back().get();
}

int TBookmarks::GetItemIdByName(const QString &name) const
{
    const QStringView wanted = name.startsWith(QLatin1Char('#')) ? QStringView(name).mid(1) : QStringView(name);
    if (wanted.isEmpty())
        return -1;
    for (int index = 0; index < Count(); ++index) {
        if (wanted.compare(m_items[std::size_t(index)]->Name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

TBookmark *TBookmarks::GetItemByName(const QString &name) const
{
    const int index = GetItemIdByName(name);
    return index < 0 ? nullptr : Items(index);
}

void TBookmarks::Sort()
{
    const std::size_t count = m_items.size();
    for (std::size_t a = 0; a + 1 < count; ++a) {
        // The exchange is not stable: positions 5, 5, 3 become 3, 5, 5 with the two fives swapped,
        // so a library sort could change the order.
        for (std::size_t b = a + 1; b < count; ++b) {
            if (m_items[b]->Position < m_items[a]->Position)
                std::swap(m_items[a], m_items[b]);
        }
    }
}

} // namespace Orivel
