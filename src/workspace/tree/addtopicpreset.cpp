#include "workspace/tree/addtopicpreset.h"

#include "project/ovp.h"
#include "workspace/tree/treeselection.h"

namespace Orivel {

namespace {

int sectionTab(const TopicNode *node)
{
    const TopicNode *root = SectionRoot(const_cast<TopicNode *>(node));
    return -root->data.Kind - 1;
}

} // namespace

AddTopicPreset AddTopicPresetFor(int tag, const TopicNode *current)
{
    AddTopicPreset preset;
    preset.dialogKind = current ? current->data.Kind : TLeftTreeData::TableOfContentsRoot;
    preset.tab = current ? sectionTab(current) : 0;
    if (tag >= 1 && tag <= 4) {
        preset.insertPosition = tag == 4 ? 0 : tag;
    } else if (tag >= 10 && tag <= 12) {
        preset.tab = tag - 10;
        preset.insertPosition = 3;
    }
    return preset;
}

InsertModeChoices InsertModeChoicesFor(int tab, int dialogKind, int position)
{
    InsertModeChoices choices;
    choices.items = {QStringLiteral("Insert end"), QStringLiteral("Insert before"),
                     QStringLiteral("Insert after")};
    if (tab == dialogKind) {
        choices.items.append(QStringLiteral("Insert child"));
        choices.position = position;
    } else {
        choices.items.append(QStringLiteral("Append"));
        choices.enabled = false;
        choices.position = 3;
    }
    return choices;
}

bool FinishAddTopics(TOvp &ovp, const QList<TopicNode *> &added, AddItemType type)
{
    if (added.isEmpty())
        return false;
    ovp.SetIcon();
    SelectNodes(ovp, added);
    ovp.ProjectChanged = true;
    return added.size() == 1
        && (type == AddItemType::NewBlankPage || type == AddItemType::NoLink);
}

} // namespace Orivel
