#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QMainWindow;

namespace Orivel {

class TDHTMLEditOperation;
class TfrmSpellChecker;
class TfrmSpellingOptions;
class TOvp;

// The spelling commands of the main window: the "拼写检查" menu with
// "检查文档" (F7), "检查选择", "从光标检查" and "选项...". It owns the one
// spell-check window, gives it the project's dictionary at start and after
// every load, and ends a check when another page is loaded.
class SpellCommands : public QObject
{
    Q_OBJECT

public:
    SpellCommands(QMainWindow &window, TOvp &project, TDHTMLEditOperation *editor, const QString &programFolder);

    // Adds the menu; returns the actions that need a page in the editor.
    QList<QAction *> Install();

    TfrmSpellChecker *Checker() const { return m_checker; }
    // Checks the page in the editor: mode 1 whole page, 2 selection, 3 from
    // the cursor.
    void Check(int mode);
    // "选项...": a different dictionary chosen goes into the project.
    void Options();
    // Runs the options dialog; tests answer it instead.
    std::function<bool(TfrmSpellingOptions &dialog)> RunOptionsDialog;

private:
    QMainWindow &m_window;
    TOvp &m_project;
    TDHTMLEditOperation *m_editor;
    QString m_programFolder;
    TfrmSpellChecker *m_checker;
};

} // namespace Orivel
