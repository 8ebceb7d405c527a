#pragma once

#include <QString>

#include <functional>

namespace Orivel {

// The right pane's tabs, in their order.
enum class PageTab { Edit = 0, Source = 1, Preview = 2, Options = 3 };

// What the open page needs from the views that show it: the editor, the
// source text, the preview and the topic bar's URL box. The window's pane
// implements it over the editing engine; tests use a stand-in.
class PageViews
{
public:
    virtual ~PageViews() = default;

    virtual PageTab ShownTab() const = 0;

    // Empties the editor and forgets its undo history.
    virtual void ClearEditor() = 0;
    virtual void LoadEditor(const QString &html, const QString &baseFolder) = 0;
    // The whole page as edited.
    virtual QString EditorDocument() = 0;
    // The body element of the edited page with its own tags.
    virtual QString EditorBodyElement() = 0;
    // The editor's undo history holds a change.
    virtual bool EditorHasChanges() = 0;
    // A load into the editor is running.
    virtual bool EditorBusy() = 0;
    // Greys the editor, the source and the preview and their commands.
    virtual void SetEditorEnabled(bool enabled) = 0;

    virtual QString SourceText() const = 0;
    virtual void SetSourceText(const QString &text) = 0;

    virtual void ShowPreview(const QString &html, const QString &baseFolder) = 0;

    // The information bar above the page; an empty text hides it.
    virtual void ShowInformation(const QString &text) = 0;
    virtual void ShowUrlText(const QString &text) = 0;
};

// The questions the open page asks. Unset questions are answered "cancel",
// so nothing is written or dropped without an answer.
struct PageQuestions
{
    enum class Answer { Yes, No, Cancel };
    std::function<Answer(const QString &question)> AskYesNoCancel;
    std::function<bool(const QString &question)> AskYesNo;
    // The file a page that was never saved is written to; empty to cancel.
    std::function<QString(const QString &proposedFile)> ChooseNewPageFile;
};

} // namespace Orivel
