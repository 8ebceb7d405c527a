/*
 * Gathers the choices for a new project and decides when OK is enabled. The list of kinds drives
 * the form: a change of row or check mark ends in synchronise, which sets marks, page, labels and
 * folder and then has updateOk ask CanAccept. Edits of the text fields go straight to updateOk,
 * except the CHM name, which first fills in title and language from that file. The getters read
 * the controls directly, and the only thing made on disk is the start folder of the folder picker.
 */
#include "project/dialogs/newprojectdialog.h"

#include "project/newprojectfolder.h"
#include "text/chmsysteminfo.h"
#include "text/languages.h"
#include "text/pathforms.h"
#include "text/specialfolders.h"
#include "ui_newprojectdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalBlocker>

namespace Orivel {

TfrmNew::TfrmNew(QWidget *parent, const QString &documentsFolder)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmNew>()),
      m_documentsFolder(documentsFolder.isEmpty() ? GetSpecialFolderPath(CSIDL_PERSONAL)
                                                  : documentsFolder)
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));

    const TLanguages languages;
    QStringList names;
    languages.NameToStringLists(names);
    ui->cbLanguage->addItems(names);
    // Indexes of TLanguages are used as combo rows, here and in chmFileChanged, so the names must
    // stay in the order they were added.
    ui->cbLanguage->setCurrentIndex(languages.GetIndexById(QStringLiteral("0x0409")));

    // setFlags replaces the whole set; without ItemIsUserCheckable the user could not click the
    // check marks.
    for (int row = 0; row < ui->lbKind->count(); ++row)
        ui->lbKind->item(row)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                        | Qt::ItemIsUserCheckable);
    ui->edTitle->setText(QStringLiteral("New Help"));

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->lbKind, &QListWidget::currentRowChanged, this, &TfrmNew::synchronise);
    // Checking an entry chooses it, so the list behaves like radio buttons.
    connect(ui->lbKind, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // Unchecking the chosen row lands in synchronise, which checks it again. With row 0
        // chosen, checking row 2 calls SelectKind(2), and synchronise then clears row 0.
        if (item->checkState() == Qt::Checked && ui->lbKind->row(item) != SelectedKind())
            SelectKind(ui->lbKind->row(item));
        else
            synchronise();
    });
    for (QLineEdit *edit : {ui->edTitle, ui->edFolder, ui->edHhp})
        connect(edit, &QLineEdit::textChanged, this, &TfrmNew::updateOk);
    connect(ui->edChm, &QLineEdit::textChanged, this, &TfrmNew::chmFileChanged);
    connect(ui->btFolder, &QToolButton::clicked, this, &TfrmNew::browseFolder);
    connect(ui->btChm, &QToolButton::clicked, this, &TfrmNew::browseChm);
    connect(ui->btHhp, &QToolButton::clicked, this, &TfrmNew::browseHhp);

    // Comes after the connections and the list set-up, as it brings the whole form into its first
    // state.
    SelectKind(EmptyProject);
}

TfrmNew::~TfrmNew() = default;

int TfrmNew::SelectedKind() const { return ui->lbKind->currentRow(); }

void TfrmNew::SelectKind(int kind)
{
    ui->lbKind->setCurrentRow(kind);
    // setCurrentRow emits nothing when the row is already current, so the form is brought up to
    // date directly as well.
    synchronise();
}

void TfrmNew::SetChmFile(const QString &fileName) { ui->edChm->setText(fileName); }

void TfrmNew::SetConversionAvailable(bool available)
{
    m_conversionAvailable = available;
    synchronise();
}

QString TfrmNew::Title() const { return ui->edTitle->text(); }
QString TfrmNew::Folder() const { return ui->edFolder->text(); }
int TfrmNew::TitleSourceIndex() const { return ui->cbTitleSource->currentIndex(); }
bool TfrmNew::KeepFolderStructure() const { return ui->cbKeepStructure->isChecked(); }
QString TfrmNew::ChmFile() const { return ui->edChm->text(); }
int TfrmNew::LanguageIndex() const { return ui->cbLanguage->currentIndex(); }
bool TfrmNew::ExtractContent() const { return ui->cbExtract->isChecked(); }
QString TfrmNew::HhpFile() const { return ui->edHhp->text(); }

// Kinds 2 and 3 fail at once without conversion; after that title and folder must hold more than
// blanks, and then the kind's own source file. FromChm with title and folder filled but no CHM
// name gives false.
bool TfrmNew::CanAccept() const
{
    const int kind = SelectedKind();
    if ((kind == FromChm || kind == FromHhp) && !m_conversionAvailable)
        return false;
    if (Title().trimmed().isEmpty() || Folder().trimmed().isEmpty())
        return false;
    if (kind == FromChm)
        return !ChmFile().trimmed().isEmpty();
    return kind != FromHhp || !HhpFile().trimmed().isEmpty();
}

QString TfrmNew::proposedFolder() const
{
    return CollapseMyDocuments(QDir::toNativeSeparators(DefaultProjectFolder(m_documentsFolder)));
}

// Makes the form match the chosen kind. Each call also sets the folder field anew, cleared for
// HTML files and the proposed folder otherwise, so a folder typed before is replaced.
void TfrmNew::synchronise()
{
    // The list reports -1 when no row is current; that counts as EmptyProject.
    const int kind = qMax(0, SelectedKind());
    {
        // setCheckState emits itemChanged, whose handler calls back into this method; unblocked,
        // it would re-enter in the middle of the loop.
        const QSignalBlocker blocker(ui->lbKind);
        for (int row = 0; row < ui->lbKind->count(); ++row)
            ui->lbKind->item(row)->setCheckState(row == kind ? Qt::Checked : Qt::Unchecked);
    }
    // The pages of pcKinds must follow the order of the Kind values.
    ui->pcKinds->setCurrentIndex(kind);
    // The HHP conversion takes its title and folder from the project file.
    ui->gbProject->setVisible(kind != FromHhp);
    if (kind == FromHtmlFiles) {
        ui->lbFolder->setText(QStringLiteral("HTML Position:"));
        ui->edFolder->clear();
    } else {
        ui->lbFolder->setText(tr("项目文件夹:"));
        ui->edFolder->setText(proposedFolder());
    }
    ui->lbNotAvailable->setVisible((kind == FromChm || kind == FromHhp) && !m_conversionAvailable);
    updateOk();
}

void TfrmNew::updateOk()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(CanAccept());
}

// Runs at each edit of the CHM field, half-typed names included. The title is overwritten with
// whatever was read, even an empty text, while a language that is not listed leaves the combo as
// it was.
void TfrmNew::chmFileChanged()
{
    QString languageId, title, defaultTopic;
    ReadChmSystemInfo(ChmFile(), languageId, title, defaultTopic);
    ui->edTitle->setText(title);
    const int row = TLanguages().GetIndexById(languageId);
    if (row >= 0)
        ui->cbLanguage->setCurrentIndex(row);
    // Needed because an unchanged title emits no signal, yet the CHM name itself counts in
    // CanAccept.
    updateOk();
}

void TfrmNew::browseFolder()
{
    // The field may hold the short form of the documents folder, which the file system does not
    // know, so it is expanded first. The folder is created so that the picker can open there, and
    // it remains after Cancel; if that fails, the picker starts at the root.
    QString start = ExpandMyDocuments(Folder());
    if (!QDir().mkpath(start))
        start = QDir::rootPath();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Select a folder:"), start);
    if (!chosen.isEmpty())
        ui->edFolder->setText(CollapseMyDocuments(QDir::toNativeSeparators(chosen)));
}

void TfrmNew::browseChm()
{
    QFileDialog dialog(this, QString(), QString(), tr("Windows HTML help(*.CHM) (*.chm)"));
    dialog.setDefaultSuffix(QStringLiteral("chm"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Setting the text triggers chmFileChanged, so title and language follow the chosen file.
    if (dialog.exec() == QDialog::Accepted)
        ui->edChm->setText(QDir::toNativeSeparators(dialog.selectedFiles().value(0)));
}

void TfrmNew::browseHhp()
{
    QFileDialog dialog(this, QString(), QString(),
                       tr("HTML help Workshop project(*.hhp) (*.hhp)"));
    dialog.setDefaultSuffix(QStringLiteral("hhp"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted)
        ui->edHhp->setText(QDir::toNativeSeparators(dialog.selectedFiles().value(0)));
}

} // namespace Orivel
