/*
 * Chooses which picture a topic node shows. TopicPicture decides by section kind, and in the table
 * of contents the topic's own icon wins over the given defaults. Closed and open pictures are
 * neighbours with the closed one even, so rounding down and adding one for an expanded node finds
 * the right one.
 */
#include "project/treepictures.h"

#include "project/topictreemodel.h"

namespace Orivel {

int PictureForExpansion(int picture, bool expanded)
{
    const bool paired = (picture >= 0 && picture <= 7) || picture == 42 || picture == 43
        || picture == 44 || picture == 45;
    if (!paired)
        return picture;
    // Picture 43 gives 43 - 1 = 42 when closed and 42 + 1 = 43 when expanded.
    const int closed = picture - picture % 2;
    return expanded ? closed + 1 : closed;
}

namespace {

// The folder-like pictures come in closed/open pairs (0,1) ... (6,7).
constexpr int lastPairedPicture = 7;

int pairedPicture(int picture, bool expanded)
{
    const int closed = picture - picture % 2;
    return expanded ? closed + 1 : closed;
}

int tocPicture(const TopicNode &node, int hasChildPicture, int noChildPicture)
{
    // The icon is one-based, with 0 for no choice: icon 3 means picture 2, or 3 on an expanded
    // node with children.
    const int icon = node.data.Icon;
    if (!node.hasChildren())
        return icon > 0 ? icon - 1 : noChildPicture;
    if (icon > 0) {
        const int picture = icon - 1;
        return picture <= lastPairedPicture ? pairedPicture(picture, node.expanded) : picture;
    }
    // The lower bound matters: -1 would otherwise be turned into picture 0 or 1.
    if (hasChildPicture >= 0 && hasChildPicture <= lastPairedPicture)
        return pairedPicture(hasChildPicture, node.expanded);
    return hasChildPicture;
}

} // namespace

int TopicPicture(const TopicNode &node, int kind, int hasChildPicture, int noChildPicture)
{
    switch (kind) {
    case TLeftTreeData::TableOfContents:
        return tocPicture(node, hasChildPicture, noChildPicture);
    case TLeftTreeData::PageOutsideToc:
    case TLeftTreeData::Template:
        if (node.hasChildren())
            return node.expanded ? TreePicture::OutsideTocWithChildrenOpen
                                 : TreePicture::OutsideTocWithChildren;
        return kind == TLeftTreeData::Template ? TreePicture::TemplateWithoutChildren
                                               : TreePicture::OutsideTocPage;
    default:
        return -1;
    }
}

} // namespace Orivel
