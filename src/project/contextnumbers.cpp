/*
 * Gives topics their context numbers, either one free number for a single topic or a new run over
 * the tree that overwrites earlier numbers.
 */
#include "project/contextnumbers.h"

#include "project/topictreemodel.h"

#include <QSet>

namespace Orivel {

namespace {
constexpr int firstContextNumber = 1000;
}

int NewSensitiveNumber(const TopicTreeModel &tree)
{
    QSet<QString> used;
    tree.forEachNode([&used](TopicNode *node, int) {
        if (!node->data.isSectionRoot())
            used.insert(node->data.ContextNumber);
    });
    // With 1000, 1001 and 1003 taken the search ends at 1002; numbers held by templates count as
    // taken too.
    int number = firstContextNumber;
    while (used.contains(QString::number(number)))
        ++number;
    return number;
}

void AutoSensitiveNumber(TopicTreeModel &tree)
{
    int next = firstContextNumber;
    bool inTemplates = false;
    tree.forEachNode([&](TopicNode *node, int) {
        // The flag outlives the visit and holds until the next section root.
        if (node->data.isSectionRoot())
            inTemplates = node->data.Kind == TLeftTreeData::TemplatesRoot;
        if (inTemplates || node->data.isSectionRoot())
            return;
        TLeftTreeData data = node->data;
        data.ContextNumber = QString::number(next++);
        tree.setNodeData(node, data);
    });
}

} // namespace Orivel
