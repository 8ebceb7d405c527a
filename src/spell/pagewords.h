#pragma once

#include <QList>
#include <QString>

namespace Orivel {

struct PageWord
{
    QString Word;
    int Line = 0; // 1-based line of the page file where the word begins
};

// The words of a page's text that a spelling check looks at: markup,
// comments, the head, scripts, styles and the content of code, pre and
// textarea elements are left out, character references are decoded, text
// split by inline tags (sp<b>ell</b>) stays one word, and addresses (web
// and mail addresses, file names and paths, file name extensions) and words
// with digits (also in hyphenated terms such as "UTF-8") are skipped.
QList<PageWord> PageWords(const QString &html);

} // namespace Orivel
