#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class TfrmCompiler;
}

namespace Orivel {

class TfrmSettings;
class TOvp;

// The build dialog: one page per output kind with its target file or folder.
// "开始" checks the shown page; the caller then stores the values and builds
// the kind of that page.
class TfrmCompiler : public QDialog
{
    Q_OBJECT

public:
    // page: 0 CHM, 1 Web Help, 2 Word, 3 PDF, 4 single HTML. The option
    // buttons edit the project's settings.
    TfrmCompiler(TOvp &project, int page, QWidget *parent = nullptr);
    ~TfrmCompiler() override;

    int Page() const;
    // The output kind bit of the shown page.
    unsigned Kind() const;
    // Copies the values into the project, setting ProjectChanged when one
    // differs.
    void StoreInto(TOvp &project) const;

    // The checks of "开始"; true closes the dialog.
    bool CheckValues();

    // What the dialog asks and reports; tests put their answers here.
    std::function<bool(const QString &question)> AskYesNo;
    std::function<void(const QString &message)> ShowError;
    // Shows the project settings opened by an option button.
    std::function<int(TfrmSettings &dialog)> RunSettingsDialog;

    // The option button of a page: the project settings on the page of that
    // output, with this dialog's targets in and, after "确定", back out.
    void OpenSettings(int page);

private:
    bool fail(QWidget *field, const QString &message);
    bool confirmEmptying(const QString &folder);
    void chooseFile(QLineEdit *field, const QString &filter);
    void chooseFolder(QLineEdit *field, bool expand);

    std::unique_ptr<Ui::TfrmCompiler> ui;
    TOvp &m_project;
    QString m_rootDir;
};

} // namespace Orivel
