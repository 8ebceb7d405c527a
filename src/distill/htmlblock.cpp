/*
 * Keeps the stack of open elements and folds a closed element's text, HTML and counts into its
 * parent. Elements are freed from the end, so a child has to be folded before the stack is cut
 * below it.
 */
#include "distill/htmlblock.h"

#include <utility>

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
    // Elements live on the heap, so returned pointers stay valid while the vector grows.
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
    // A hidden parent also loses what it had counted before.
    parent.CharCount = parent.Hide ? 0 : parent.CharCount + child.CharCount;
}

namespace {

// parent + prefix + child + suffix, growing whichever text is longer.
void JoinInto(QString &parent, const QString &prefix, QString &&child, const QString &suffix)
{
    if (parent.size() >= child.size()) {
        parent += prefix;
        parent += child;
        parent += suffix;
        return;
    }
    // Each prepend lands in front, so prefix goes first and parent second.
    child.prepend(prefix);
    child.prepend(parent);
    child += suffix;
    parent = std::move(child);
}

} // namespace

void MergeIntoParent(THtmlTag &&child, THtmlTag &parent, bool withTags)
{
    JoinInto(parent.InnerText, QString(), std::move(child.InnerText), QString());
    if (withTags)
        JoinInto(parent.Inner, child.Start, std::move(child.Inner), child.Tail);
    else
        JoinInto(parent.Inner, QString(), std::move(child.Inner), QString());
    // A smaller child was copied, not moved; clearing leaves both cases alike.
    child.InnerText.clear();
    child.Inner.clear();
    parent.Blocks += child.Blocks;
    parent.CharCount = parent.Hide ? 0 : parent.CharCount + child.CharCount;
}

} // namespace Orivel
