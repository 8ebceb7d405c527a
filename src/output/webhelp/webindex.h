#pragma once

#include <QString>

namespace Orivel {

class TContents;

// The option list of the Web Help index page: one option per keyword whose
// value calls the page's writepage with the [title, address] pairs of the
// topics that share it, and a heading option for each keyword path level
// that has no entry of its own. Empty when no topic has a keyword.
QString MakeIndexForWeb(const TContents &contents);

} // namespace Orivel
