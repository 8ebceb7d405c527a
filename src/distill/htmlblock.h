#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Orivel {

// One element while a distiller scanner walks a page: its tags, the HTML and
// text gathered inside it, and how much visible text it holds.
class THtmlTag
{
public:
    QString Name;
    QString Start;
    QString Inner;
    QString Tail;
    QString InnerText;
    bool HasHeading = false;
    bool NonDoc = false;
    int Blocks = 0;
    int CharCount = 0;
    bool Block = false;
    bool NotCut = true;
    bool InTop = true;
    bool Hide = false;
};

// The stack of open elements, root first; it owns its elements.
class THtmlTags
{
public:
    int Count() const { return int(m_items.size()); }
    // Frees elements from the end down to count; a count not smaller than
    // Count() changes nothing.
    void SetCount(int count);
    THtmlTag *Items(int index) const { return m_items.at(std::size_t(index)).get(); }
    THtmlTag *operator[](int index) const { return Items(index); }
    // Appends a new element and returns it.
    THtmlTag *Add();

private:
    std::vector<std::unique_ptr<THtmlTag>> m_items;
};

// Folds a closed child into its parent: text, HTML (with the child's own tags
// when withTags), block and character counts. A hidden parent counts nothing.
void MergeIntoParent(const THtmlTag &child, THtmlTag &parent, bool withTags);
// The same for a child that is freed next: its texts are moved rather than
// copied when they are the larger part, so closing a deep nesting stays linear.
void MergeIntoParent(THtmlTag &&child, THtmlTag &parent, bool withTags);

} // namespace Orivel
