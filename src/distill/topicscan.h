#pragma once

#include "distill/htmlblock.h"

#include <QHash>
#include <QString>

#include <vector>

namespace Orivel {

// The open-element stack of a page scanner, with the open elements indexed by
// name so that an end tag finds its element without walking the stack (deep,
// never-closed nestings in messy pages would make that quadratic).
class OpenElements
{
public:
    explicit OpenElements(THtmlTags &tags);
    // Empties the stack and pushes the root sentinel, which no end tag matches.
    void Reset();
    int Innermost() const { return m_tags.Count() - 1; }
    THtmlTag *Push(const QString &name);
    // Index of the innermost open element of that name (letter case ignored),
    // the root excluded; -1 when none.
    int FindOpen(const QString &name) const;
    // Frees the element at index and every element inside it.
    void CloseFrom(int index);

private:
    THtmlTags &m_tags;
    QHash<QString, std::vector<int>> m_byName;
};

// The text of a block as the scanners compare it: white space collapsed,
// entities decoded, control characters and blanks trimmed from both ends.
QString NormaliseBlockText(const QString &text);
// The file name an image tag shows, or empty for a navigation arrow
// (a name with "prev" or "next").
QString ImageTextName(const QString &tagText);
// Whether an image tag shows a navigation arrow.
bool IsNavigationImage(const QString &tagText);

} // namespace Orivel
