#pragma once

#include <QList>

namespace Orivel {

class TOvp;
class TopicNode;

// Depth counted from the section roots: 0 for a root, 1 directly under it.
int TreeDepth(const TopicNode *node);
// The node's ancestor of depth 0; the node itself for a root.
TopicNode *SectionRoot(TopicNode *node);
// True when ancestor lies above node (a node is not its own ancestor).
bool IsAncestor(const TopicNode *ancestor, const TopicNode *node);

// The tree's current node; nullptr when there is none.
TopicNode *CurrentNode(TOvp &ovp);
// Every selected node, in tree order.
QList<TopicNode *> SelectedNodes(TOvp &ovp);
// The selected topics in tree order, without those whose ancestor is in the
// list too: what moves and deletes work on, each with its subtree.
QList<TopicNode *> CollectTopSelection(TOvp &ovp);
// Selects exactly these nodes; the first becomes the current node.
void SelectNodes(TOvp &ovp, const QList<TopicNode *> &nodes);

} // namespace Orivel
