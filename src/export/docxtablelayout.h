#pragma once

#include <QString>

namespace Orivel {

// What a table's layout needs to know of the WordprocessingML its cells
// hold, read from the markup the converter wrote.

// Makes body content fit a width in twips: a table wider than it is scaled
// down whole (its columns, cells, nested tables and pictures alike), and a
// picture outside tables wider than it is scaled to it, its proportions
// kept. Content that fits is returned unchanged.
QString FitContentToWidth(const QString &xml, int widthTwips);

// The number of characters of text the content shows.
int ContentTextLength(const QString &xml);

// The width in twips below which the content cannot be laid out well: its
// longest word, a picture (which is scaled down, to an inch at the least),
// or a few characters for each column of a nested table.
int ContentMinimumWidth(const QString &xml);

// Whether the content shows text and all of it is bold.
bool IsAllBold(const QString &xml);

} // namespace Orivel
