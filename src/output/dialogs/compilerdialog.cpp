#include "output/dialogs/compilerdialog.h"

#include "output/buildcommand.h"
#include "project/dialogs/settingsdialog.h"
#include "project/ovp.h"
#include "text/pathforms.h"
#include "help/contexthelp.h"
#include "help/helpcontexts.h"

#include "ui_compilerdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Orivel {

namespace {

const unsigned pageKinds[] = {KindChm, KindWebHelp, KindWord, KindPdf, KindSingleHtml};

template<typename T>
void storeValue(T &target, const T &value, bool &changed)
{
    if (target != value) {
        target = value;
        changed = true;
    }
}

QString folderKey(const QString &folder)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(folder)).toLower();
}

} // namespace

TfrmCompiler::TfrmCompiler(TOvp &project, int page, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCompiler>()), m_project(project), m_rootDir(project.RootDir)
{
    ui->setupUi(this);
    ui->pages->setCurrentIndex(page >= 0 && page < ui->pages->count() ? page : 0);
    ui->edCompiledFile->setText(project.CompiledFile);
    ui->edWebHelpFolder->setText(project.WebHelpOutputFolder);
    ui->edSingleHtmlFolder->setText(project.SingleHtmlOutputFolder);
    ui->edSingleHtmlFile->setText(project.SingleHtmlFilename);
    ui->edWordFile->setText(project.WordFile);
    ui->edPdfFile->setText(project.PDFfile);
    ui->cbDeleteProject->setChecked(project.DeleteProject);
    ui->edHHPFolder->setText(project.HHPFolder);
    ui->cbViewCompiledFile->setChecked(project.ViewCompiledFile);

    const auto syncFolder = [this] {
        ui->edHHPFolder->setEnabled(ui->cbDeleteProject->isChecked());
        ui->btnHHPFolder->setEnabled(ui->cbDeleteProject->isChecked());
    };
    syncFolder();
    connect(ui->cbDeleteProject, &QCheckBox::toggled, this, syncFolder);

    connect(ui->lblChmHelp, &QLabel::linkActivated, this,
            [this] { OpenManualTopic(this, HelpContext::ChmTroubleshooting); });
    const std::pair<QPushButton *, int> optionButtons[] = {{ui->btnChmOptions, HtmlHelpPage},
                                                           {ui->btnWebOptions, WebHelpPage},
                                                           {ui->btnWordOptions, WordPage},
                                                           {ui->btnPdfOptions, PdfPage},
                                                           {ui->btnSingleHtmlOptions, SingleHtmlPage}};
    for (const auto &optionButton : optionButtons) {
        const int settingsPage = optionButton.second;
        connect(optionButton.first, &QPushButton::clicked, this, [this, settingsPage] { OpenSettings(settingsPage); });
    }
    RunSettingsDialog = [](TfrmSettings &dialog) { return dialog.exec(); };

    connect(ui->btnCompiledFile, &QToolButton::clicked, this,
            [this] { chooseFile(ui->edCompiledFile, tr("Windows HTML help (*.chm)")); });
    connect(ui->btnWordFile, &QToolButton::clicked, this,
            [this] { chooseFile(ui->edWordFile, tr("Word Document (*.doc *.docx)")); });
    connect(ui->btnPdfFile, &QToolButton::clicked, this,
            [this] { chooseFile(ui->edPdfFile, tr("PDF Files (*.pdf)")); });
    connect(ui->btnHHPFolder, &QToolButton::clicked, this, [this] { chooseFolder(ui->edHHPFolder, false); });
    connect(ui->btnWebHelpFolder, &QToolButton::clicked, this,
            [this] { chooseFolder(ui->edWebHelpFolder, true); });
    connect(ui->btnSingleHtmlFolder, &QToolButton::clicked, this,
            [this] { chooseFolder(ui->edSingleHtmlFolder, true); });

    connect(ui->btnStart, &QPushButton::clicked, this, [this] {
        if (CheckValues())
            accept();
    });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    AskYesNo = [this](const QString &question) {
        return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    };
    ShowError = [this](const QString &message) { QMessageBox::critical(this, windowTitle(), message); };
}

TfrmCompiler::~TfrmCompiler() = default;

int TfrmCompiler::Page() const
{
    return ui->pages->currentIndex();
}

unsigned TfrmCompiler::Kind() const
{
    return pageKinds[Page()];
}

void TfrmCompiler::StoreInto(TOvp &project) const
{
    bool changed = false;
    storeValue(project.CompiledFile, ui->edCompiledFile->text(), changed);
    storeValue(project.WebHelpOutputFolder, ui->edWebHelpFolder->text(), changed);
    storeValue(project.SingleHtmlOutputFolder, ui->edSingleHtmlFolder->text(), changed);
    storeValue(project.SingleHtmlFilename, ui->edSingleHtmlFile->text(), changed);
    storeValue(project.WordFile, ui->edWordFile->text(), changed);
    storeValue(project.PDFfile, ui->edPdfFile->text(), changed);
    storeValue(project.DeleteProject, ui->cbDeleteProject->isChecked(), changed);
    storeValue(project.HHPFolder, ui->edHHPFolder->text(), changed);
    storeValue(project.ViewCompiledFile, ui->cbViewCompiledFile->isChecked(), changed);
    if (changed)
        project.ProjectChanged = true;
}

void TfrmCompiler::OpenSettings(int page)
{
    TfrmSettings settings(m_project, this);
    settings.ShowPage(page);
    const std::pair<QLineEdit *, QLineEdit *> shared[] = {
        {ui->edCompiledFile, settings.edtCompiledFile()},
        {ui->edWebHelpFolder, settings.edtWebHelpOutputFolder()},
        {ui->edSingleHtmlFolder, settings.edtSingleHtmlOutputFolder()},
        {ui->edSingleHtmlFile, settings.edtSingleHtmlFilename()}};
    for (const auto &[mine, theirs] : shared)
        theirs->setText(mine->text());
    if (RunSettingsDialog(settings) != QDialog::Accepted)
        return;
    for (const auto &[mine, theirs] : shared)
        mine->setText(theirs->text());
    // The settings stored the Word and PDF files too; "开始" must not put
    // the old ones back.
    ui->edWordFile->setText(m_project.WordFile);
    ui->edPdfFile->setText(m_project.PDFfile);
    m_rootDir = m_project.RootDir;
}

bool TfrmCompiler::fail(QWidget *field, const QString &message)
{
    ShowError(message);
    field->setFocus();
    return false;
}

bool TfrmCompiler::confirmEmptying(const QString &folder)
{
    if (QFileInfo(ExpandProjectPath(m_rootDir, folder)).isDir()
        && !AskYesNo(tr("Before output, the folder \"%1\" will be emptied! Continue?").arg(folder)))
        return false;
    if (folder.trimmed().size() <= 3
        && !AskYesNo(tr("The folder \"%1\" may be a HARD DRIVER root folder. Really continue?").arg(folder)))
        return false;
    return true;
}

bool TfrmCompiler::CheckValues()
{
    const int page = Page();
    const bool hhp = ui->cbDeleteProject->isChecked();
    if (page == 0 && hhp) {
        const QString folder = ui->edHHPFolder->text();
        if (folder.trimmed().isEmpty())
            return fail(ui->edHHPFolder, tr("Please specify folder name!"));
        if (folderKey(ExpandProjectPathSimple(m_rootDir, folder)) == folderKey(m_rootDir))
            return fail(ui->edHHPFolder,
                        tr("HTML Help Workshop 项目文件夹不能与项目根文件夹相同,请指定另一个文件夹!"));
    }
    if (page == 0 && ui->edCompiledFile->text().trimmed().isEmpty())
        return fail(ui->edCompiledFile, tr("Please specify Compiled file!"));
    if (page == 1 && ui->edWebHelpFolder->text().trimmed().isEmpty())
        return fail(ui->edWebHelpFolder, tr("Please specify Output folder!"));
    if (page == 4) {
        if (ui->edSingleHtmlFolder->text().trimmed().isEmpty())
            return fail(ui->edSingleHtmlFolder, tr("Please specify Output folder!"));
        if (ui->edSingleHtmlFile->text().trimmed().isEmpty())
            return fail(ui->edSingleHtmlFile, tr("Please specify File name!"));
    }
    if (page == 0 && hhp)
        return confirmEmptying(ui->edHHPFolder->text());
    if (page == 1)
        return confirmEmptying(ui->edWebHelpFolder->text());
    if (page == 4)
        return confirmEmptying(ui->edSingleHtmlFolder->text());
    return true;
}

void TfrmCompiler::chooseFile(QLineEdit *field, const QString &filter)
{
    const QString current = ExpandProjectPathSimple(m_rootDir, field->text());
    const QString chosen = QFileDialog::getSaveFileName(this, QString(), current, filter);
    if (!chosen.isEmpty())
        field->setText(QFileInfo(chosen).absoluteFilePath());
}

void TfrmCompiler::chooseFolder(QLineEdit *field, bool expand)
{
    QString start = expand ? ExpandProjectPathSimple(m_rootDir, field->text()) : field->text();
    // The browser opens at the field's folder, so it must exist first.
    if (!QDir().mkpath(start))
        start = QDir::homePath();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Select a folder:"), start);
    if (!chosen.isEmpty())
        field->setText(QDir::toNativeSeparators(chosen));
}

} // namespace Orivel
