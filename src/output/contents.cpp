#include "output/contents.h"

#include "export/styleblocks.h"
#include "project/blankpage.h"
#include "project/ovp.h"
#include "text/htmlentities.h"
#include "text/htmlparts.h"
#include "text/htmlrefer.h"
#include "text/languages.h"
#include "text/pathforms.h"
#include "text/textfiles.h"
#include "text/wordhtmlcleaner.h"

#include <QFileInfo>

#include <algorithm>

namespace Orivel {

namespace {

// One ancestor in a topic's breadcrumb: its entity-encoded title and its Url.
struct TrailStep
{
    QString title;
    QString url;
};

QString breadcrumb(const QList<TrailStep> &trail, const QString &url)
{
    QString navigation;
    for (const TrailStep &step : trail) {
        if (step.url.trimmed().isEmpty()) {
            navigation += step.title + QLatin1String(" &gt; ");
        } else {
            navigation += QLatin1String("<A href=\"") + MakeRelativeUrl(url, step.url)
                          + QLatin1String("\">") + step.title + QLatin1String("</A> &gt; ");
        }
    }
    return navigation;
}

} // namespace

TContents::TContents(const QString &programFolder) : CDir(programFolder)
{
    if (!CDir.isEmpty() && !CDir.endsWith(u'/'))
        CDir += u'/';
}

TContents::~TContents() = default;

void TContents::Fill()
{
    ContentsItems.clear();
    NonContentsItems.clear();
    UnsavedIndex = 1;
    m_lastItem = nullptr;
    Fill2(ovp->tnTableOfContents, ContentsItems);
    // Previous and next links never cross from one list to the other.
    m_lastItem = nullptr;
    Fill2(ovp->tnUnvisiblePages, NonContentsItems);
    if (!ContentsItems.empty())
        preprocess();
    HtmlHelpCodepage = Languages().GetCodepageById(ovp->Language);
}

// Walks the descendants of parentNode in tree order without recursion, so
// that no nesting depth can exhaust the stack; the breadcrumb trail is kept
// as a list of ancestors.
void TContents::Fill2(TopicNode *parentNode, TContentsItems &fillTo)
{
    struct Frame
    {
        TopicNode *node;
        int next;
    };
    std::vector<Frame> stack{{parentNode, 0}};
    QList<TrailStep> trail;
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next == frame.node->childCount()) {
            stack.pop_back();
            if (!trail.isEmpty() && !stack.empty())
                trail.removeLast();
            continue;
        }
        TopicNode *node = frame.node->child(frame.next++);
        auto item = std::make_unique<TContentsItem>();
        item->Index = int(fillTo.size());
        item->Title = node->caption;
        item->Level = int(stack.size());
        item->Icon = node->picture + 1;
        item->Status = node->data.Status;
        item->Keywords = node->data.Keywords;
        item->ContextNumber = node->data.ContextNumber;
        item->ApplyTemp = node->data.ApplyTemp;
        loadPage(*item, node->data.Url);

        if (item->Accessible) {
            item->Navigation = breadcrumb(trail, item->Url);
            if (m_lastItem) {
                m_lastItem->NextPage = MakeRelativeUrl(m_lastItem->Url, item->Url);
                item->LastPage = MakeRelativeUrl(item->Url, m_lastItem->Url);
            }
            m_lastItem = item.get();
        }
        if (node->hasChildren()) {
            trail.append({EncodeHtmlEntities(item->Title), item->Url});
            stack.push_back({node, 0});
        }
        fillTo.push_back(std::move(item));
    }
}

void TContents::loadPage(TContentsItem &item, const QString &nodeUrl)
{
    switch (item.Status) {
    case TLeftTreeData::LinkedPage: {
        item.Url = nodeUrl;
        if (DefaultPage.isEmpty())
            DefaultPage = item.Url;
        const QString file = ovp->RootDir + item.Url;
        item.Accessible = QFileInfo(file).isFile();
        break;
    }
    case TLeftTreeData::OutsideLink:
        item.WebAddress = nodeUrl.trimmed();
        break;
    case TLeftTreeData::NewPage:
        HasUnsavedpage = true;
        if (DefaultPage.isEmpty())
            DefaultPage = QStringLiteral("$$unsavedpage1.htm");
        item.Url = QStringLiteral("$$unsavedpage%1.htm").arg(UnsavedIndex++);
        item.Accessible = true;
        break;
    default:
        break;
    }
}

QString TContents::NewPageText() const
{
    return MakeBlankPage(*ovp, TLeftTreeData::TableOfContents, CDir).Text;
}

TPageTexts TContents::PageTexts(const TContentsItem &item) const
{
    TPageTexts texts;
    if (!item.Accessible)
        return texts;
    if (item.Status == TLeftTreeData::NewPage) {
        texts.All = NewPageText();
        texts.Content = ExtractHtmlBody(texts.All);
        return texts;
    }
    texts.All = CleanWordHtml(LoadTextFile(ovp->RootDir + item.Url));
    texts.Content = ExtractHtmlBody(texts.All);
    texts.Style = ExtractStyleBlocks(texts.All);
    return texts;
}

// Chapter numbers and tree-shape flags of the table of contents, in one pass
// forwards and one backwards.
void TContents::preprocess()
{
    std::vector<int> counters;
    const int count = int(ContentsItems.size());
    for (int i = 0; i < count; ++i) {
        TContentsItem &item = *ContentsItems[i];
        const int level = std::max(1, item.Level);
        counters.resize(level, 0);
        ++counters[level - 1];
        if (level == 1) {
            item.ChapterNumber = QString::number(counters[0]) + u'.';
        } else {
            QStringList parts;
            for (int number : counters)
                parts += QString::number(number);
            item.ChapterNumber = parts.join(u'.');
        }
        item.HasChildNode = i + 1 < count && ContentsItems[i + 1]->Level > item.Level;
    }
    // siblingFollows[k]: an item of level k comes later with nothing shallower
    // between it and the current position.
    std::vector<bool> siblingFollows;
    for (int i = count - 1; i >= 0; --i) {
        TContentsItem &item = *ContentsItems[i];
        const auto level = std::size_t(std::max(1, item.Level));
        siblingFollows.resize(level + 1, false);
        item.LastInTheSameLevel = !siblingFollows[level];
        siblingFollows[level] = true;
    }
}

bool TContents::AddFileForCopy(const QString &fileName)
{
    if (!m_gathered)
        return InsertSortedUnique(FileListForCopy, fileName);
    if (m_gathered->contains(fileName))
        return false;
    m_gathered->insert(fileName);
    FileListForCopy.append(fileName);
    return true;
}

} // namespace Orivel
