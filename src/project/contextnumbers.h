#pragma once

namespace Orivel {

class TopicTreeModel;

// The smallest number from 1000 up whose decimal text no topic uses as its
// context number (texts compared exactly, so "01000" does not block 1000).
int NewSensitiveNumber(const TopicTreeModel &tree);

// Numbers the topics before the templates section 1000, 1001, ... in tree
// order; templates keep their numbers.
void AutoSensitiveNumber(TopicTreeModel &tree);

} // namespace Orivel
