#pragma once

#include <QString>

namespace Orivel {

// The record of one topic-tree node. The topic's title is the node's caption,
// not a field here.
struct TLeftTreeData
{
    enum StatusValue : int {
        LinkedPage = 0,  // Url names the topic's page file
        NewPage = 1,     // a new page that was never saved
        NoPage = 2,      // a heading without a page
        OutsideLink = 3, // Url is an outside web address
    };
    enum KindValue : int {
        TableOfContents = 0,
        PageOutsideToc = 1,
        Template = 2,
        TableOfContentsRoot = -1,
        PagesOutsideTocRoot = -2,
        TemplatesRoot = -3,
    };

    int Index = 0;          // not used
    int Level = 0;          // depth below the section root as read from the file
    QString Url;            // page relative to the root folder; may end with "#bookmark"
    int Icon = 0;           // 0 automatic, 1..42 tree picture Icon - 1
    int Status = 0;         // StatusValue
    QString Keywords;       // index keywords, one per line (CR LF)
    QString ContextNumber;  // decimal digits or empty
    bool ApplyTemp = false; // true: the page is not merged into the template
    bool Expanded = false;  // the expanded state read from the project file
    int Kind = 0;           // KindValue
    bool ApplyTemplate = false; // not used
    int OldLevel = 0;           // not used
    int OldAbsoluteIndex = 0;   // not used

    bool isSectionRoot() const { return Kind < 0; }
    bool operator==(const TLeftTreeData &) const = default;
};

} // namespace Orivel
