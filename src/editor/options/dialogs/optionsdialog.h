#pragma once

#include "editor/options/environmentoptions.h"
#include "editor/options/externaleditors.h"

#include <QDialog>

#include <functional>
#include <memory>

class QListWidget;

namespace Ui {
class TfrmOptions;
}

namespace Orivel {

// "环境选项": the source font, the preview with template, the editor's font
// list, the external editors and the interface language (taken at the next
// start). It edits a copy; the caller takes Options()
// after "确定" and writes the file.
class TfrmOptions : public QDialog
{
    Q_OBJECT

public:
    enum Page { GeneralPage = 0, FontListPage = 1, EditorPage = 2 };

    explicit TfrmOptions(const EnvironmentOptions &options, QWidget *parent = nullptr);
    ~TfrmOptions() override;

    void ShowPage(Page page);
    EnvironmentOptions Options() const;

    // The fonts of the system (offered on the left without the chosen ones).
    void SetSystemFonts(const QStringList &fonts);

    // A font chooser preset from a font text; the chosen font text, or a
    // null string when cancelled.
    std::function<QString(const QString &fontText)> ChooseFont;
    // "添加...": a program file; empty when cancelled.
    std::function<QString()> ChooseProgram;
    // "检测": the editors the desktop registers.
    std::function<QStringList()> DetectEditors;
    // Where the editors' names and icons are looked up.
    DesktopFolders Folders;

    // The font list buttons, and the external-editor buttons.
    void MoveFonts(bool toChosen, bool all);
    void MoveChosenFonts(bool up);
    void AddEditor();
    void Detect();
    void DeleteEditor();
    void MoveEditor(bool up);
    void MakeDefault();

private:
    void fillFontLists(const QStringList &available, int availableRow, const QStringList &chosen,
                       const QList<int> &chosenRows);
    static QStringList languages();
    QStringList items(const QListWidget *list) const;
    QList<int> selectedRows(const QListWidget *list) const;
    void fillEditors(int row);
    void showEditor();
    void updateButtons();

    std::unique_ptr<Ui::TfrmOptions> ui;
    QStringList m_systemFonts;
    QStringList m_editors;
    // The default editor while the dialog is open.
    QString DefaultExtend;
};

} // namespace Orivel
