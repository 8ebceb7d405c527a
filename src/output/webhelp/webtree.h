#pragma once

#include <QString>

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
QString MakeJs(const TContents &contents);
QString MakeHTML(const TContents &contents);

} // namespace Orivel
