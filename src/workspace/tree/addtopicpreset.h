#pragma once

#include <QList>
#include <QStringList>

namespace Orivel {

class TOvp;
class TopicNode;

// How the add-topic dialog opens for a command tag: 0 the toolbar, 1 to 4
// before, after, child, end, 10 to 12 the section roots' add items.
struct AddTopicPreset
{
    int tab = 0;        // 0 table of contents, 1 pages outside it, 2 templates
    int dialogKind = 0; // the current node's Kind
    int insertPosition = 1;
};
AddTopicPreset AddTopicPresetFor(int tag, const TopicNode *current);

// The insert-mode list of a tab: the four modes on the tab of the dialog's
// kind, else a fixed, disabled "Append".
struct InsertModeChoices
{
    QStringList items;
    bool enabled = true;
    int position = 0;
};
InsertModeChoices InsertModeChoicesFor(int tab, int dialogKind, int position);

// What the dialog added.
enum class AddItemType { NewBlankPage, NoLink, ExistingFiles, PrebuiltTemplate };

// The end of every add: pictures refreshed and exactly the new nodes
// selected. True when the single new node's title should open for editing.
bool FinishAddTopics(TOvp &ovp, const QList<TopicNode *> &added, AddItemType type);

} // namespace Orivel
