#pragma once

#include <QString>

namespace Orivel {

class TOvp;
class TopicNode;

// Which tree commands the menus and the toolbar offer for the current node
// and the selection.
struct TreeCommandState
{
    // Context menu: the four add items of topics, or a root's own add item.
    bool addBeforeVisible = false;
    bool addAfterVisible = false;
    bool addChildVisible = false;
    bool addEndVisible = false;
    bool addToTocVisible = false;      // "页面添加到 TOC..."
    bool addPageVisible = false;       // "添加页面..."
    bool addTemplateVisible = false;   // "添加模板..."
    bool deleteItemEnabled = false;    // "删除"
    bool setDefaultTopicVisible = false;
    bool useTemplateVisible = false;
    bool noTemplateVisible = false;
    bool renameEnabled = false;
    // Toolbar: delete, the four moves and move right under a heading.
    bool selectionCommandsEnabled = false;
    // Two or more topics selected: the single-topic fields are emptied and
    // disabled, and an icon choice applies to every selected node.
    bool multiSelection = false;
    bool iconBoxEnabled = false;
    bool titleAndUrlEnabled = false;
};
TreeCommandState TreeCommandsFor(TOvp &ovp);

// Renames a topic in place; section roots keep their titles. True when the
// title was applied.
bool CanRenameTopic(const TopicNode *node);
bool RenameTopic(TOvp &ovp, TopicNode *node, const QString &title);

} // namespace Orivel
