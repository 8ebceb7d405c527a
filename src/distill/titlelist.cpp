/*
 * Keeps title entries in order and finds them by Url; the index does not follow Add, Insert or Url
 * edits, so call initializeUrls before GetItemByUrl.
 */
#include "distill/titlelist.h"

namespace Orivel {

TTitleList *TTitleLists::Add()
{
    return Insert(Count());
}

TTitleList *TTitleLists::Insert(int index)
{
    // Positions out of range are clamped: in a list of 4, -3 inserts at 0 and 9 appends.
    const int at = qBound(0, index, Count());
    return m_items.insert(m_items.begin() + at, std::make_unique<TTitleList>())->get();
}

void TTitleLists::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    // The index must not keep a freed entry.
    Urls.removeIf([entry = Items(index)](const auto &it) { return it.value() == entry; });
    // Erasing comes last, since Items(index) would otherwise already be the next entry.
    m_items.erase(m_items.begin() + index);
}

void TTitleLists::Clear()
{
    Urls.clear();
    m_items.clear();
}

void TTitleLists::initializeUrls()
{
    Urls.clear();
    for (const auto &item : m_items) {
        const QString key = item->Url.toLower();
        if (!Urls.contains(key))
            Urls.insert(key, item.get());
    }
}

TTitleList *TTitleLists::GetItemByUrl(const QString &url) const
{
    return Urls.value(url.toLower(), nullptr);
}

} // namespace Orivel
