#pragma once

#include <QList>
#include <QString>
#include <QStringView>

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

// The same rules for one word of the page in the editor: chunk is the run of
// characters without blanks it stands in, offset where it begins there.
// False for a part of an address or extension and for words with digits.
bool IsCheckedWordOf(QStringView chunk, qsizetype offset);

} // namespace Orivel
