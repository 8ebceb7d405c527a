/*
 * Edits a project's settings in a working copy, m_form, and writes them back only when accept()
 * finds no problem. SettingsBindings pairs controls with form fields: loadControls() walks it to
 * fill the controls, Form() to read them over a copy of m_form, and connectRules() to hook up
 * changes. Values without a control, such as the heading fonts, live in m_form alone and are
 * changed by sub-dialogs or a language choice. Construction must fill the lists, load the controls
 * and only then connect the rules.
 */
#include "project/dialogs/settingsdialog.h"

#include "project/dialogs/designerdialog.h"
#include "project/dialogs/headingsdialog.h"
#include "project/ovp.h"
#include "text/dialogs/browseforfolder.h"
#include "text/dialogs/colorselector.h"
#include "text/languages.h"
#include "text/pathforms.h"
#include "ui_settingsdialog.h"
#include "project/dialogs/selecttopicdialog.h"
#include "project/dialogs/treepicturelist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>

#include <functional>
#include <utility>
#include <vector>

namespace Orivel {

namespace {

// A value of the form, also one inside its export settings.
template<typename Value>
using Field = std::function<Value &(ProjectSettingsForm &)>;

// Wraps a member pointer as a Field. The reference it returns lies inside the form passed at the
// call, so one binding serves both the form being loaded and the copy being read; it is valid only
// while that form lives.
template<typename Value>
Field<Value> at(Value ProjectSettingsForm::*member)
{
    return [member](ProjectSettingsForm &form) -> Value & { return form.*member; };
}

template<typename Value>
Field<Value> doc(Value TDocPDFSettings::*member)
{
    return [member](ProjectSettingsForm &form) -> Value & { return form.Doc.*member; };
}

template<typename Control, typename Value>
using Binding = std::pair<Control *, Field<Value>>;

// One radio pair: the first chosen means true.
struct RadioBinding
{
    // Reading and change signals use this button alone. The other one is needed for loading false,
    // because in an exclusive pair a button goes off only when its partner is checked.
    QRadioButton *yes;
    QRadioButton *no;
    Field<bool> field;
};

} // namespace

// Which control shows which value of the form; loading and reading walk the
// same lists.
struct SettingsBindings
{
    // A control needs just one entry here to be both loaded and read. Entries in texts, flags and
    // radios also run synchronise() on a change; lists, numbers and colors do not, so a rule that
    // depends on one of those needs its own connection in connectRules().
    std::vector<Binding<QLineEdit, QString>> texts;
    std::vector<Binding<QCheckBox, bool>> flags;
    std::vector<RadioBinding> radios;
    std::vector<Binding<QComboBox, int>> lists;
    std::vector<Binding<QSpinBox, int>> numbers;
    std::vector<Binding<TframSelectColor, QString>> colors;

    explicit SettingsBindings(const Ui::TfrmSettings &ui)
    {
        using F = ProjectSettingsForm;
        using D = TDocPDFSettings;
        texts = {{ui.edtTitle, at(&F::Title)},
                 {ui.edtRootDir, at(&F::RootDir)},
                 {ui.edtCustomTemplate, at(&F::CustomTemplate)},
                 {ui.edtCompiledFile, at(&F::CompiledFile)},
                 {ui.edtHtmlHelpTitle, at(&F::HtmlHelpTitle)},
                 {ui.edtHtmlHelpTemplate, at(&F::HtmlHelpTemplate)},
                 {ui.edtDefaultTopic, at(&F::DefaultTopic)},
                 {ui.edtWebHelpOutputFolder, at(&F::WebHelpOutputFolder)},
                 {ui.edtWebHelpTitle, at(&F::WebHelpTitle)},
                 {ui.edtWebHelpTemplate, at(&F::WebHelpTemplate)},
                 {ui.edtWebHelpDefault, at(&F::WebHelpDefault)},
                 {ui.edtWordFile, at(&F::WordFile)},
                 {ui.edtWordFileTitle, at(&F::WordFileTitle)},
                 {ui.edtTOCCaption, doc(&D::TOCCaption)},
                 {ui.edtHintFormat, doc(&D::HintFormat)},
                 {ui.edtAddenda, doc(&D::Addenda)},
                 {ui.edtCoverSubtitle, doc(&D::CoverSubtitle)},
                 {ui.edtCoverPicture, doc(&D::CoverPicture)},
                 {ui.edtPDFfile, at(&F::PDFfile)},
                 {ui.edtSingleHtmlOutputFolder, at(&F::SingleHtmlOutputFolder)},
                 {ui.edtSingleHtmlTitle, at(&F::SingleHtmlTitle)},
                 {ui.edtSingleHtmlFilename, at(&F::SingleHtmlFilename)}};
        flags = {{ui.cbHtmlHelpTitleSame, at(&F::HtmlHelpTitleSame)},
                 {ui.cbWebHelpTitleSame, at(&F::WebHelpTitleSame)},
                 {ui.cbWebHelpTemplateSame, at(&F::WebHelpTemplateSame)},
                 {ui.cbWebHelpDefaultSame, at(&F::WebHelpDefaultSame)},
                 {ui.cbShowIndex, at(&F::ShowIndex)},
                 {ui.cbStartFromRoot, at(&F::StartFromRoot)},
                 {ui.cbDrawLines, at(&F::DrawLines)},
                 {ui.cbAutoCollapse, at(&F::AutoCollapse)},
                 {ui.cbRealColorIcon, at(&F::RealColorIcon)},
                 {ui.cbWebHelpClassicFrames, at(&F::WebHelpClassicFrames)},
                 {ui.cbWordFileTitleSame, at(&F::WordFileTitleSame)},
                 {ui.cbCover, doc(&D::Cover)},
                 {ui.cbHeader, doc(&D::Header)},
                 {ui.cbFooter, doc(&D::Footer)},
                 {ui.cbToc, doc(&D::Toc)},
                 {ui.cbTitleNumber, doc(&D::TitleNumber)},
                 {ui.cbAddHint, doc(&D::AddHint)},
                 {ui.cbKeywordIndex, doc(&D::KeywordIndex)},
                 {ui.cbPdfA, doc(&D::PdfA)},
                 {ui.cbSingleHtmlSame, at(&F::SingleHtmlSame)},
                 {ui.cbSingleHtmlHasToc, at(&F::SingleHtmlHasToc)}};
        radios = {{ui.rbDefaultTemplate, ui.rbCustomTemplate, at(&F::DefaultTemplate)},
                  {ui.rbDiscard, ui.rbAddenda, doc(&D::Discard)}};
        lists = {{ui.cbHasChild, at(&F::HasChild)},
                 {ui.cbNoChild, at(&F::NoChild)},
                 {ui.cbEncoding, at(&F::Encoding)},
                 {ui.cbLanguage, at(&F::Language)},
                 {ui.cbPageCharset, at(&F::PageCharset)},
                 {ui.cbWebHelpLanguage, at(&F::WebHelpLanguage)},
                 {ui.cbWebBackground, at(&F::WebBackground)},
                 {ui.cbPaperSize, at(&F::Paper)},
                 {ui.cbStartNewPage, doc(&D::StartNewPage)},
                 {ui.cbPanes, doc(&D::Panes)},
                 {ui.cbMagnification, doc(&D::Magnification)},
                 {ui.cbPageLayout, doc(&D::PageLayout)}};
        numbers = {{ui.seNavWidth, at(&F::NavWidth)},
                   {ui.seHeight, doc(&D::Height)},
                   {ui.seWidth, doc(&D::Width)},
                   {ui.seTop, doc(&D::Top)},
                   {ui.seBottom, doc(&D::Bottom)},
                   {ui.seLeft, doc(&D::Left)},
                   {ui.seRight, doc(&D::Right)},
                   {ui.seShowLevel, doc(&D::ShowLevel)}};
        colors = {{ui.scWebFontColor, at(&F::WebFontColor)}, {ui.scWebBackColor, at(&F::WebBackColor)}};
    }
};

// m_form is read from the project before the body runs, since fillLists() takes entries from it.
// The function members get their real dialogs here and can be replaced after construction, as
// nothing in the constructor calls them.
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
        // QFileDialog drops a leading dot here, so "chm" and ".docx" are both accepted forms.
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

    // The lists come first because setCurrentIndex() on an empty list leaves -1, which Form()
    // would read back as the value. The rules come after loading, or languageChosen() would apply
    // a language's choices to settings merely being shown. Since loading therefore fires no rule,
    // the picture and the dependent controls are brought up to date by hand.
    fillLists();
    loadControls(m_form);
    connectRules();
    showBackground();
    synchronise();
}

// Defined here, where Ui::TfrmSettings is a complete type; the unique_ptr in the header sees only
// its declaration and could not delete it.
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
    // Both lists take the same pictures in the same order. Row 0 is captioned "1", and the form
    // holds the row, not the caption; for the other lists too, the order of entries decides what a
    // number means.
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

// Takes a copy because a Field hands out a writable reference; the caller's form stays as it is. A
// row outside a list selects nothing, and a number outside a spin box's range moves to the nearest
// limit, so Form() may then read back another value than was loaded.
void TfrmSettings::loadControls(ProjectSettingsForm form)
{
    const SettingsBindings bind(*ui);
    for (const auto &[edit, field] : bind.texts)
        edit->setText(field(form));
    for (const auto &[box, field] : bind.flags)
        box->setChecked(field(form));
    for (const RadioBinding &radio : bind.radios)
        (radio.field(form) ? radio.yes : radio.no)->setChecked(true);
    for (const auto &[list, field] : bind.lists)
        list->setCurrentIndex(field(form));
    for (const auto &[number, field] : bind.numbers)
        number->setValue(field(form));
    for (const auto &[selector, field] : bind.colors)
        selector->SetColorText(field(form));
}

// Starts from m_form so that values without a control survive, then overwrites each bound field
// with what its control holds. A change made to a bound field of m_form after loading is therefore
// lost here.
ProjectSettingsForm TfrmSettings::Form() const
{
    ProjectSettingsForm form = m_form;
    const SettingsBindings bind(*ui);
    for (const auto &[edit, field] : bind.texts)
        field(form) = edit->text();
    for (const auto &[box, field] : bind.flags)
        field(form) = box->isChecked();
    for (const RadioBinding &radio : bind.radios)
        radio.field(form) = radio.yes->isChecked();
    for (const auto &[list, field] : bind.lists)
        field(form) = list->currentIndex();
    for (const auto &[number, field] : bind.numbers)
        field(form) = number->value();
    for (const auto &[selector, field] : bind.colors)
        field(form) = selector->ColorText();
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
    // Works from one snapshot: ApplyTiedFields() changes the local copy, and the results then go
    // to the controls. With the HTML Help title tied, typing in its source runs this method, which
    // sets the tied edit, whose textChanged() runs it again; the inner run finds the two texts
    // equal and leaves the edit alone.
    ProjectSettingsForm tied = Form();
    ApplyTiedFields(tied);
    // Skipping an equal text matters because setText() also moves the cursor and clears the undo
    // history. When the box is cleared, the edit becomes writable and keeps the last text it
    // showed.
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

    // Paper other than custom sets both sizes to 0, so a typed size is not remembered across a
    // change of paper. The spin boxes are not connected to this method, so setting them does not
    // run it again.
    const bool customPaper = tied.Paper == CustomPaper;
    for (QSpinBox *size : {ui->seHeight, ui->seWidth}) {
        size->setEnabled(customPaper);
        if (!customPaper)
            size->setValue(0);
    }
    // A ticked box that is itself disabled, also through its parent widget, does not count.
    const bool hint = ui->cbAddHint->isEnabled() && tied.Doc.AddHint;
    ui->lblHintFormat->setEnabled(hint);
    ui->edtHintFormat->setEnabled(hint);
    for (QWidget *w : {static_cast<QWidget *>(ui->lblShowLevel), static_cast<QWidget *>(ui->seShowLevel),
                       static_cast<QWidget *>(ui->lblTOCCaption), static_cast<QWidget *>(ui->edtTOCCaption)})
        w->setEnabled(tied.Doc.Toc);
    for (QWidget *w : {static_cast<QWidget *>(ui->lblCoverSubtitle), static_cast<QWidget *>(ui->edtCoverSubtitle),
                       static_cast<QWidget *>(ui->lblCoverPicture), static_cast<QWidget *>(ui->edtCoverPicture)})
        w->setEnabled(tied.Doc.Cover);
    ui->lblAddenda->setEnabled(!tied.Doc.Discard);
    ui->edtAddenda->setEnabled(!tied.Doc.Discard);
}

// The choice is applied to a snapshot, and just two results are taken over. CHMProject has no
// control and goes into m_form; the page charset goes into its list, since Form() reads it from
// there and would overwrite a value put in m_form.
void TfrmSettings::languageChosen(int row)
{
    ProjectSettingsForm form = Form();
    ApplyLanguageChoice(form, row);
    m_form.CHMProject = form.CHMProject;
    ui->cbPageCharset->setCurrentIndex(form.PageCharset);
}

// Runs only when the row changes, so a stored custom size, loaded before the connection, or one
// typed later is kept. Choosing custom paper puts in 220 wide by 280 high in place of the 0 left
// by another paper; the closing synchronise() leaves these numbers alone, while for any other row
// it sets them to 0.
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

// No picture, or a file that cannot be loaded, gives a null pixmap, which clears the one shown
// before.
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
    // mkpath() also succeeds for a folder that already exists. One made here stays even if the
    // browser is then cancelled.
    return QDir().mkpath(folder) ? folder : QDir::rootPath();
}

} // namespace

// The edit keeps the collapsed form of the path: it is expanded for the browser and collapsed
// again after the choice. An empty answer means cancelled and leaves the edit as it was.
void TfrmSettings::browseRootFolder()
{
    const QString start = existingStartFolder(ExpandMyDocuments(ui->edtRootDir->text()));
    const QString chosen = ChooseFolder(tr("Select a folder:"), start);
    if (!chosen.isEmpty())
        ui->edtRootDir->setText(CollapseMyDocuments(QDir::toNativeSeparators(chosen)));
}

// The start is resolved against the RootDir stored in the project, not the one being typed in this
// dialog. The choice is written back as a native path, not shortened against that root.
void TfrmSettings::browseOutputFolder(QLineEdit *edit)
{
    const QString start = existingStartFolder(ExpandProjectPath(m_project.RootDir, edit->text()));
    const QString chosen = ChooseFolder(tr("Select a folder:"), start);
    if (!chosen.isEmpty())
        edit->setText(QDir::toNativeSeparators(chosen));
}

// Serves the CHM, Word and PDF edits. The answer is written as an absolute path with native
// separators, even where the edit held a shorter one.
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

// The edit's text goes in through SetUrl() and is replaced only on acceptance. setText() then runs
// synchronise(), so an edit tied to this one follows at once.
void TfrmSettings::selectTopic(QLineEdit *edit, int mode)
{
    TfrmSelectTopic dialog(m_project, this);
    dialog.SetUrl(edit->text());
    dialog.Initialize(mode);
    if (RunDialog(dialog) == QDialog::Accepted)
        edit->setText(dialog.Url());
}

// Accepted designer values reach m_form.CHMProject only. The project gets them when accept()
// stores the form, so cancelling the settings dialog drops them too.
void TfrmSettings::openDesigner()
{
    TfrmDesigner designer(this);
    designer.ClassToControl(m_form.CHMProject, true);
    if (RunDialog(designer) == QDialog::Accepted)
        designer.ControlToClass(m_form.CHMProject);
}

void TfrmSettings::openHeadings()
{
    // The heading fonts are the one part of the export settings without a
    // control here; the form keeps them.
    TfrmHeadings::Fonts fonts;
    // Levels count from 1 and the array from 0: level 3 sits in fonts[2].
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level)
        fonts[level - 1] = m_form.Doc.HeadingFont(level);
    TfrmHeadings headings(fonts, this);
    if (RunDialog(headings) != QDialog::Accepted)
        return;
    fonts = headings.HeadingFonts();
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level)
        m_form.Doc.HeadingFont(level) = fonts[level - 1];
}

// Checks and stores the same snapshot, so what is written is exactly what passed. On a problem
// nothing is stored and the dialog stays open. Storing comes before QDialog::accept(), so a caller
// that sees Accepted from exec() can rely on the values having been handed to the project.
void TfrmSettings::accept()
{
    const ProjectSettingsForm form = Form();
    if (const auto problem = CheckProjectSettings(form, m_project)) {
        // The page is switched first, as a control on a hidden page cannot take the focus yet. If
        // no child has the given name, only the page and the message point to the problem.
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
