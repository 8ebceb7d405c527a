#include "export/keywordindex.h"

#include "distill/titlelist.h"

#include <QCollator>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace Orivel {

namespace {

// A keyword as first met, and the bookmarks of the entries that have it.
struct Term
{
    QString name;
    QStringList bookmarks;
};

// Keywords that differ in letter case only are one line: keyed by their
// case-folded form.
struct MainTerm
{
    Term line;
    std::map<QString, Term> subs;
};

void addBookmark(Term &term, const QString &name, const QString &bookmark)
{
    if (term.name.isEmpty())
        term.name = name;
    if (!bookmark.isEmpty() && !term.bookmarks.contains(bookmark))
        term.bookmarks += bookmark;
}

} // namespace

std::vector<IndexTerm> CollectKeywordIndex(const TTitleLists &list)
{
    static const QRegularExpression lineBreak(QStringLiteral("`\\\\|\\r\\n|\\r|\\n"));
    std::map<QString, MainTerm> terms;
    for (int i = 0; i < list.Count(); ++i) {
        const TTitleList &entry = *list[i];
        if (entry.Bookmark.isEmpty() || entry.Keywords.isEmpty())
            continue;
        for (QString line : entry.Keywords.split(lineBreak, Qt::SkipEmptyParts)) {
            // "Templates/Buttons#buttons": the part after "#" names a place in
            // the page, which the document's index leads to by the entry.
            line = line.section(u'#', 0, 0);
            const qsizetype slash = line.indexOf(u'/');
            const QString main = (slash < 0 ? line : line.left(slash)).simplified();
            const QString sub = slash < 0 ? QString() : line.mid(slash + 1).simplified();
            if (main.isEmpty())
                continue;
            MainTerm &term = terms[main.toCaseFolded()];
            if (sub.isEmpty())
                addBookmark(term.line, main, entry.Bookmark);
            else {
                addBookmark(term.line, main, QString());
                addBookmark(term.subs[sub.toCaseFolded()], sub, entry.Bookmark);
            }
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto byName = [&collator](const Term *a, const Term *b) { return collator.compare(a->name, b->name) < 0; };
    std::vector<const MainTerm *> mains;
    for (const auto &term : terms)
        mains.push_back(&term.second);
    std::sort(mains.begin(), mains.end(),
              [&](const MainTerm *a, const MainTerm *b) { return byName(&a->line, &b->line); });
    std::vector<IndexTerm> index;
    for (const MainTerm *main : mains) {
        index.push_back({main->line.name, QString(), main->line.bookmarks});
        std::vector<const Term *> subs;
        for (const auto &sub : main->subs)
            subs.push_back(&sub.second);
        std::sort(subs.begin(), subs.end(), byName);
        for (const Term *sub : subs)
            index.push_back({main->line.name, sub->name, sub->bookmarks});
    }
    return index;
}

} // namespace Orivel
