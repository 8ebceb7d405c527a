#pragma once

#include <QString>

#include <functional>

namespace Orivel {

class TContents;
class TOvp;

// Joins every topic of the table of contents, in tree order, into one HTML
// file: numbered headings, page bodies with links between topics pointing at
// the headings, an optional contents list at the top. The files the pages
// refer to are copied beside it at the same relative paths. Lines go to the
// contents' OnInfo. False, with the reason, when no file was written.
bool BuildSingleHtml(TContents &contents, TOvp &project, QString *failure);

// The output folder of the single HTML file, ending with "/", or empty with
// the reason when it is unsafe to empty: not given, the project's root
// folder, a folder holding it, a file-system root or the home folder.
QString SingleHtmlOutputFolder(const TOvp &project, QString *reason);

// The operations of the single-HTML build on filled contents. Anchors in the
// file: "A" + position for a topic's heading, "toc" for the contents list.

// Takes the topic pages themselves out of FileListForCopy; their referenced
// files stay.
void PrepareCopyFileForSingleHtml(TContents &contents);
// Copies every file of FileListForCopy under outputFolder at its path
// relative to the project folder; files outside the project are skipped.
void OutputPagesSingleHTML(TContents &contents, const QString &outputFolder);
// Receives the single file's lines one by one, as they are made.
using SingleHtmlLines = std::function<void(const QString &line)>;
// The contents list: its opening line, then one line per topic, indented by
// level, linking to its heading (the file closes the list's element after).
void WriteSingleHtmlTOC(const TContents &contents, const SingleHtmlLines &line);
// Every topic's heading and body, line by line; each page is read when its
// topic comes and released after.
void WriteSingleHtml(const TContents &contents, const SingleHtmlLines &line);
// Links in str (relative to the project folder) to topic pages become links
// to their headings; links to a bookmark of a topic become that bookmark.
QString ChangeLinkForSingleHtml(const TContents &contents, const QString &str);

} // namespace Orivel
