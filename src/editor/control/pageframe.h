#pragma once

#include <QString>

namespace Orivel {

// A page cut where the editing surface takes over: the text before the body's
// content (doctype, comments, the head as written, the body start tag) and the
// text after it are kept as they stand, so that what the engine cannot hold
// survives editing; only the body's content comes back from the engine.
struct PageFrame
{
    bool HasBody = false;  // a body start tag was found
    QString Lead;          // everything before the body start tag
    QString BodyTag;       // the body start tag as written
    QString Body;          // the body's content
    QString Tail;          // from the last body end tag to the end ("" when none)
    QString Doctype;       // the doctype declaration, when the page starts with one

    static PageFrame Split(const QString &html);

    // The page with a new body content and, when not empty, a new body tag.
    QString Join(const QString &body, const QString &bodyTag = QString()) const;
};

} // namespace Orivel
