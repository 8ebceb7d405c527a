/*
 * Converts a pane's font text into controls and back. The caller sets FontString and calls
 * GetFontAndSize to show it; accept writes the controls into fontName, fontSize and FontString,
 * and Cancel leaves all three as they were. The sample follows face and size.
 */
#include "project/dialogs/panefontdialog.h"

#include "project/chmwindowdesign.h"
#include "ui_panefontdialog.h"

#include <QFontDatabase>

namespace Orivel {

namespace {

// Used for the sample alone; an empty face is stored as empty.
const QString viewerDefaultFace = QStringLiteral("Microsoft Sans Serif");

} // namespace

TfrmFont::TfrmFont(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmFont>())
{
    ui->setupUi(this);
    ui->cbFace->addItems(QFontDatabase::families());
    // Filling the combo may select its first font, so the choice is cleared to start with no face.
    ui->cbFace->setCurrentIndex(-1);
    ui->cbCharset->addItems(FontCharsetEntries());
    ui->cbCharset->setCurrentIndex(0);
    connect(ui->cbFace, &QComboBox::currentTextChanged, this, &TfrmFont::drawSample);
    connect(ui->seSize, &QSpinBox::valueChanged, this, &TfrmFont::drawSample);
    connect(ui->btnDefault, &QPushButton::clicked, this, &TfrmFont::SetDefault);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmFont::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    drawSample();
}

TfrmFont::~TfrmFont() = default;

void TfrmFont::GetFontAndSize()
{
    const PaneFont font = ParsePaneFont(FontString);
    // A text that cannot be parsed leaves the controls untouched.
    if (!font.valid)
        return;
    ui->cbFace->setEditText(font.face);
    ui->seSize->setValue(font.size);
    // Stays -1 when no entry has the charset. If the list lacks 77, the combo goes blank and
    // accept takes 77 from FontString again.
    int entry = -1;
    for (int i = 0; i < ui->cbCharset->count(); ++i) {
        if (FontCharsetOfEntry(ui->cbCharset->itemText(i)) == font.charset) {
            entry = i;
            break;
        }
    }
    ui->cbCharset->setCurrentIndex(entry);
}

void TfrmFont::SetDefault()
{
    ui->cbFace->setEditText(QString());
    ui->seSize->setValue(8);
    ui->cbCharset->setCurrentIndex(0);
    drawSample();
}

void TfrmFont::accept()
{
    fontName = ui->cbFace->currentText();
    fontSize = ui->seSize->value();
    // A charset the list lacks stays as the text had it.
    const int charset = ui->cbCharset->currentIndex() >= 0 ? FontCharsetOfEntry(ui->cbCharset->currentText())
                                                           : ParsePaneFont(FontString).charset;
    // Overwritten only now, because the charset above may still come from the old text.
    FontString = PaneFontText(fontName, fontSize, charset);
    QDialog::accept();
}

void TfrmFont::drawSample()
{
    const QString face = ui->cbFace->currentText();
    QFont font(face.isEmpty() ? viewerDefaultFace : face);
    font.setPointSize(ui->seSize->value());
    ui->lblSample->setFont(font);
}

} // namespace Orivel
