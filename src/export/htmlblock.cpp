#include "export/htmlblock.h"

namespace Orivel {

void THtmlTags::SetCount(int count)
{
    if (count < 0)
        count = 0;
    if (count < Count())
        m_items.resize(std::size_t(count));
}

THtmlTag *THtmlTags::Add()
{
    m_items.push_back(std::make_unique<THtmlTag>());
    return m_items.back().get();
}

void MergeIntoParent(const THtmlTag &child, THtmlTag &parent, bool withTags)
{
    parent.InnerText += child.InnerText;
    if (withTags) {
        parent.Inner += child.Start;
        parent.Inner += child.Inner;
        parent.Inner += child.Tail;
    } else {
        parent.Inner += child.Inner;
    }
    parent.Blocks += child.Blocks;
    parent.CharCount = parent.Hide ? 0 : parent.CharCount + child.CharCount;
}

} // namespace Orivel
