#include "project/dialogs/settingsdialog.h"

#include "project/dialogs/designerdialog.h"
#include "project/dialogs/headingsdialog.h"
#include "project/ovp.h"
#include "text/dialogs/browseforfolder.h"
#include "text/dialogs/colorselector.h"
#include "text/languages.h"
#include "text/pathforms.h"
#include "ui_settingsdialog.h"
#include "workspace/dialogs/selecttopicdialog.h"
#include "workspace/mainwindow/treepicturelist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>

#include <utility>
#include <vector>

namespace Orivel {

namespace {

template<typename Control, typename Value>
using Binding = std::pair<Control *, Value ProjectSettingsForm::*>;

// One radio pair: the first chosen means true.
struct RadioBinding
{
    QRadioButton *yes;
    QRadioButton *no;
    bool ProjectSettingsForm::*field;
};

} // namespace

// Which control shows which value of the form; loading and reading walk the
// same lists.
struct SettingsBindings
{
    std::vector<Binding<QLineEdit, QString>> texts;
    std::vector<Binding<QCheckBox, bool>> flags;
    std::vector<RadioBinding> radios;
    std::vector<Binding<QComboBox, int>> lists;
    std::vector<Binding<QSpinBox, int>> numbers;
    std::vector<Binding<TframSelectColor, QString>> colors;

    explicit SettingsBindings(const Ui::TfrmSettings &ui)
    {
        using F = ProjectSettingsForm;
        texts = {{ui.edtTitle, &F::Title},
                 {ui.edtRootDir, &F::RootDir},
                 {ui.edtCustomTemplate, &F::CustomTemplate},
                 {ui.edtCompiledFile, &F::CompiledFile},
                 {ui.edtHtmlHelpTitle, &F::HtmlHelpTitle},
                 {ui.edtHtmlHelpTemplate, &F::HtmlHelpTemplate},
                 {ui.edtDefaultTopic, &F::DefaultTopic},
                 {ui.edtWebHelpOutputFolder, &F::WebHelpOutputFolder},
                 {ui.edtWebHelpTitle, &F::WebHelpTitle},
                 {ui.edtWebHelpTemplate, &F::WebHelpTemplate},
                 {ui.edtWebHelpDefault, &F::WebHelpDefault},
                 {ui.edtWordFile, &F::WordFile},
                 {ui.edtWordFileTitle, &F::WordFileTitle},
                 {ui.edtTOCCaption, &F::TOCCaption},
                 {ui.edtHintFormat, &F::HintFormat},
                 {ui.edtAddenda, &F::Addenda},
                 {ui.edtPDFfile, &F::PDFfile},
                 {ui.edtSingleHtmlOutputFolder, &F::SingleHtmlOutputFolder},
                 {ui.edtSingleHtmlTitle, &F::SingleHtmlTitle},
                 {ui.edtSingleHtmlFilename, &F::SingleHtmlFilename}};
        flags = {{ui.cbHtmlHelpTitleSame, &F::HtmlHelpTitleSame},
                 {ui.cbWebHelpTitleSame, &F::WebHelpTitleSame},
                 {ui.cbWebHelpTemplateSame, &F::WebHelpTemplateSame},
                 {ui.cbWebHelpDefaultSame, &F::WebHelpDefaultSame},
                 {ui.cbShowIndex, &F::ShowIndex},
                 {ui.cbStartFromRoot, &F::StartFromRoot},
                 {ui.cbDrawLines, &F::DrawLines},
                 {ui.cbAutoCollapse, &F::AutoCollapse},
                 {ui.cbRealColorIcon, &F::RealColorIcon},
                 {ui.cbWordFileTitleSame, &F::WordFileTitleSame},
                 {ui.cbCover, &F::Cover},
                 {ui.cbHeader, &F::Header},
                 {ui.cbFooter, &F::Footer},
                 {ui.cbToc, &F::Toc},
                 {ui.cbTitleNumber, &F::TitleNumber},
                 {ui.cbAddHint, &F::AddHint},
                 {ui.cbSingleHtmlSame, &F::SingleHtmlSame},
                 {ui.cbSingleHtmlHasToc, &F::SingleHtmlHasToc}};
        radios = {{ui.rbDefaultTemplate, ui.rbCustomTemplate, &F::DefaultTemplate},
                  {ui.rbDiscard, ui.rbAddenda, &F::Discard}};
        lists = {{ui.cbHasChild, &F::HasChild},
                 {ui.cbNoChild, &F::NoChild},
                 {ui.cbEncoding, &F::Encoding},
                 {ui.cbLanguage, &F::Language},
                 {ui.cbPageCharset, &F::PageCharset},
                 {ui.cbWebHelpLanguage, &F::WebHelpLanguage},
                 {ui.cbWebBackground, &F::WebBackground},
                 {ui.cbPaperSize, &F::Paper},
                 {ui.cbStartNewPage, &F::StartNewPage},
                 {ui.cbPanes, &F::Panes},
                 {ui.cbMagnification, &F::Magnification},
                 {ui.cbPageLayout, &F::PageLayout}};
        numbers = {{ui.seNavWidth, &F::NavWidth},
                   {ui.seHeight, &F::Height},
                   {ui.seWidth, &F::Width},
                   {ui.seTop, &F::Top},
                   {ui.seBottom, &F::Bottom},
                   {ui.seLeft, &F::Left},
                   {ui.seRight, &F::Right},
                   {ui.seShowLevel, &F::ShowLevel}};
        colors = {{ui.scWebFontColor, &F::WebFontColor}, {ui.scWebBackColor, &F::WebBackColor}};
    }
};

TfrmSettings::TfrmSettings(TOvp &project, QWidget *parent, const QString &programFolder)
    : QDialog(parent),
      ui(std::make_unique<Ui::TfrmSettings>()),
      m_project(project),
      m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder),
      m_form(ReadProjectSettings(project))
{
    ui->setupUi(this);
    ShowError = [this](const QString &message) { QMessageBox::critical(this, windowTitle(), message); };
    ChooseFolder = [this](const QString &title, const QString &start) {
        QString folder = start;
        // File-system folders only, with an edit box.
        return BrowseForFolder(this, folder, title, 0x51, QString()) ? folder : QString();
    };
    ChooseSaveFile = [this](const QString &proposed, const QString &filter, const QString &suffix,
                            bool confirmOverwrite) {
        QFileDialog dialog(this, QString(), proposed, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(QFileInfo(proposed).fileName());
        if (!confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    ChooseOpenFile = [this](const QString &title, const QString &filter) {
        return QFileDialog::getOpenFileName(this, title, m_project.RootDir, filter);
    };
    RunDialog = [](QDialog &dialog) { return dialog.exec(); };

    fillLists();
    loadControls(m_form);
    connectRules();
    showBackground();
    synchronise();
}

TfrmSettings::~TfrmSettings() = default;

void TfrmSettings::ShowPage(int page)
{
    if (page >= 0 && page < ui->pcSettings->count())
        ui->pcSettings->setCurrentIndex(page);
}

int TfrmSettings::Page() const
{
    return ui->pcSettings->currentIndex();
}

QLineEdit *TfrmSettings::edtCompiledFile() const { return ui->edtCompiledFile; }
QLineEdit *TfrmSettings::edtWebHelpOutputFolder() const { return ui->edtWebHelpOutputFolder; }
QLineEdit *TfrmSettings::edtSingleHtmlOutputFolder() const { return ui->edtSingleHtmlOutputFolder; }
QLineEdit *TfrmSettings::edtSingleHtmlFilename() const { return ui->edtSingleHtmlFilename; }

void TfrmSettings::fillLists()
{
    for (int i = 0; i < TreePictureChoices; ++i) {
        const QString caption = QString::number(i + 1);
        ui->cbHasChild->addItem(TreePictureAt(i), caption);
        ui->cbNoChild->addItem(TreePictureAt(i), caption);
    }
    ui->cbEncoding->addItems(m_form.EncodingEntries);
    QStringList languages;
    Languages().NameToStringLists(languages);
    ui->cbLanguage->addItems(languages);
    ui->cbPageCharset->addItems(m_form.PageCharsetEntries);
    ui->cbWebHelpLanguage->addItems(WebHelpLanguageCaptions());
    ui->cbWebBackground->addItems(WebBackgroundCaptions());
    ui->cbPaperSize->addItems(PaperCaptions());
    ui->cbStartNewPage->addItems(StartNewPageCaptions());
    ui->cbPanes->addItems(PanesCaptions());
    ui->cbMagnification->addItems(MagnificationCaptions());
    ui->cbPageLayout->addItems(PageLayoutCaptions());
}

void TfrmSettings::loadControls(const ProjectSettingsForm &form)
{
    const SettingsBindings bind(*ui);
    for (const auto &[edit, field] : bind.texts)
        edit->setText(form.*field);
    for (const auto &[box, field] : bind.flags)
        box->setChecked(form.*field);
    for (const RadioBinding &radio : bind.radios)
        (form.*radio.field ? radio.yes : radio.no)->setChecked(true);
    for (const auto &[list, field] : bind.lists)
        list->setCurrentIndex(form.*field);
    for (const auto &[number, field] : bind.numbers)
        number->setValue(form.*field);
    for (const auto &[selector, field] : bind.colors)
        selector->SetColorText(form.*field);
}

ProjectSettingsForm TfrmSettings::Form() const
{
    ProjectSettingsForm form = m_form;
    const SettingsBindings bind(*ui);
    for (const auto &[edit, field] : bind.texts)
        form.*field = edit->text();
    for (const auto &[box, field] : bind.flags)
        form.*field = box->isChecked();
    for (const RadioBinding &radio : bind.radios)
        form.*radio.field = radio.yes->isChecked();
    for (const auto &[list, field] : bind.lists)
        form.*field = list->currentIndex();
    for (const auto &[number, field] : bind.numbers)
        form.*field = number->value();
    for (const auto &[selector, field] : bind.colors)
        form.*field = selector->ColorText();
    return form;
}

void TfrmSettings::connectRules()
{
    const SettingsBindings bind(*ui);
    for (const auto &binding : bind.texts)
        connect(binding.first, &QLineEdit::textChanged, this, &TfrmSettings::synchronise);
    for (const auto &binding : bind.flags)
        connect(binding.first, &QCheckBox::toggled, this, &TfrmSettings::synchronise);
    for (const RadioBinding &radio : bind.radios)
        connect(radio.yes, &QRadioButton::toggled, this, &TfrmSettings::synchronise);
    connect(ui->cbLanguage, &QComboBox::currentIndexChanged, this, &TfrmSettings::languageChosen);
    connect(ui->cbPaperSize, &QComboBox::currentIndexChanged, this, &TfrmSettings::paperChosen);
    connect(ui->cbWebBackground, &QComboBox::currentIndexChanged, this, &TfrmSettings::showBackground);

    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmSettings::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnRootDir, &QToolButton::clicked, this, &TfrmSettings::browseRootFolder);
    connect(ui->btnWebHelpOutputFolder, &QToolButton::clicked, this,
            [this] { browseOutputFolder(ui->edtWebHelpOutputFolder); });
    connect(ui->btnSingleHtmlOutputFolder, &QToolButton::clicked, this,
            [this] { browseOutputFolder(ui->edtSingleHtmlOutputFolder); });
    connect(ui->btnCompiledFile, &QToolButton::clicked, this, [this] {
        browseFile(ui->edtCompiledFile, tr("Windows HTML help(*.CHM) (*.chm)"), QStringLiteral("chm"), false);
    });
    connect(ui->btnWordFile, &QToolButton::clicked, this, [this] {
        browseFile(ui->edtWordFile, tr("Word Document (*.doc;*.docx) (*.doc *.docx)"), QStringLiteral(".docx"),
                   true);
    });
    connect(ui->btnPDFfile, &QToolButton::clicked, this,
            [this] { browseFile(ui->edtPDFfile, tr("PDF Files (*.pdf) (*.pdf)"), QString(), true); });
    connect(ui->btnCustomTemplate, &QToolButton::clicked, this, &TfrmSettings::browseCustomTemplate);
    connect(ui->btnHtmlHelpTemplate, &QToolButton::clicked, this,
            [this] { selectTopic(ui->edtHtmlHelpTemplate, TfrmSelectTopic::TemplatesMode); });
    connect(ui->btnWebHelpTemplate, &QToolButton::clicked, this,
            [this] { selectTopic(ui->edtWebHelpTemplate, TfrmSelectTopic::TemplatesMode); });
    connect(ui->btnDefaultTopic, &QToolButton::clicked, this,
            [this] { selectTopic(ui->edtDefaultTopic, TfrmSelectTopic::TopicsMode); });
    connect(ui->btnWebHelpDefault, &QToolButton::clicked, this,
            [this] { selectTopic(ui->edtWebHelpDefault, TfrmSelectTopic::TopicsMode); });
    connect(ui->btnDesigner, &QPushButton::clicked, this, &TfrmSettings::openDesigner);
    connect(ui->btnHeadings, &QPushButton::clicked, this, &TfrmSettings::openHeadings);
    connect(ui->btnWordSettings, &QPushButton::clicked, this, [this] { ShowPage(WordPage); });
}

// The fields tied by "same as" boxes show their source; the controls a
// choice makes meaningless are off.
void TfrmSettings::synchronise()
{
    ProjectSettingsForm tied = Form();
    ApplyTiedFields(tied);
    const auto tie = [](QLineEdit *edit, bool same, const QString &shown) {
        edit->setEnabled(!same);
        if (same && edit->text() != shown)
            edit->setText(shown);
    };
    tie(ui->edtHtmlHelpTitle, tied.HtmlHelpTitleSame, tied.HtmlHelpTitle);
    tie(ui->edtWebHelpTitle, tied.WebHelpTitleSame, tied.WebHelpTitle);
    tie(ui->edtWordFileTitle, tied.WordFileTitleSame, tied.WordFileTitle);
    tie(ui->edtSingleHtmlTitle, tied.SingleHtmlSame, tied.SingleHtmlTitle);
    tie(ui->edtWebHelpTemplate, tied.WebHelpTemplateSame, tied.WebHelpTemplate);
    ui->btnWebHelpTemplate->setEnabled(!tied.WebHelpTemplateSame);
    tie(ui->edtWebHelpDefault, tied.WebHelpDefaultSame, tied.WebHelpDefault);
    ui->btnWebHelpDefault->setEnabled(!tied.WebHelpDefaultSame);

    const bool custom = !tied.DefaultTemplate;
    for (QWidget *w : {static_cast<QWidget *>(ui->lblCustomTemplate), static_cast<QWidget *>(ui->edtCustomTemplate),
                       static_cast<QWidget *>(ui->btnCustomTemplate)})
        w->setEnabled(custom);

    const bool customPaper = tied.Paper == CustomPaper;
    for (QSpinBox *size : {ui->seHeight, ui->seWidth}) {
        size->setEnabled(customPaper);
        if (!customPaper)
            size->setValue(0);
    }
    const bool hint = ui->cbAddHint->isEnabled() && tied.AddHint;
    ui->lblHintFormat->setEnabled(hint);
    ui->edtHintFormat->setEnabled(hint);
    for (QWidget *w : {static_cast<QWidget *>(ui->lblShowLevel), static_cast<QWidget *>(ui->seShowLevel),
                       static_cast<QWidget *>(ui->lblTOCCaption), static_cast<QWidget *>(ui->edtTOCCaption)})
        w->setEnabled(tied.Toc);
    ui->lblAddenda->setEnabled(!tied.Discard);
    ui->edtAddenda->setEnabled(!tied.Discard);
}

void TfrmSettings::languageChosen(int row)
{
    ProjectSettingsForm form = Form();
    ApplyLanguageChoice(form, row);
    m_form.CHMProject = form.CHMProject;
    ui->cbPageCharset->setCurrentIndex(form.PageCharset);
}

void TfrmSettings::paperChosen(int index)
{
    if (index == CustomPaper) {
        ui->seHeight->setEnabled(true);
        ui->seWidth->setEnabled(true);
        ui->seWidth->setValue(220);
        ui->seHeight->setValue(280);
    }
    synchronise();
}

void TfrmSettings::showBackground()
{
    const QString picture = WebBackgroundPicture(m_programFolder, ui->cbWebBackground->currentIndex());
    ui->imgBackground->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
}

namespace {

// The browser opens at the folder, so it is made first; the file-system root
// stands in when it cannot be.
QString existingStartFolder(const QString &folder)
{
    return QDir().mkpath(folder) ? folder : QDir::rootPath();
}

} // namespace

void TfrmSettings::browseRootFolder()
{
    const QString start = existingStartFolder(ExpandMyDocuments(ui->edtRootDir->text()));
    const QString chosen = ChooseFolder(tr("Select a folder:"), start);
    if (!chosen.isEmpty())
        ui->edtRootDir->setText(CollapseMyDocuments(QDir::toNativeSeparators(chosen)));
}

void TfrmSettings::browseOutputFolder(QLineEdit *edit)
{
    const QString start = existingStartFolder(ExpandProjectPath(m_project.RootDir, edit->text()));
    const QString chosen = ChooseFolder(tr("Select a folder:"), start);
    if (!chosen.isEmpty())
        edit->setText(QDir::toNativeSeparators(chosen));
}

void TfrmSettings::browseFile(QLineEdit *edit, const QString &filter, const QString &suffix,
                              bool confirmOverwrite)
{
    const QString proposed = ExpandProjectPath(m_project.RootDir, edit->text());
    const QString chosen = ChooseSaveFile(proposed, filter, suffix, confirmOverwrite);
    if (!chosen.isEmpty())
        edit->setText(QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath()));
}

void TfrmSettings::browseCustomTemplate()
{
    const QString chosen =
        ChooseOpenFile(tr("选择一个 HTML 文件作为模板"), tr("HTML file (*.html, *.htm) (*.html *.htm)"));
    if (!chosen.isEmpty())
        ui->edtCustomTemplate->setText(QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath()));
}

void TfrmSettings::selectTopic(QLineEdit *edit, int mode)
{
    TfrmSelectTopic dialog(m_project, this);
    dialog.SetUrl(edit->text());
    dialog.Initialize(mode);
    if (RunDialog(dialog) == QDialog::Accepted)
        edit->setText(dialog.Url());
}

void TfrmSettings::openDesigner()
{
    TfrmDesigner designer(this);
    designer.ClassToControl(m_form.CHMProject, true);
    if (RunDialog(designer) == QDialog::Accepted)
        designer.ControlToClass(m_form.CHMProject);
}

void TfrmSettings::openHeadings()
{
    TfrmHeadings headings(m_form.HeadingFonts, this);
    if (RunDialog(headings) == QDialog::Accepted)
        m_form.HeadingFonts = headings.HeadingFonts();
}

void TfrmSettings::accept()
{
    const ProjectSettingsForm form = Form();
    if (const auto problem = CheckProjectSettings(form, m_project)) {
        ShowPage(problem->page);
        if (QWidget *control = findChild<QWidget *>(problem->control))
            control->setFocus();
        ShowError(problem->message);
        return;
    }
    StoreProjectSettings(form, m_project);
    QDialog::accept();
}

} // namespace Orivel
