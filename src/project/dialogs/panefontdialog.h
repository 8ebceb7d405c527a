#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmFont;
}

namespace Orivel {

// The font of a help viewer pane: face, point size and character set, as
// the font text "face,size,charset".
class TfrmFont : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFont(QWidget *parent = nullptr);
    ~TfrmFont() override;

    QString FontString;
    QString fontName;
    int fontSize = 8;

    // Sets the controls from FontString.
    void GetFontAndSize();
    // Empty face, size 8, charset "0   ANSI".
    void SetDefault();

    void accept() override;

private:
    void drawSample();

    std::unique_ptr<Ui::TfrmFont> ui;
};

} // namespace Orivel
