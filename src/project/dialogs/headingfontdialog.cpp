/*
 * Edits one heading font through a face list, a size box, a colour field and check boxes, and
 * redraws a sample as they change. SetFont stores a font and Apply copies it into the controls,
 * while PreviewFont reads the controls back into a font. The stored font changes only in SetFont
 * and accept, so after Cancel the controls can differ from it until Apply runs again.
 */
#include "project/dialogs/headingfontdialog.h"

#include "text/colortext.h"
#include "ui_headingfontdialog.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>

namespace Orivel {

QFont ToQFont(const TDocFont &font)
{
    QFont result(font.Name);
    // Qt refuses point sizes of zero or less, so such a font keeps QFont's default size.
    if (font.Size > 0)
        result.setPointSize(font.Size);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    return result;
}

TfrmFontDialog::TfrmFontDialog(int level, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmFontDialog>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Leve %1").arg(level));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    ui->lbFontName->addItems(QFontDatabase::families());
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->lbFontName, &QListWidget::currentRowChanged, this, &TfrmFontDialog::updatePreview);
    connect(ui->seSize, &QSpinBox::valueChanged, this, &TfrmFontDialog::updatePreview);
    connect(ui->cbColor->edtColor(), &QLineEdit::textChanged, this, &TfrmFontDialog::updatePreview);
    for (QCheckBox *box : {ui->cbBold, ui->cbItalic, ui->cbUnderline})
        connect(box, &QCheckBox::toggled, this, &TfrmFontDialog::updatePreview);
}

TfrmFontDialog::~TfrmFontDialog() = default;

void TfrmFontDialog::SetFont(const TDocFont &font)
{
    m_font = font;
    Apply();
}

void TfrmFontDialog::Apply()
{
    // A font the system lacks (the defaults name one) is offered all the same.
    QList<QListWidgetItem *> found = ui->lbFontName->findItems(m_font.Name, Qt::MatchExactly);
    if (found.isEmpty()) {
        ui->lbFontName->insertItem(0, m_font.Name);
        // The new row is looked up again because insertItem with a text returns no item. It stays
        // in the list for later calls.
        found = ui->lbFontName->findItems(m_font.Name, Qt::MatchExactly);
    }
    ui->lbFontName->setCurrentItem(found.value(0));
    ui->seSize->setValue(m_font.Size);
    ui->cbColor->SetColorText(ColorToHtml(m_font.Color));
    ui->cbBold->setChecked(m_font.Bold);
    ui->cbItalic->setChecked(m_font.Italic);
    ui->cbUnderline->setChecked(m_font.Underline);
    // Controls that already held the right value emit no signal, so the sample is drawn once more
    // here.
    updatePreview();
}

TDocFont TfrmFontDialog::PreviewFont() const
{
    TDocFont font;
    const QListWidgetItem *name = ui->lbFontName->currentItem();
    font.Name = name ? name->text() : m_font.Name;
    font.Size = ui->seSize->value();
    // Text that gives no colour, such as a half-typed value, leaves the stored colour in force.
    const int color = HtmlToColor(ui->cbColor->ColorText());
    font.Color = color == NoColor ? m_font.Color : color;
    font.Bold = ui->cbBold->isChecked();
    font.Italic = ui->cbItalic->isChecked();
    font.Underline = ui->cbUnderline->isChecked();
    return font;
}

void TfrmFontDialog::accept()
{
    // Stored before the base call, whose accepted signal may lead a listener to read Font.
    m_font = PreviewFont();
    QDialog::accept();
}

void TfrmFontDialog::updatePreview()
{
    const TDocFont font = PreviewFont();
    ui->lblPreview->setFont(ToQFont(font));
    ui->lblPreview->setText(font.Name);
    ui->lblPreview->setStyleSheet(QStringLiteral("color: %1").arg(ColorToHtml(font.Color)));
}

} // namespace Orivel
