#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Orivel {

// A place in a page that a contents entry points to; the page is cut into
// one piece per bookmark when several entries point into it.
class TBookmark
{
public:
    QString Name; // without "#"
    QString Title;
    int Position = 0; // 1-based position in the body where its piece begins; 0 until placed
};

// Owning list of bookmarks.
class TBookmarks
{
public:
    int Count() const { return int(m_items.size()); }
    TBookmark *Items(int index) const { return m_items.at(std::size_t(index)).get(); }
    TBookmark *operator[](int index) const { return Items(index); }
    TBookmark *Add();
    void Clear() { m_items.clear(); }
    // Finds by name ignoring letter case; one leading "#" is ignored. An empty
    // name finds nothing.
    TBookmark *GetItemByName(const QString &name) const;
    int GetItemIdByName(const QString &name) const;
    // Orders by position; bookmarks with equal positions keep the order this
    // exchange procedure gives them, which the piece numbering relies on.
    void Sort();

private:
    std::vector<std::unique_ptr<TBookmark>> m_items;
};

} // namespace Orivel
