#pragma once

namespace Orivel {

class TOvp;
class TopicNode;

// The member of a picture's closed/open pair for the state: (0,1), (2,3),
// (4,5), (6,7), (42,43) and (44,45), closed even. Other pictures stay.
int PictureForExpansion(int picture, bool expanded);

// Expands or collapses one node and switches its picture within its pair.
// A node without children stays as it is.
void SetNodeExpanded(TOvp &ovp, TopicNode *node, bool expanded);
// The node and all its descendants.
void SetBranchExpanded(TOvp &ovp, TopicNode *node, bool expanded);
// The whole tree.
void SetTreeExpanded(TOvp &ovp, bool expanded);

} // namespace Orivel
