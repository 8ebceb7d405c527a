#pragma once

#include "project/projectsettings.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class TfrmSettings;
}

namespace Orivel {

class TOvp;

// The project settings: six pages of the project's fields, edited as a form
// and stored into the project only by "确定" once every value passes the
// checks. The CHM window designer and the heading-styles dialog edit the
// form's working copies.
class TfrmSettings : public QDialog
{
    Q_OBJECT

public:
    // programFolder holds the Web Help background pictures; the program's
    // own folder when empty.
    explicit TfrmSettings(TOvp &project, QWidget *parent = nullptr,
                          const QString &programFolder = QString());
    ~TfrmSettings() override;

    // A page of ProjectSettingsPage.
    void ShowPage(int page);
    int Page() const;

    // The edits the build dialog fills before showing the dialog and reads
    // after "确定".
    QLineEdit *edtCompiledFile() const;
    QLineEdit *edtWebHelpOutputFolder() const;
    QLineEdit *edtSingleHtmlOutputFolder() const;
    QLineEdit *edtSingleHtmlFilename() const;

    // The values the controls hold now.
    ProjectSettingsForm Form() const;

    // Checks the values; stores them and closes only when they pass.
    void accept() override;

    // What the dialog asks and shows; tests put their answers here.
    std::function<void(const QString &message)> ShowError;
    // A folder chosen from start ("" when cancelled).
    std::function<QString(const QString &title, const QString &start)> ChooseFolder;
    // A file to write, from the file proposed, with the filter and default
    // suffix; overwriting is confirmed when asked.
    std::function<QString(const QString &proposed, const QString &filter, const QString &suffix,
                          bool confirmOverwrite)>
        ChooseSaveFile;
    std::function<QString(const QString &title, const QString &filter)> ChooseOpenFile;
    // Shows a sub-dialog (topic selection, designer, heading styles) modally.
    std::function<int(QDialog &dialog)> RunDialog;

private:
    void fillLists();
    void loadControls(ProjectSettingsForm form);
    void connectRules();
    void synchronise();
    void languageChosen(int row);
    void paperChosen(int index);
    void showBackground();
    void browseRootFolder();
    void browseOutputFolder(QLineEdit *edit);
    void browseFile(QLineEdit *edit, const QString &filter, const QString &suffix, bool confirmOverwrite);
    void browseCustomTemplate();
    void selectTopic(QLineEdit *edit, int mode);
    void openDesigner();
    void openHeadings();

    std::unique_ptr<Ui::TfrmSettings> ui;
    TOvp &m_project;
    QString m_programFolder;
    // The entry lists, the viewer settings and the heading fonts, which the
    // controls do not hold.
    ProjectSettingsForm m_form;
};

} // namespace Orivel
