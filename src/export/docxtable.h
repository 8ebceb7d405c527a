#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace Orivel {

// A table as the page gives it, its cells' content already converted, and
// its writing as WordprocessingML: the cells laid on a grid (spans leave
// merged continuations), column widths from the widths given and from the
// cells' text, a header row repeated on every page, nested tables and
// pictures fitted to their cells, and a little space after the table.

struct DocxCell
{
    QString content;
    int colspan = 1;
    int rowspan = 1;
    std::optional<int> width;
    QString fill;
    QString verticalAlign;
    bool header = false;
};

struct DocxRow
{
    std::vector<DocxCell> cells;
    QString fill;
};

struct DocxTable
{
    std::vector<DocxRow> rows;
    int width = 0;
    bool borders = true;
    QString fill;
    std::size_t frameDepth = 0; // the stack depth of the table element
};

QString RenderDocxTable(const DocxTable &table);

} // namespace Orivel
