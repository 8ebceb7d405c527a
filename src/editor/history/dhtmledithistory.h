#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Orivel {

class HistoryControl;
struct HistoryState;

// The page editor's own undo history: whole-document snapshots, each with the
// latest selection seen in that state and the selection right after the change
// that produced it.
class TDHTMLEditHistory
{
public:
    static inline const QString ControlSelection = QStringLiteral("[Control]");
    static inline const QString NoSelection = QStringLiteral("[None]");

    enum : int { OperationNone = 0, OperationUndo = 1, OperationRedo = 2 };

    explicit TDHTMLEditHistory(HistoryControl *control = nullptr);

    HistoryControl *DHTMLEdit = nullptr;
    // The open page's path; undo and redo resolve the loaded snapshot against
    // its folder. Empty or unset leaves the control's base as it is.
    std::function<QString()> CurrentURL;

    QStringList Source;
    QStringList Selection;
    QStringList Selection2;
    int Operation = OperationNone;
    int Position = -1;

    void Clear();
    // Records the current state; called on every display change of an
    // enabled, idle control.
    void Look();
    void Undo();
    void Redo();
    // The document-complete part of an undo or redo: puts the selection back.
    void RestoreSelection();

    bool CanUndo() const { return Position > 0; }
    bool CanRedo() const { return Position < Source.size() - 1; }

private:
    static QString selectionOf(const HistoryState &state);
    void loadSnapshot(int operation);
};

} // namespace Orivel
