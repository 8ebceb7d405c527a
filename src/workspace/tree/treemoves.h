#pragma once

namespace Orivel {

class TOvp;
class TopicNode;

// Commands on the selection (see CollectTopSelection): each selected topic
// goes with its subtree, section roots never move, and a node is never
// placed inside its own subtree. Every command ends with pictures refreshed
// and the project marked changed; the moves and the drop select the previous
// selection again, its first node in tree order current.

// Removes the selected topics with their subtrees when confirmed; page files
// are not touched.
void DeleteSelection(TOvp &ovp, bool confirmed);

// One place up or down among the siblings; adjacent selected siblings move as
// a block, and a block at the edge stays.
void MoveSelectionUp(TOvp &ovp);
void MoveSelectionDown(TOvp &ovp);
// Out of the parent, directly after it; a topic directly under its section
// root stays.
void MoveSelectionLeft(TOvp &ovp);
// Into the previous sibling, as its last child; a first child stays.
void MoveSelectionRight(TOvp &ovp);
// A no-link "New Item" heading before the first selected topic, then a move
// right, which puts the selection under it. Returns the heading.
TopicNode *MoveSelectionRightUnderHeading(TOvp &ovp);

// Drop zones of a drag over the tree.
enum class DropZone : int { AsChild = 0, Before = 1, After = 2 };
// A section root only takes drops as a child.
DropZone EffectiveDropZone(const TopicNode *target, DropZone zone);
// Whether the selection may be dropped on target: an unselected node while
// the current node is a topic.
bool DropAccepted(TOvp &ovp, const TopicNode *target);
// Drops the selection on target, keeping its order; the nodes take the kind of
// the section they land in. False when the drop is not accepted.
bool MoveSelectionTo(TOvp &ovp, TopicNode *target, DropZone zone);

} // namespace Orivel
