#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Orivel {

class TOvp;
class TopicNode;

// Where AddTopicNode places a new node. Before, After and Child refer to the
// tree's current node, the others to the anchor.
enum class InsertMode : int {
    End = 0,          // last child of the anchor
    Before = 1,       // directly before the current node
    After = 2,        // directly after the current node
    Child = 3,        // last child of the current node
    BeforeAnchor = 4, // directly before the anchor
};

// Adds a topic with a fresh record (Kind is left to TOvp::SetIcon). Nothing
// is added, and nullptr returned, when the reference node is missing; a
// section root as reference of a sibling placement takes the node as its last
// child, so no node ever lands beside the roots.
TopicNode *AddTopicNode(TOvp &ovp, TopicNode *anchor, const QString &title, const QString &url,
                        int icon, int status, InsertMode mode, bool newContextNumber);

// Anchor and mode for adding into the section of a tab (0 table of contents,
// 1 pages outside it, 2 templates): inside the current node's own section
// the mode stands and "end" means after the current node's siblings;
// elsewhere nodes are appended to the section root.
struct AddPlacement
{
    TopicNode *anchor = nullptr;
    InsertMode mode = InsertMode::End;
};
AddPlacement ResolveAddPlacement(TOvp &ovp, int tab, InsertMode chosenMode);

// "New Item" (or "New Template") nodes: status NewPage or NoPage, each with a
// new context number; count is held to 1..999.
QList<TopicNode *> AddNewItems(TOvp &ovp, const AddPlacement &placement, const QString &title,
                               int status, int count);

// How the title of an existing page is found.
enum class PageTitleMode : int {
    HtmlTitle = 1,             // the page's <title>
    FirstHeading = 2,          // the text of its first h1
    NameWithoutExtension = 3,
    WholeFileName = 4,
};
QString PageTitle(const QString &fileName, PageTitleMode mode);
// A page's Url: relative to the project folder, with ".." steps when the file
// lies outside it; absolute while the project has no folder yet.
QString ProjectRelativeUrl(const TOvp &ovp, const QString &fileName);
// One linked node per file, in the given order.
QList<TopicNode *> AddExistingFiles(TOvp &ovp, const AddPlacement &placement,
                                    const QStringList &fileNames, PageTitleMode titleMode);

} // namespace Orivel
