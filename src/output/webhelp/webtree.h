#pragma once

#include <QString>

#include <cstddef>

namespace Orivel {

class TContents;

// The pictures of a topic in the contents tree: closed, then open.
struct TIconPair
{
    QString closed;
    QString open;
};

// The pictures of a topic with tree picture Icon; realColor is the project's
// RealColorIcon.
TIconPair IconArray(int Icon, bool IsFolder, bool realColor);

// The contents tree of a Web Help site as nested blocks, from the assembled
// and preprocessed contents and the tree settings of contents.ovp.
// MakeJs: branches collapsed, links and expanders call the tree script of
// the contents page. MakeHTML: every branch open, no script calls.
//
// A large tree (more than LazyTreeItems items, or any tree with
// BranchWriting::Lazy) keeps what lies inside each outermost branch as
// records in an inert script element "b" + N (data-level: the level of folder
// N), one line per item, until the page builds the branch when it is first
// needed:  level|indent|connector|kind|picture|href|title
// indent holds "l" (line) or "b" (blank) per indent picture, connector and
// picture are names of pictures in icons/ without ".gif" (connector empty
// when there is none), kind is "f" for a folder and "p" for a page, href and
// title are entity-encoded as in the markup, with "|" and line breaks as
// character references. The page writes the same markup as for a small tree.
constexpr std::size_t LazyTreeItems = 2000;
enum class BranchWriting { BySize, Lazy, Whole };
QString MakeJs(const TContents &contents, BranchWriting branches = BranchWriting::BySize);
QString MakeHTML(const TContents &contents);

} // namespace Orivel
