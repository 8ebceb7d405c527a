/*
 * Shows a sample of each heading level and opens a font dialog when its button or sample is
 * clicked. The font dialogs are built once, as children, and are the only store of the fonts: the
 * constructor fills them, ButtonClick runs them, and Update and HeadingFonts read them. Levels
 * count from 1 and the arrays from 0, so level 3 sits at index 2.
 */
#include "project/dialogs/headingsdialog.h"

#include "project/dialogs/headingfontdialog.h"
#include "text/colortext.h"
#include "ui_headingsdialog.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace Orivel {

TfrmHeadings::TfrmHeadings(const Fonts &fonts, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmHeadings>())
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    RunFontDialog = [](TfrmFontDialog &dialog) { return dialog.exec(); };

    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level) {
        auto *dialog = new TfrmFontDialog(level, this);
        dialog->SetFont(fonts[level - 1]);
        m_fontDialogs[level - 1] = dialog;
        // Found by object name: the form must hold Preview1, Button1 and so on up to HeadingCount,
        // since both pointers are used at once.
        m_previews[level - 1] = findChild<QLabel *>(QStringLiteral("Preview%1").arg(level));
        m_previews[level - 1]->installEventFilter(this);
        auto *button = findChild<QPushButton *>(QStringLiteral("Button%1").arg(level));
        connect(button, &QPushButton::clicked, this, [this, level] { ButtonClick(level); });
    }
    Update();
}

TfrmHeadings::~TfrmHeadings() = default;

TfrmHeadings::Fonts TfrmHeadings::HeadingFonts() const
{
    Fonts fonts;
    for (int i = 0; i < TDocPDFSettings::HeadingCount; ++i)
        fonts[i] = m_fontDialogs[i]->Font();
    return fonts;
}

QLabel *TfrmHeadings::Preview(int level) const
{
    return m_previews.at(level - 1);
}

void TfrmHeadings::ButtonClick(int level)
{
    // A level outside the range makes at() throw instead of reading past the array.
    TfrmFontDialog &dialog = *m_fontDialogs.at(level - 1);
    // The dialog is reused, so after Cancel it still shows the abandoned edits; Apply puts back
    // the stored font, which Cancel left alone.
    if (RunFontDialog(dialog) == QDialog::Accepted)
        Update();
    else
        dialog.Apply();
}

bool TfrmHeadings::eventFilter(QObject *watched, QEvent *event)
{
    // A QLabel has no clicked signal, so a mouse release on a sample stands in for its button.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level) {
            if (watched == m_previews[level - 1]) {
                ButtonClick(level);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmHeadings::Update()
{
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level) {
        const TDocFont &font = m_fontDialogs[level - 1]->Font();
        QLabel *preview = m_previews[level - 1];
        preview->setFont(ToQFont(font));
        preview->setStyleSheet(QStringLiteral("color: %1").arg(ColorToHtml(font.Color)));
        // The name goes in last, so a percent sign in it is not taken for a place marker.
        preview->setText(tr("Level%1: %2").arg(level).arg(font.Name));
    }
}

} // namespace Orivel
