#include "export/docxtable.h"

#include "export/docxtablelayout.h"

#include <algorithm>

namespace Orivel {

namespace {

constexpr int CellMargin = 80; // twips left and right inside a table cell

} // namespace

QString RenderDocxTable(const DocxTable &table)
{
    // Lay the cells on a grid: a cell spanning rows leaves merged
    // continuation cells in the rows below it.
    struct Placed
    {
        const DocxCell *cell; // null for a continuation
        int column;
        int colspan;
        bool restart;
    };
    struct Carry
    {
        int remaining = 0;
        int colspan = 1;
    };
    std::vector<Carry> carry;
    std::vector<std::vector<Placed>> grid;
    int columns = 0;
    for (const DocxRow &row : table.rows) {
        std::vector<Placed> placed;
        int column = 0;
        const auto placeCarried = [&](int upTo) {
            while (column < upTo && column < int(carry.size())) {
                if (carry[column].remaining > 0) {
                    placed.push_back({nullptr, column, carry[column].colspan, false});
                    --carry[column].remaining;
                    column += carry[column].colspan;
                } else {
                    return;
                }
            }
        };
        for (const DocxCell &cell : row.cells) {
            placeCarried(int(carry.size()));
            const int colspan = std::clamp(cell.colspan, 1, 63);
            placed.push_back({&cell, column, colspan, cell.rowspan > 1});
            if (int(carry.size()) < column + colspan)
                carry.resize(std::size_t(column + colspan));
            if (cell.rowspan > 1)
                carry[column] = {std::min(cell.rowspan, 1000) - 1, colspan};
            column += colspan;
        }
        placeCarried(int(carry.size()));
        columns = std::max(columns, column);
        grid.push_back(std::move(placed));
    }
    if (columns == 0)
        return QString();

    // Column widths: the widths cells of one column give, the rest shared.
    std::vector<int> widths(std::size_t(columns), 0);
    for (const auto &placedRow : grid) {
        for (const Placed &p : placedRow) {
            if (p.cell && p.colspan == 1 && p.cell->width && widths[std::size_t(p.column)] == 0)
                widths[std::size_t(p.column)] = *p.cell->width;
        }
    }
    int given = 0;
    int open = 0;
    for (int w : widths) {
        given += w;
        open += w == 0 ? 1 : 0;
    }
    const int minimum = 300;
    if (open > 0) {
        // Columns without a width share the rest by the length of their
        // longest text, within bounds, so a column of short words stays
        // narrow beside one of sentences.
        // Each first gets room for its longest word or widest picture.
        std::vector<int> weights(std::size_t(columns), 0);
        std::vector<int> least(std::size_t(columns), minimum);
        for (const auto &placedRow : grid) {
            for (const Placed &p : placedRow) {
                if (!p.cell || p.colspan != 1)
                    continue;
                const std::size_t c = std::size_t(p.column);
                weights[c] = std::max(weights[c], ContentTextLength(p.cell->content));
                least[c] = std::max(least[c], ContentMinimumWidth(p.cell->content) + 2 * CellMargin);
            }
        }
        qint64 weightSum = 0;
        qint64 leastSum = 0;
        for (std::size_t c = 0; c < std::size_t(columns); ++c) {
            weights[c] = std::clamp(weights[c], 8, 60);
            if (widths[c] == 0) {
                weightSum += weights[c];
                leastSum += least[c];
            }
        }
        const int rest = std::max(table.width - given, minimum * open);
        for (std::size_t c = 0; c < std::size_t(columns); ++c) {
            if (widths[c] != 0)
                continue;
            if (leastSum >= rest)
                widths[c] = std::max(minimum, int(qint64(rest) * least[c] / leastSum));
            else
                widths[c] = least[c] + int((rest - leastSum) * weights[c] / weightSum);
        }
    }
    int total = 0;
    for (int w : widths)
        total += w;
    if (total > table.width && total > 0) {
        for (int &w : widths)
            w = std::max(minimum / 2, int(qint64(w) * table.width / total));
    }
    total = 0;
    for (int w : widths)
        total += w;

    QString xml = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/>").arg(total);
    if (table.borders) {
        xml += QLatin1String("<w:tblBorders>");
        for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
            xml += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>").arg(QLatin1String(side));
        xml += QLatin1String("</w:tblBorders>");
    }
    if (!table.fill.isEmpty())
        xml += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(table.fill);
    xml += QStringLiteral("<w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"%1\" w:type=\"dxa\"/>"
                          "<w:right w:w=\"%1\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>")
               .arg(CellMargin);
    for (int w : widths)
        xml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(w);
    xml += QLatin1String("</w:tblGrid>");

    // A first row of header cells, or of cells whose text is all bold, is
    // the table's header: repeated on every page the table spans, shaded.
    const bool hasHeader = grid.size() > 1 && !table.rows.front().cells.empty()
                           && std::all_of(table.rows.front().cells.begin(), table.rows.front().cells.end(),
                                          [](const DocxCell &c) { return c.header || IsAllBold(c.content); });
    for (std::size_t r = 0; r < grid.size(); ++r) {
        const DocxRow &row = table.rows[r];
        const bool headerRow = r == 0 && hasHeader;
        xml += QLatin1String("<w:tr>");
        if (headerRow)
            xml += QLatin1String("<w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>");
        int column = 0;
        const auto cellXml = [&](const DocxCell *cell, int colspan, const QString &merge) {
            int width = 0;
            for (int c = column; c < column + colspan && c < columns; ++c)
                width += widths[std::size_t(c)];
            QString tc = QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(width);
            if (colspan > 1)
                tc += QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(colspan);
            if (!merge.isEmpty())
                tc += merge;
            QString fill = cell && !cell->fill.isEmpty() ? cell->fill : row.fill;
            if (fill.isEmpty() && headerRow)
                fill = QStringLiteral("E8EEF4");
            if (!fill.isEmpty())
                tc += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(fill);
            if (cell && !cell->verticalAlign.isEmpty())
                tc += QStringLiteral("<w:vAlign w:val=\"%1\"/>").arg(cell->verticalAlign);
            tc += QLatin1String("</w:tcPr>");
            // Nested tables and pictures fit their cell, between its margins.
            QString content = cell ? FitContentToWidth(cell->content, width - 2 * CellMargin) : QString();
            // A cell ends with a paragraph.
            if (!content.endsWith(QLatin1String("</w:p>")) && !content.endsWith(QLatin1String("<w:p/>")))
                content += QLatin1String("<w:p/>");
            return tc + content + QLatin1String("</w:tc>");
        };
        for (const Placed &p : grid[r]) {
            column = p.column;
            const QString merge = p.cell ? (p.restart ? QStringLiteral("<w:vMerge w:val=\"restart\"/>") : QString())
                                         : QStringLiteral("<w:vMerge/>");
            xml += cellXml(p.cell, p.colspan, merge);
            column += p.colspan;
        }
        // Short rows are filled up to the grid.
        while (column < columns) {
            xml += cellXml(nullptr, 1, QString());
            ++column;
        }
        xml += QLatin1String("</w:tr>");
    }
    // Space after the table, before what follows it.
    return xml + QLatin1String("</w:tbl><w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"160\" "
                               "w:lineRule=\"exact\"/></w:pPr></w:p>");
}

} // namespace Orivel
