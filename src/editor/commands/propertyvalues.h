#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

// The values the table, cell, picture and page dialogs show and write: the
// rules that need no widget.

// A width or height as the dialogs show it: the leading integer (written in
// decimal; empty when the text does not begin with one) and whether the rest
// is exactly "%". '100%' -> 100 %, '20' -> 20, '50px' -> 50, 'auto' -> none.
struct WidthValue
{
    QString Number;
    bool Percent = false;
};
WidthValue ReadWidth(const QString &text);

// The attribute text of a number and unit, in the form the attribute had
// before: a percentage is "N%"; a pixel width stays "Npx" when it was
// written so, else it is the number alone. An empty number gives "".
QString WidthText(const QString &number, bool percent, const QString &previous = QString());

// A colour as it is written into a page: colour values ("#RGB", "#RRGGBB",
// with or without "#", any letter case) become "#rrggbb"; other text (a
// colour name) is kept as typed, trimmed.
QString PageColor(const QString &text);

// The common value of the cells' attribute, or NotSameValue as soon as one
// differs from the one before it; "" for no cells.
QString CommonValue(const QStringList &values);
inline constexpr const char16_t *NotSameValue = u"#$NOTSAME$#";

// A line of the table dialog's column list: 'Col1 : "50%"'.
QString ColumnLine(int column, const QString &width);
// The width a column line holds, without its quotation marks.
QString ColumnLineWidth(const QString &line);

// What a new table is made of.
struct NewTable
{
    int Rows = 2;
    int Columns = 2;
    QString Width = QStringLiteral("100");
    bool WidthPercent = true;
    QString Border = QStringLiteral("1");
    QString Padding = QStringLiteral("2");
    QString Spacing = QStringLiteral("0");
    QString BorderColor = QStringLiteral("#000000");
    QString BackColor;
    QStringList ColumnWidths; // one per column; "" for none
};
// The table's markup, every cell holding a non-breaking space. Empty fields
// give no attribute.
QString NewTableHtml(const NewTable &table);

} // namespace Orivel
