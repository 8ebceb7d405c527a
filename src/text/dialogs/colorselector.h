#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace Orivel {

// A colour field: the colour text ("#RRGGBB") in an edit and a button that
// shows its swatch and opens a colour chooser.
class TframSelectColor : public QWidget
{
    Q_OBJECT

public:
    explicit TframSelectColor(QWidget *parent = nullptr);

    QString ColorText() const;
    void SetColorText(const QString &text);
    // Disabling greys both parts and empties the text.
    void SetEnable(bool enable);

    QLineEdit *edtColor() const { return m_edit; }
    QToolButton *btnSelect() const { return m_button; }

    // Asks for a colour starting at the given one; an invalid colour means
    // cancelled. Tests replace it.
    std::function<QColor(const QColor &start)> ChooseColor;

private:
    void select();
    void paintSwatch();

    QLineEdit *m_edit;
    QToolButton *m_button;
};

} // namespace Orivel
