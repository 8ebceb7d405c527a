#include "workspace/tree/treeexpansion.h"

#include "project/ovp.h"

namespace Orivel {

int PictureForExpansion(int picture, bool expanded)
{
    const bool paired = (picture >= 0 && picture <= 7) || picture == 42 || picture == 43
        || picture == 44 || picture == 45;
    if (!paired)
        return picture;
    const int closed = picture - picture % 2;
    return expanded ? closed + 1 : closed;
}

void SetNodeExpanded(TOvp &ovp, TopicNode *node, bool expanded)
{
    if (!node || !node->hasChildren())
        return;
    ovp.TreeView().setExpanded(node, expanded);
    ovp.TreeView().setPictures(node, PictureForExpansion(node->picture, expanded),
                               node->statePicture);
}

void SetBranchExpanded(TOvp &ovp, TopicNode *node, bool expanded)
{
    if (!node)
        return;
    SetNodeExpanded(ovp, node, expanded);
    TopicTreeModel::forEachDescendant(
        node, [&](TopicNode *child, int) { SetNodeExpanded(ovp, child, expanded); });
}

void SetTreeExpanded(TOvp &ovp, bool expanded)
{
    ovp.TreeView().forEachNode(
        [&](TopicNode *node, int) { SetNodeExpanded(ovp, node, expanded); });
}

} // namespace Orivel
