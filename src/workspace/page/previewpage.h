#pragma once

#include <QString>

namespace Orivel {

class TOvp;
class TopicNode;

// The nodes directly before and after a node in tree order (a node before
// its children); nullptr past either end of the tree.
TopicNode *NodeBefore(const TopicNode *node);
TopicNode *NodeAfter(const TopicNode *node);

// The Urls of the nearest table-of-contents topics before and after the node
// that have a page, relative to the node's page; empty when the neighbour in
// tree order is no table-of-contents topic.
QString PreviousPageUrl(const TopicNode *node);
QString NextPageUrl(const TopicNode *node);

// The breadcrumb of a table-of-contents topic: its ancestors below the
// section root, outermost first, each a link to its page or its plain
// title, each followed by " &gt; ". Empty unless the parent is a topic.
QString PreviewNav(const TopicNode *node);

// The page as the preview shows it: merged into the project's HTML Help
// template unless the preview goes without templates, the topic is a
// template or keeps out of them, or the project has none. currentUrl is the
// page's full path, source its text.
QString PreviewPageText(const TOvp &ovp, const TopicNode *node, const QString &source,
                        const QString &currentUrl, bool withTemplate);

// The page ready for the preview: meta elements that switch the rendering
// mode of another browser are removed.
QString PreviewDocumentText(const QString &html);

// The address a link of the preview gets instead of its own: a script that
// says links are off and shows the address, relative to baseFolder when it
// lies inside it.
QString DisabledLinkHref(const QString &href, const QString &baseFolder);

} // namespace Orivel
