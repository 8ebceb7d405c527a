#pragma once

#include "editor/commands/propertyvalues.h"
#include "editor/control/domobjects.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TInsertTable;
}

namespace Orivel {

// The table dialog: a new table ("插入表格"), whose markup the opener pastes
// at the selection, or the properties of the table at the caret, written
// into it on "确定" and "应用". Only what the author changed is written.
class TInsertTable : public QDialog
{
    Q_OBJECT

public:
    explicit TInsertTable(QWidget *parent = nullptr);
    ~TInsertTable() override;

    // A new table: the start values, the first column line shown.
    void initialize_Insert();
    // The table that holds the element (or is it); false when there is none.
    bool initialize(const DomElement &selectedElement);

    bool New() const { return m_new; }
    // The new table's markup from the fields.
    QString NewTableMarkup() const;
    // Writes the changed fields into the table ("应用").
    void Apply();

    void accept() override;

private:
    // What the fields show, to tell what the author changed.
    struct Fields
    {
        QString Width;
        bool WidthPercent = true;
        QString Border, Padding, Spacing, BorderColor, BackColor;
        QStringList ColumnWidths;
    };
    Fields shownFields() const;
    void ResetColList();
    void lbColsClick();
    void seWidthChange();

    std::unique_ptr<Ui::TInsertTable> ui;
    bool m_new = true;
    DomElement b;
    Fields m_read;
    QString m_readWidthText;
    QStringList m_readColumnTexts;
    bool m_showingColumn = false;
};

} // namespace Orivel
