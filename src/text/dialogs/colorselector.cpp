/*
 * Ties a colour edit, a swatch button and a colour dialog together, with the edit's text as the
 * only stored colour. Whatever changes that text, be it typing, SetColorText or a picked colour,
 * repaints the swatch through textChanged, so no method here has to refresh it after setting the
 * text.
 */
#include "text/dialogs/colorselector.h"

#include "ui_colorselector.h"

#include "text/colortext.h"

#include <QColorDialog>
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
    : QWidget(parent), ui(std::make_unique<Ui::TframSelectColor>())
{
    ui->setupUi(this);
    ChooseColor = [this](const QColor &start) {
        return QColorDialog::getColor(start, this, QString(), QColorDialog::DontUseNativeDialog);
    };
    connect(ui->edtColor, &QLineEdit::textChanged, this, &TframSelectColor::paintSwatch);
    connect(ui->btnSelect, &QToolButton::clicked, this, &TframSelectColor::select);
    // Nothing has changed the text since the connection was made, so the first swatch is painted
    // directly.
    paintSwatch();
}

TframSelectColor::~TframSelectColor() = default;

QLineEdit *TframSelectColor::edtColor() const
{
    return ui->edtColor;
}

QToolButton *TframSelectColor::btnSelect() const
{
    return ui->btnSelect;
}

QString TframSelectColor::ColorText() const
{
    return ui->edtColor->text();
}

void TframSelectColor::SetColorText(const QString &text)
{
    ui->edtColor->setText(text);
}

void TframSelectColor::SetEnable(bool enable)
{
    ui->edtColor->setEnabled(enable);
    ui->btnSelect->setEnabled(enable);
    // Clearing also turns the swatch transparent through textChanged, and enabling again does not
    // bring the old text back.
    if (!enable)
        ui->edtColor->clear();
}

void TframSelectColor::select()
{
    const int current = HtmlToColor(ui->edtColor->text());
    // Text that does not parse starts the chooser at white, because NoColor unpacked as a colour
    // would give a misleading start.
    const QColor chosen = ChooseColor(current == NoColor ? QColor(Qt::white) : toQColor(current));
    if (chosen.isValid())
        ui->edtColor->setText(ColorToHtml(fromQColor(chosen)));
}

void TframSelectColor::paintSwatch()
{
    QPixmap swatch(16, 16);
    const int color = HtmlToColor(ui->edtColor->text());
    if (color == NoColor)
        swatch.fill(Qt::transparent);
    else
        swatch.fill(toQColor(color));
    ui->btnSelect->setIcon(QIcon(swatch));
}

} // namespace Orivel
