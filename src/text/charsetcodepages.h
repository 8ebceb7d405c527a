#pragma once

#include <QList>
#include <QString>

namespace Orivel {

// Charset name (as found after "charset=" in a page) -> code page number, letter
// case ignored. Returns 0 when the name is not in the table.
int CharsetCodePage(const QString &charsetName);

// The same lookup as the value text ("936"), or an empty text when not found.
QString CharsetCodePages(const QString &charsetName);

// Every code page that the charset table names, ascending, each once.
QList<int> CharsetTableCodePages();

// Code page -> HTML charset name ("gb2312"); empty for code pages not in the map.
QString CodePageToCharsetName(int codePage);

// Code page -> font character-set number as text ("134"); "0" for any other.
QString CodePageToFontCharset(int codePage);

} // namespace Orivel
