#pragma once

namespace Orivel {

class TOvp;
class TopicNode;

// Expands or collapses one node and switches its picture within its pair.
// A node without children stays as it is.
void SetNodeExpanded(TOvp &ovp, TopicNode *node, bool expanded);
// The node and all its descendants.
void SetBranchExpanded(TOvp &ovp, TopicNode *node, bool expanded);
// The whole tree.
void SetTreeExpanded(TOvp &ovp, bool expanded);

} // namespace Orivel
