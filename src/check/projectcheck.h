#pragma once

#include <QList>
#include <QString>

namespace Orivel {

class TOvp;

// What a reader would trip over in the outputs, found by walking the project
// once: its topics in tree order, their pages, the files those refer to and
// the page templates. Nothing is fetched from the network and nothing is
// written.
enum class FindingKind {
    MissingPage,            // a topic's page does not exist
    UnreadablePage,         // a page that cannot be read as text
    BrokenLink,             // a local link to a file that does not exist
    MissingBookmark,        // page.htm#name where the page has no such anchor
    MissingResource,        // a picture, style sheet or script that does not exist
    OutsideProject,         // a link or picture outside the project folder (the builds skip those)
    OrphanPage,             // a page in the folder that no topic and no link reaches
    NoKeywords,             // a topic with a page but no index keyword
    SharedPage,             // a page shown by more than one topic
    DuplicateContextNumber, // two topics with one context number
    MissingTemplate,        // a page template that does not exist
    TemplateTag,            // a template without a tag the build needs
    WebAddress,             // an outside web address (listed, not fetched)
    Spelling,               // a word the dictionary does not know (when asked for)
};

enum class FindingSeverity {
    Error,   // a reader will see a broken thing
    Warning, // likely a mistake
    Note,
};

struct CheckFinding
{
    FindingKind kind = FindingKind::BrokenLink;
    FindingSeverity severity = FindingSeverity::Error;
    QString topic;   // the topic's title, when the finding belongs to one
    QString file;    // the file the finding stands in (a page, a template or the project file), absolute
    int line = 0;    // 1-based line in file; 0 when not known
    QString target;  // what is referred to, as written
    QString message; // one sentence for the reader of the report
    QString fix;     // a likely fix (the file's real name for a letter-case mismatch), or empty
};

struct CheckReport
{
    QString projectFile;
    QList<CheckFinding> findings; // in the order of the walk
    int count(FindingSeverity severity) const;
    bool hasErrors() const { return count(FindingSeverity::Error) > 0; }
};

CheckReport CheckProject(const TOvp &project);

class TopicNode;
// The topic a finding leads to, for opening its page: the first topic in
// tree order whose page is the finding's file, or, for a finding in the
// project file, the topic of that title. Null when there is none.
TopicNode *TopicForFinding(const TOvp &project, const CheckFinding &finding);

// A stable name of the kind for machine-readable reports ("broken-link").
QString FindingKindName(FindingKind kind);
// "error", "warning" or "note".
QString FindingSeverityName(FindingSeverity severity);

} // namespace Orivel
