#pragma once

#include "project/docpdfsettings.h"
#include "project/chmproject.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Orivel {

class TOvp;

// The values of the project settings dialog as plain data: what each control
// shows, the working copy of the CHM viewer settings and the nine heading
// fonts. The dialog only moves these values into and out of its controls;
// reading, checking and storing them are the rules below, without widgets.
// A list index of -1 means no entry is chosen.
struct ProjectSettingsForm
{
    // "常规"
    QString Title;
    QString RootDir; // as shown, with "<My Documents>"
    int HasChild = 0;
    int NoChild = 0;
    QStringList EncodingEntries;
    int Encoding = -1;
    bool DefaultTemplate = true;
    QString CustomTemplate;
    // "HTML 文档"
    QString CompiledFile;
    QString HtmlHelpTitle;
    bool HtmlHelpTitleSame = true;
    QString HtmlHelpTemplate;
    QString DefaultTopic;
    int Language = -1; // a row of the language table
    QStringList PageCharsetEntries;
    int PageCharset = -1;
    // "Web 文档"
    QString WebHelpOutputFolder;
    QString WebHelpTitle;
    bool WebHelpTitleSame = true;
    QString WebHelpTemplate;
    bool WebHelpTemplateSame = true;
    QString WebHelpDefault;
    bool WebHelpDefaultSame = true;
    int WebHelpLanguage = 0;
    bool ShowIndex = true;
    bool StartFromRoot = true;
    bool DrawLines = true;
    bool AutoCollapse = false;
    bool RealColorIcon = false;
    int NavWidth = 0;
    bool WebHelpClassicFrames = false;
    QString WebFontColor;
    QString WebBackColor;
    int WebBackground = 0;
    // "Word 文档" and "PDF 文档": the export settings as edited, but for the
    // paper, which is the list entry Paper until the form is stored.
    QString WordFile;
    QString WordFileTitle;
    bool WordFileTitleSame = true;
    int Paper = 0; // an entry of PaperCaptions()
    QString PDFfile;
    TDocPDFSettings Doc;
    // "单文件 HTML"
    QString SingleHtmlOutputFolder;
    QString SingleHtmlTitle;
    bool SingleHtmlSame = true;
    QString SingleHtmlFilename;
    bool SingleHtmlHasToc = false;
    // The viewer settings the designer and the language choice edit.
    TCHMProject CHMProject;
};

// The index of each page of the dialog; the build dialog opens it on one.
enum ProjectSettingsPage {
    GeneralPage = 0,
    HtmlHelpPage = 1,
    WebHelpPage = 2,
    WordPage = 3,
    PdfPage = 4,
    SingleHtmlPage = 5,
};

// A value the dialog refuses, with the page and control that hold it.
struct ProjectSettingsProblem
{
    ProjectSettingsPage page;
    QString control; // the control's object name
    QString message;
};

// Fills the form from the project.
ProjectSettingsForm ReadProjectSettings(const TOvp &project);

// Makes each field that a "same as" box ties to another show that field:
// the four titles follow the project title, the Web Help template and
// default topic follow the HTML Help ones. A paper size other than the
// custom one has no height and width.
void ApplyTiedFields(ProjectSettingsForm &form);

// The language row was chosen: the pane fonts take its font charset and the
// page charset list its charset when an entry has it.
void ApplyLanguageChoice(ProjectSettingsForm &form, int row);

// The first value the dialog must not store: a project folder that does not
// exist, a custom page template that does not exist, a CHM or Web Help
// template outside the project folder, a language the table does not know.
std::optional<ProjectSettingsProblem> CheckProjectSettings(const ProjectSettingsForm &form,
                                                           const TOvp &project);

// Stores the form into the project and sets ProjectChanged. A field tied to
// another by a checked "same as" box, or the height and width of a standard
// paper size, keeps its stored text unless its source or its box changed, so
// pressing "确定" on an untouched dialog writes the same project file.
void StoreProjectSettings(const ProjectSettingsForm &form, TOvp &project);

// The charset names behind the list entries "name; charset".
QString CharsetOfEntry(const QString &entry);
// The entries of "编辑器编码:" and "页面字符集:".
QStringList EditorEncodingEntries();
QStringList PageCharsetEntries();
// The first entry whose charset is charset (letter case counts); -1 for none.
int CharsetEntryIndex(const QStringList &entries, const QString &charset);

// Captions of the fixed lists, indexed by the stored value.
QStringList PaperCaptions();
QStringList WebHelpLanguageCaptions();
QStringList WebBackgroundCaptions();
inline constexpr int CustomPaper = 6;
inline constexpr int TreePictureChoices = 42;

// The picture shown under the background list: the program folder's
// "webhelp/bg/back" + index + ".jpg"; empty when there is none.
QString WebBackgroundPicture(const QString &programFolder, int index);

} // namespace Orivel
