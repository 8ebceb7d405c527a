#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Orivel {

class TTitleLists;

// One line of a document's keyword index: a keyword, or a second-level
// keyword below it ("Install/Windows" gives "Windows" below "Install"), and
// the bookmarks of the entries that have it, in list order, each once.
struct IndexTerm
{
    QString main;
    QString sub; // empty for a first-level line
    QStringList bookmarks;
};

// The index of the entries' keywords, sorted by the reader's alphabet
// without regard to letter case, keywords that differ in case only merged
// under the form first met; a second-level keyword comes with a line
// of its first level. Keywords are lines (CR LF, or "`\" as imported help
// joins them), a last level may end with "#place"; empty ones and entries
// without a bookmark are left out.
std::vector<IndexTerm> CollectKeywordIndex(const TTitleLists &list);

} // namespace Orivel
