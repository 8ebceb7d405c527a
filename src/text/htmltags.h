#pragma once

#include <QString>

namespace Orivel {

// The whole first tag that begins "<" + tagName (letter case ignored), up to
// the first ">" after the name, as written in the page; empty when none.
QString ExtractFirstTag(const QString &html, const QString &tagName);

// The value of the attribute name (letter case ignored) in the text of one
// tag; empty when the tag has no such attribute.
QString GetTagAttribute(const QString &tag, const QString &name);

// The names of the page's anchors that have a name and no link target,
// joined with CR LF.
QString ListBookmarkNames(const QString &html);

// Turns every run of whitespace inside the start tags of tagName into one
// blank. Texts longer than 100000 characters come back unchanged.
QString CollapseTagWhitespace(const QString &html, const QString &tagName);

} // namespace Orivel
