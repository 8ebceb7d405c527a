/*
 * Lets the user edit a copy of the environment options and hands the result back through
 * Options(), without writing the options file itself. The constructor fills the widgets from the
 * given options and wires the buttons to the public methods. The font lists live in the two list
 * widgets: a move reads their texts, rearranges plain string lists and refills both through
 * fillFontLists. The external editors work the other way round: m_editors and DefaultExtend hold
 * the state, and fillEditors redraws the list from them after a change. Choosers and detection go
 * through std::function members, so a caller can replace them.
 */
#include "editor/options/dialogs/optionsdialog.h"

#include "ui_optionsdialog.h"

#include "editor/options/listmoves.h"
#include "project/docpdfsettings.h"
#include "project/dialogs/headingfontdialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>

#include <algorithm>

namespace Orivel {

TfrmOptions::TfrmOptions(const EnvironmentOptions &options, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmOptions>()), m_editors(options.ExternalEditor),
      DefaultExtend(options.DefaultExtend)
{
    ui->setupUi(this);
    Folders = DesktopFolders::FromEnvironment();
    // Returns a null string on cancel, which the button handler tells apart from a chosen font
    // text.
    ChooseFont = [this](const QString &fontText) {
        TDocFont font;
        font.Name = QStringLiteral("Monospace");
        font.Size = 10;
        TextToFont(fontText, font);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), this);
        if (!ok)
            return QString();
        font.Name = chosen.family();
        // pointSize() is -1 for a font sized in pixels; the earlier size is kept then. Only the
        // fields set here are overwritten, so whatever else TextToFont read into font goes into
        // the new text.
        font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : font.Size;
        font.Bold = chosen.bold();
        font.Italic = chosen.italic();
        font.Underline = chosen.underline();
        font.StrikeOut = chosen.strikeOut();
        return FontToText(font);
    };
    ChooseProgram = [this] { return QFileDialog::getOpenFileName(this, tr("选择执行文件")); };
    // Folders is read when the function runs, so a later change to it also applies to detection.
    DetectEditors = [this] { return DetectExternalEditors(Folders); };

    ui->edtSourceFont->setText(options.SourceFont);
    ui->cbPreviewWithTemplate->setChecked(options.PreviewWithTemplate);
    // An unknown language gives indexOf -1, which is raised to 0, the system language.
    ui->cbLanguage->setCurrentIndex(std::max(0, int(languages().indexOf(options.Language))));
    connect(ui->btnChangeFont, &QPushButton::clicked, this, [this] {
        const QString chosen = ChooseFont(ui->edtSourceFont->text());
        if (!chosen.isNull())
            ui->edtSourceFont->setText(chosen);
    });

    m_systemFonts = QFontDatabase::families();
    // The chosen fonts must be in lbFonts before SetSystemFonts runs, because it reads them back
    // from that widget to leave them out of the offered ones.
    fillFontLists(QStringList(), 0, options.FontList, {});
    SetSystemFonts(m_systemFonts);
    connect(ui->btnAddFont, &QPushButton::clicked, this, [this] { MoveFonts(true, false); });
    connect(ui->btnAddAllFonts, &QPushButton::clicked, this, [this] { MoveFonts(true, true); });
    connect(ui->btnRemoveFont, &QPushButton::clicked, this, [this] { MoveFonts(false, false); });
    connect(ui->btnRemoveAllFonts, &QPushButton::clicked, this, [this] { MoveFonts(false, true); });
    connect(ui->btnFontUp, &QPushButton::clicked, this, [this] { MoveChosenFonts(true); });
    connect(ui->btnFontDown, &QPushButton::clicked, this, [this] { MoveChosenFonts(false); });
    // Sorts inside the widget without a refill; the button states depend on the counts alone, so
    // they stay right.
    connect(ui->btnSortFonts, &QPushButton::clicked, this, [this] { ui->lbFonts->sortItems(); });

    auto *defaultAction = new QAction(tr("默认外部编辑器"), ui->lbEditors);
    ui->lbEditors->addAction(defaultAction);
    connect(defaultAction, &QAction::triggered, this, &TfrmOptions::MakeDefault);
    connect(ui->btnDefaultEditor, &QPushButton::clicked, this, &TfrmOptions::MakeDefault);
    connect(ui->btnAddEditor, &QPushButton::clicked, this, &TfrmOptions::AddEditor);
    connect(ui->btnDetect, &QPushButton::clicked, this, &TfrmOptions::Detect);
    connect(ui->btnClearEditors, &QPushButton::clicked, this, [this] {
        m_editors.clear();
        fillEditors(-1);
    });
    connect(ui->btnDeleteEditor, &QPushButton::clicked, this, &TfrmOptions::DeleteEditor);
    connect(ui->btnEditorUp, &QPushButton::clicked, this, [this] { MoveEditor(true); });
    connect(ui->btnEditorDown, &QPushButton::clicked, this, [this] { MoveEditor(false); });
    connect(ui->lbEditors, &QListWidget::currentRowChanged, this, &TfrmOptions::showEditor);
    // Without a default in the list the row is -1, and fillEditors picks the first entry instead.
    fillEditors(int(m_editors.indexOf(DefaultExtend)));
    ui->pcOptions->setCurrentIndex(GeneralPage);
}

// Defined here because unique_ptr needs the complete Ui::TfrmOptions to delete it, and the header
// only declares that type.
TfrmOptions::~TfrmOptions() = default;

void TfrmOptions::ShowPage(Page page)
{
    ui->pcOptions->setCurrentIndex(page);
}

// Fonts, flag and language come from the widgets, the editors from the members. A language box
// without a current entry gives LanguageSystem.
EnvironmentOptions TfrmOptions::Options() const
{
    EnvironmentOptions options;
    options.SourceFont = ui->edtSourceFont->text();
    options.PreviewWithTemplate = ui->cbPreviewWithTemplate->isChecked();
    options.FontList = items(ui->lbFonts);
    options.ExternalEditor = m_editors;
    options.DefaultExtend = DefaultExtend;
    options.Language = languages().value(ui->cbLanguage->currentIndex(), LanguageSystem);
    return options;
}

// Offers the given fonts minus the chosen ones, each name once. With the fonts B, a, B, C and C
// chosen, the left list becomes a, B. A chosen font the system lacks stays chosen.
void TfrmOptions::SetSystemFonts(const QStringList &fonts)
{
    m_systemFonts = fonts;
    const QStringList chosen = items(ui->lbFonts);
    QStringList available;
    for (const QString &font : fonts) {
        if (!chosen.contains(font) && !available.contains(font))
            available << font;
    }
    available.sort(Qt::CaseInsensitive);
    fillFontLists(available, 0, chosen, {});
}

// The stored language values in the order of the language box's entries.
QStringList TfrmOptions::languages()
{
    // LanguageSystem has to stay first, since position 0 is also the constructor's fallback for an
    // unknown value.
    return {LanguageSystem, LanguageChinese, LanguageEnglish};
}

QStringList TfrmOptions::items(const QListWidget *list) const
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QList<int> TfrmOptions::selectedRows(const QListWidget *list) const
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            rows << i;
    }
    return rows;
}

// Rebuilds both lists from scratch, so callers must read texts, selections and current rows
// beforehand. An availableRow outside the list sets no current row, and chosenRows without an item
// are skipped.
void TfrmOptions::fillFontLists(const QStringList &available, int availableRow, const QStringList &chosen,
                                const QList<int> &chosenRows)
{
    ui->lbAllFonts->clear();
    ui->lbAllFonts->addItems(available);
    if (availableRow >= 0 && availableRow < available.size())
        ui->lbAllFonts->setCurrentRow(availableRow);
    ui->lbFonts->clear();
    ui->lbFonts->addItems(chosen);
    for (int row : chosenRows) {
        if (QListWidgetItem *item = ui->lbFonts->item(row))
            item->setSelected(true);
    }
    updateButtons();
}

// Moves fonts between copies of both lists, then shows the copies. The row TransferItems returns
// becomes the current row of the list the fonts left.
void TfrmOptions::MoveFonts(bool toChosen, bool all)
{
    QStringList available = items(ui->lbAllFonts);
    QStringList chosen = items(ui->lbFonts);
    if (toChosen) {
        const int row = TransferItems(available, chosen, selectedRows(ui->lbAllFonts), all);
        fillFontLists(available, row, chosen, {});
    } else {
        const int row = TransferItems(chosen, available, selectedRows(ui->lbFonts), all);
        // Fonts coming back are sorted in, as the left list is kept in case-insensitive order; the
        // chosen list keeps the user's order.
        available.sort(Qt::CaseInsensitive);
        fillFontLists(available, 0, chosen, row >= 0 ? QList<int>{row} : QList<int>());
        ui->lbFonts->setCurrentRow(row);
    }
}

void TfrmOptions::MoveChosenFonts(bool up)
{
    QStringList chosen = items(ui->lbFonts);
    const QList<int> selected = selectedRows(ui->lbFonts);
    // The rows returned by the move are selected again after the refill, so repeated clicks carry
    // the same fonts further.
    const QList<int> rows = up ? MoveItemsUp(chosen, selected) : MoveItemsDown(chosen, selected);
    fillFontLists(items(ui->lbAllFonts), ui->lbAllFonts->currentRow(), chosen, rows);
}

void TfrmOptions::updateButtons()
{
    ui->btnAddFont->setEnabled(ui->lbAllFonts->count() > 0);
    ui->btnAddAllFonts->setEnabled(ui->lbAllFonts->count() > 0);
    ui->btnRemoveFont->setEnabled(ui->lbFonts->count() > 0);
    ui->btnRemoveAllFonts->setEnabled(ui->lbFonts->count() > 0);
}

// Redraws the editor list from m_editors, with the default in bold, and makes row current. A
// negative row becomes 0 if there are entries, and one past the end becomes the last: with three
// entries, 5 gives 2. An empty list ends at -1.
void TfrmOptions::fillEditors(int row)
{
    // Clearing and refilling would otherwise call showEditor for passing states of the list; it is
    // called once at the end instead.
    const QSignalBlocker block(ui->lbEditors);
    ui->lbEditors->clear();
    for (const QString &entry : std::as_const(m_editors)) {
        auto *item = new QListWidgetItem(entry, ui->lbEditors);
        QFont font = item->font();
        font.setBold(entry == DefaultExtend);
        item->setFont(font);
    }
    if (row < 0 && !m_editors.isEmpty())
        row = 0;
    ui->lbEditors->setCurrentRow(std::min(row, int(m_editors.size()) - 1));
    showEditor();
}

void TfrmOptions::showEditor()
{
    // value() gives an empty string for row -1, so having no current entry clears the picture and
    // description.
    const QString entry = m_editors.value(ui->lbEditors->currentRow());
    if (entry.isEmpty()) {
        ui->imgEditor->clear();
        ui->lblEditorDescription->clear();
        return;
    }
    const QIcon icon = QIcon::fromTheme(EditorIconName(entry, Folders));
    ui->imgEditor->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(16, 16));
    ui->lblEditorDescription->setText(EditorDescription(entry, Folders));
}

void TfrmOptions::AddEditor()
{
    const QString program = ChooseProgram();
    if (program.isEmpty())
        return;
    // A program whose path holds a blank is quoted, so that arguments can
    // follow it in the entry.
    m_editors << (program.contains(u' ') ? u'"' + program + u'"' : program);
    fillEditors(int(m_editors.size()) - 1);
}

void TfrmOptions::Detect()
{
    for (const QString &entry : DetectEditors()) {
        // Skips entries already listed and those whose program part is not an existing file; the
        // command line is split first, because an entry may also hold quotes and arguments.
        if (!m_editors.contains(entry) && QFileInfo(ExternalEditorCall(entry, QString()).Program).isFile())
            m_editors << entry;
    }
    fillEditors(ui->lbEditors->currentRow());
}

void TfrmOptions::DeleteEditor()
{
    const int row = ui->lbEditors->currentRow();
    if (row < 0 || row >= m_editors.size())
        return;
    m_editors.removeAt(row);
    // The next entry moves into the freed row. Deleting row 2 of three selects row 1, and deleting
    // the only entry gives -1, which empties the details.
    fillEditors(std::min(row, int(m_editors.size()) - 1));
}

void TfrmOptions::MoveEditor(bool up)
{
    const int row = ui->lbEditors->currentRow();
    const QList<int> rows = up ? MoveItemsUp(m_editors, {row}) : MoveItemsDown(m_editors, {row});
    // When the move returns no row, the current one stays selected.
    fillEditors(rows.value(0, row));
}

void TfrmOptions::MakeDefault()
{
    const int row = ui->lbEditors->currentRow();
    if (row < 0 || row >= m_editors.size())
        return;
    // The default is remembered by its text, not its row, so moving entries does not change which
    // one is bold.
    DefaultExtend = m_editors.at(row);
    fillEditors(row);
}

} // namespace Orivel
