#pragma once

namespace Orivel {

class TOvp;
class TopicNode;

// Orders the children of node by title, comparing as the user's locale does,
// letter case included; with allLevels the children of every descendant too.
// Marks the project changed; pictures do not depend on the order.
void SortChildren(TOvp &ovp, TopicNode *node, bool allLevels);

} // namespace Orivel
