#include "output/contents.h"

#include "distill/titlelist.h"
#include "project/lefttreedata.h"

namespace Orivel {

namespace {

TTitleList *addEntry(TTitleLists &list, const TContentsItem &item, int level)
{
    TTitleList *entry = list.Add();
    entry->Topic = item.Title;
    entry->Index = item.Index;
    entry->Level = level;
    // A web-address topic takes its address: the document links to it.
    entry->Url = item.Status == TLeftTreeData::OutsideLink ? item.WebAddress : item.Url;
    entry->Icon = item.Icon;
    entry->Status = item.Status;
    entry->Keywords = item.Keywords;
    entry->ContextNumber = item.ContextNumber;
    entry->ChapterNumber = item.ChapterNumber;
    return entry;
}

} // namespace

void TContents::AssignToTitleList(TTitleLists &list, bool discard, const QString &addenda) const
{
    for (const auto &item : ContentsItems)
        addEntry(list, *item, item->Level - 1);
    if (discard || NonContentsItems.empty())
        return;
    TTitleList *heading = list.Add();
    heading->Topic = addenda;
    heading->Level = 0;
    heading->Status = 2;
    // One level below the heading: their own level already counts from 1.
    for (const auto &item : NonContentsItems)
        addEntry(list, *item, item->Level)->ChapterNumber.clear();
}

} // namespace Orivel
