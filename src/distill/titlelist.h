#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Orivel {

// One topic of a flat, ordered title list: what the import reads from a help
// system's contents and what the document export walks.
class TTitleList
{
public:
    QString Topic;
    int Index = 0;
    int Level = 0;
    QString Url;
    int Icon = 0;
    int Status = 0; // 0 page, 2 heading without a page, 3 outside web address
    QString Keywords;
    QString ContextNumber;
    QString ChapterNumber;
    QString Bookmark;
};

// The ordered list; it owns its entries.
class TTitleLists
{
public:
    int Count() const { return int(m_items.size()); }
    TTitleList *Items(int index) const { return m_items.at(std::size_t(index)).get(); }
    TTitleList *operator[](int index) const { return Items(index); }
    // Appends a new empty entry and returns it.
    TTitleList *Add();
    // Inserts a new empty entry before index (at the end when index is Count()).
    TTitleList *Insert(int index);
    void Delete(int index);
    void Clear();

    // Lower-case Url of each entry, mapped to the first entry that has it.
    // A snapshot: rebuilt only by initializeUrls.
    QMap<QString, TTitleList *> Urls;
    void initializeUrls();
    TTitleList *GetItemByUrl(const QString &url) const;

private:
    std::vector<std::unique_ptr<TTitleList>> m_items;
};

// Progress: a line of text and a percentage.
using TProcEvent = std::function<void(const QString &info, int persent)>;

} // namespace Orivel
