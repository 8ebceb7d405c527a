#pragma once

#include "editor/control/domobjects.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmCell;
}

namespace Orivel {

// The cell dialog: alignment, background colour, width and height of the
// cell at the caret, of its row, its column or of all cells of its table.
// A field shows the cells' common value, or is left undecided (no entry, a
// grey check box) when they differ; only fields the author changed are
// written, to every cell of the scope.
class TfrmCell : public QDialog
{
    Q_OBJECT

public:
    enum Scope { ThisCell = 1, Row = 2, Column = 3, AllCells = 4 };

    explicit TfrmCell(QWidget *parent = nullptr);
    ~TfrmCell() override;

    // Finds the cell that holds the element and reads it; false when the
    // element is in no cell.
    bool initialize(const DomElement &selectedElement);
    void SetScope(Scope scope);
    Scope CurrentScope() const { return m_scope; }
    // Writes the changed fields into the scope's cells ("应用").
    void Apply();

    void accept() override;

private:
    struct Fields
    {
        int HAlign = -1, VAlign = -1;
        int BackState = 0, WidthState = 0, HeightState = 0;
        QString BackColor, Width, Height;
        bool WidthPercent = false, HeightPercent = false;
        bool operator==(const Fields &) const = default;
    };
    QList<DomElement> targetCells() const;
    void readValues();
    Fields shownFields() const;
    void updateFieldStates();
    void paintScopePicture();

    std::unique_ptr<Ui::TfrmCell> ui;
    Scope m_scope = ThisCell;
    DomElement CellTmp, RowTmp, TableTmp;
    Fields m_shown;
};

} // namespace Orivel
