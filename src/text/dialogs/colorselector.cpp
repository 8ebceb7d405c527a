#include "text/dialogs/colorselector.h"

#include "text/colortext.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

namespace Orivel {

namespace {

// Colour values hold red in the low byte.
QColor toQColor(int color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int fromQColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace

TframSelectColor::TframSelectColor(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    m_edit->setObjectName(QStringLiteral("edtColor"));
    m_button->setObjectName(QStringLiteral("btnSelect"));
    m_edit->setMaximumWidth(90);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    layout->addStretch(1);
    ChooseColor = [this](const QColor &start) {
        return QColorDialog::getColor(start, this, QString(), QColorDialog::DontUseNativeDialog);
    };
    connect(m_edit, &QLineEdit::textChanged, this, &TframSelectColor::paintSwatch);
    connect(m_button, &QToolButton::clicked, this, &TframSelectColor::select);
    paintSwatch();
}

QString TframSelectColor::ColorText() const
{
    return m_edit->text();
}

void TframSelectColor::SetColorText(const QString &text)
{
    m_edit->setText(text);
}

void TframSelectColor::SetEnable(bool enable)
{
    m_edit->setEnabled(enable);
    m_button->setEnabled(enable);
    if (!enable)
        m_edit->clear();
}

void TframSelectColor::select()
{
    const int current = HtmlToColor(m_edit->text());
    const QColor chosen = ChooseColor(current == NoColor ? QColor(Qt::white) : toQColor(current));
    if (chosen.isValid())
        m_edit->setText(ColorToHtml(fromQColor(chosen)));
}

void TframSelectColor::paintSwatch()
{
    QPixmap swatch(16, 16);
    const int color = HtmlToColor(m_edit->text());
    if (color == NoColor)
        swatch.fill(Qt::transparent);
    else
        swatch.fill(toQColor(color));
    m_button->setIcon(QIcon(swatch));
}

} // namespace Orivel
