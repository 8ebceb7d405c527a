#include "editor/history/dhtmledithistory.h"

#include "editor/history/historycontrol.h"

#include <QFileInfo>

namespace Orivel {

TDHTMLEditHistory::TDHTMLEditHistory(HistoryControl *control) : DHTMLEdit(control) {}

void TDHTMLEditHistory::Clear()
{
    Source.clear();
    Selection.clear();
    Selection2.clear();
    Position = -1;
    // A load that an undo was waiting for belongs to the page being left; its
    // selection must not be put into the next page.
    Operation = OperationNone;
}

QString TDHTMLEditHistory::selectionOf(const HistoryState &state)
{
    if (state.SelectionType == QLatin1String("Control"))
        return ControlSelection;
    // A caret is no selection, yet after typing it is what the author wants
    // back; only a document without any caret records none.
    return state.SelectionBookmark.isEmpty() ? NoSelection : state.SelectionBookmark;
}

void TDHTMLEditHistory::Look()
{
    if (!DHTMLEdit)
        return;
    const HistoryState state = DHTMLEdit->ReadHistoryState();
    const QString &html = state.Html;
    const QString selection = selectionOf(state);
    if (Position < 0) {
        Position = 0;
        Source = QStringList{html};
        Selection = QStringList{selection};
        Selection2 = QStringList{selection};
        return;
    }
    if (html != Source.at(Position)) {
        // A document that was just loaded (by an undo or redo, say) differs
        // without being a change of the author's.
        if (!state.Dirty)
            return;
        ++Position;
        Source = Source.mid(0, Position);
        Selection = Selection.mid(0, Position);
        Selection2 = Selection2.mid(0, Position);
        Source.append(html);
        Selection.append(selection);
        Selection2.append(selection);
        return;
    }
    if (Position == Source.size() - 1)
        Selection[Position] = selection;
}

void TDHTMLEditHistory::loadSnapshot(int operation)
{
    DHTMLEdit->SetDocumentHTML(Source.at(Position));
    const QString url = CurrentURL ? CurrentURL() : QString();
    if (!url.isEmpty())
        DHTMLEdit->SetBaseURL(QFileInfo(url).absolutePath());
    Operation = operation;
}

void TDHTMLEditHistory::Undo()
{
    if (!DHTMLEdit || Position <= 0)
        return;
    --Position;
    loadSnapshot(OperationUndo);
}

void TDHTMLEditHistory::Redo()
{
    if (!DHTMLEdit || !CanRedo())
        return;
    ++Position;
    loadSnapshot(OperationRedo);
}

void TDHTMLEditHistory::RestoreSelection()
{
    if (!DHTMLEdit || Position < 0 || Position >= Source.size()) {
        Operation = OperationNone;
        return;
    }
    QString bookmark;
    if (Operation == OperationUndo)
        bookmark = Selection.at(Position);
    else if (Operation == OperationRedo)
        bookmark = Selection2.at(Position);
    if (!bookmark.isEmpty() && bookmark != ControlSelection && bookmark != NoSelection)
        DHTMLEdit->SelectBookmark(bookmark);
    Operation = OperationNone;
}

} // namespace Orivel
