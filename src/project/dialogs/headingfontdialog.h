#pragma once

#include "project/docpdfsettings.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmFontDialog;
}

namespace Orivel {

// The font of one heading level: name, size, colour and three styles, with
// a preview of the name written in that font.
class TfrmFontDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFontDialog(int level, QWidget *parent = nullptr);
    ~TfrmFontDialog() override;

    // Setting the font also sets the controls from it (Apply).
    const TDocFont &Font() const { return m_font; }
    void SetFont(const TDocFont &font);
    // The controls show Font again.
    void Apply();
    // The font the controls describe; strike-out is always off.
    TDocFont PreviewFont() const;

    void accept() override;

private:
    void updatePreview();

    std::unique_ptr<Ui::TfrmFontDialog> ui;
    TDocFont m_font;
};

// Qt's font for a heading font (colour aside).
QFont ToQFont(const TDocFont &font);

} // namespace Orivel
