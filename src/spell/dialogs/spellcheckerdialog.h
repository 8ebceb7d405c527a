#pragma once

#include "editor/control/dhtmledit.h"
#include "editor/control/domobjects.h"
#include "spell/spellchecker.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class TfrmSpellChecker;
}

namespace Orivel {


// The spelling check of the page in the editor: walks its words (the whole
// page, the selection, or from the cursor on) and waits, on top of the
// other windows and without blocking them, at each word the dictionary does
// not know, which it marks in the editor. The page changes only by "更改"
// and "更改所有", which go through the editor's undo history like typing.
// One window lives for the whole run and is hidden between checks.
class TfrmSpellChecker : public QDialog
{
    Q_OBJECT

public:
    enum Mode : int { WholePage = 1, Selection = 2, FromCursor = 3 };

    TfrmSpellChecker(const QString &programFolder, QWidget *owner);
    ~TfrmSpellChecker() override;

    // Switches to the installed dictionary; on failure the window keeps no
    // engine and a check says why instead of starting.
    bool ChangeDict(const QString &dict);
    QString DictionaryError() const { return m_dictionaryError; }
    SpellChecker &Checker() { return m_checker; }

    // Begins a check of the editor's page.
    void Start(TDHTMLEdit *editor, int mode);
    bool IsChecking() const { return bool(m_editor) && !m_range.IsNull(); }
    // Ends a check at once (another page was loaded): nothing is selected.
    void Abandon();

    // The word under check, for the callers and tests.
    QString NotFound() const;
    QString ReplaceWith() const;
    void SetReplaceWith(const QString &text);
    QStringList Suggestions() const;
    void SelectSuggestion(int row);

    void btnIgnoreClick();
    void btnChangeClick();
    void btnChangeAllClick();
    void btnAddClick();
    void btnCancelClick();

    // Runs after each change of the page: the editor's history takes it in
    // as a step of its own.
    std::function<void()> PageChanged;
    // The messages; tests answer them instead.
    std::function<void(const QString &message)> ShowInformation;
    std::function<void(const QString &message)> ShowError;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void Next();
    void finish();
    void endCheck();
    void replaceWord(const QString &replacement);
    void lbSuggestionsClick();

    std::unique_ptr<Ui::TfrmSpellChecker> ui;
    QString m_programFolder;
    SpellChecker m_checker;
    QString m_dictionaryError;
    QPointer<TDHTMLEdit> m_editor;
    int m_checkMode = WholePage;
    TextRange m_originalRange;
    TextRange m_range;
    QString m_word; // the text of m_range where the walk waits
    bool m_firstStep = false;
};

} // namespace Orivel
