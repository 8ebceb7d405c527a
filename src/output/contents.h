#pragma once

#include "output/thcobject.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Orivel {

class TOvp;
class TTitleLists;
class TopicNode;

// One topic of a build.
struct TContentsItem
{
    int Index = 0;
    QString Title;
    QString HTMLTitle;   // not used
    QString TitleSource; // not used
    QString StaticName;  // not used
    QString Url;     // native relative path; "$$unsavedpage<n>.htm" for an unsaved page
    int Level = 0;   // 1 for a topic directly under a section root
    int Icon = 0;    // tree picture + 1
    int Status = 0;
    QString WebAddress; // the outside address of a web-address topic (Status 3); Url stays empty
    QString Keywords;
    QString ContextNumber;
    QString LastPage;   // relative URL of the previous reachable page
    QString NextPage;   // relative URL of the next reachable page
    QString Navigation; // breadcrumb HTML of the ancestors
    QString ChapterNumber;
    bool LastInTheSameLevel = false;
    bool HasChildNode = false;
    bool Accessible = false; // the topic has a page to build
    bool ApplyTemp = false;  // the page is not merged into the template
};

using TContentsItems = std::vector<std::unique_ptr<TContentsItem>>;

// The texts of one topic's page, read when a build comes to it and released
// after, so that a build holds one page at a time and not every page.
struct TPageTexts
{
    QString All;     // the whole page source
    QString Content; // the page's body
    QString Style;   // the page's style elements before its body
};

// One build's topics: the table of contents and the pages outside it, with
// page texts, chapter numbers, previous/next links and breadcrumbs, and the
// output operations that work on them.
class TContents : public TThcObject
{
public:
    explicit TContents(const QString &programFolder);
    ~TContents() override;

    QString CDir; // the program's folder, with a trailing separator
    TOvp *ovp = nullptr;
    TContentsItems ContentsItems;
    TContentsItems NonContentsItems;
    QStringList FileListForCopy; // sorted, unique: files to copy into the working folder
    int UnsavedIndex = 1;
    int HtmlHelpCodepage = 0;
    bool HasUnsavedpage = false;
    QString DefaultPage;
    void Fill();
    TContentsItem *GetContentsItem(int index) const { return ContentsItems.at(index).get(); }

    // Appends the build's topics to a title list for the document export:
    // the table of contents one level up (its first level becomes 0), then,
    // unless discard, a heading addenda with the pages outside it below.
    void AssignToTitleList(TTitleLists &list, bool discard, const QString &addenda) const;

    // HTML Help sitemaps and context ids.
    QString MakeHHCList() const;
    QString MakeHHKList() const;
    void MakeContextSensitive(QString &alias, QString &map) const;

    // The CHM build's file gathering and page output, working folder W.
    void PrepareCopyFile();
    void PrepareCopyFileForCHM();
    void GetAllRefers(const QString &fileName);
    void OutputPages(const QString &workingFolder);

    // Adds a file to FileListForCopy, keeping it sorted; false when it was there.
    bool AddFileForCopy(const QString &fileName);

    // The start of an unsaved page: the blank page or the project's own.
    QString NewPageText() const;
    // The item's page as the builds use it (Word-made markup cleaned);
    // empty for a topic without an accessible page.
    TPageTexts PageTexts(const TContentsItem &item) const;

private:
    void Fill2(TopicNode *parentNode, TContentsItems &fillTo);
    void loadPage(TContentsItem &item, const QString &nodeUrl);
    void preprocess();

    TContentsItem *m_lastItem = nullptr;
    // While PrepareCopyFile gathers: the files so far, FileListForCopy unsorted.
    std::unique_ptr<QSet<QString>> m_gathered;
};

} // namespace Orivel
