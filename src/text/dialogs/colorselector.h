#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QToolButton;

namespace Ui {
class TframSelectColor;
}

namespace Orivel {

// A colour field: the colour text ("#RRGGBB") in an edit and a button that
// shows its swatch and opens a colour chooser.
class TframSelectColor : public QWidget
{
    Q_OBJECT

public:
    explicit TframSelectColor(QWidget *parent = nullptr);
    ~TframSelectColor() override;

    QString ColorText() const;
    void SetColorText(const QString &text);
    // Disabling greys both parts and empties the text.
    void SetEnable(bool enable);

    QLineEdit *edtColor() const;
    QToolButton *btnSelect() const;

    // Asks for a colour starting at the given one; an invalid colour means
    // cancelled. Tests replace it.
    std::function<QColor(const QColor &start)> ChooseColor;

private:
    void select();
    void paintSwatch();

    std::unique_ptr<Ui::TframSelectColor> ui;
};

} // namespace Orivel
