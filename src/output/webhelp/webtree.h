#pragma once

#include <QString>

#include <cstddef>
#include <vector>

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
// BranchWriting::Lazy), when lazyBranches is given, leaves each outermost
// branch's block empty, marked data-branch with the level of its folder, and
// hands on what lies inside it as records, one line per item:
//   level|indent|connector|kind|picture|href|title
// indent holds "l" (line) or "b" (blank) per indent picture, connector and
// picture are names of pictures in icons/ without ".gif" (connector empty
// when there is none), kind is "f" for a folder and "p" for a page, href and
// title are entity-encoded as in the markup, with "|" and line breaks as
// character references. The site keeps each branch in tree/b<folder>.js
// (BranchScript), which the page loads when the branch is first needed and
// builds into the same markup as a small tree's.
constexpr std::size_t LazyTreeItems = 2000;
enum class BranchWriting { BySize, Lazy, Whole };
struct TreeBranch
{
    int folder;      // the node number of the branch's folder
    QString records; // its items, as above
};
QString MakeJs(const TContents &contents, BranchWriting branches = BranchWriting::BySize,
               std::vector<TreeBranch> *lazyBranches = nullptr);
// The script of a branch's file: orivelTree(folder, "records").
QString BranchScript(const TreeBranch &branch);
QString MakeHTML(const TContents &contents);

} // namespace Orivel
