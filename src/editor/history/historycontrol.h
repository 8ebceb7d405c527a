#pragma once

#include <QString>

namespace Orivel {

// What the undo history needs from the editing control. The widget implements
// it; tests can drive the history's logic through a stand-in.
// The page and its selection as they stand in the control at one moment.
struct HistoryState
{
    // The whole page.
    QString Html;
    // The document changed since it was last loaded.
    bool Dirty = false;
    // "None", "Text" or "Control".
    QString SelectionType = QStringLiteral("None");
    // An opaque text that restores the current text selection.
    QString SelectionBookmark;
};

class HistoryControl
{
public:
    virtual ~HistoryControl() = default;

    virtual HistoryState ReadHistoryState() = 0;
    // Loads a whole page; the control reports it later through its
    // document-complete notification.
    virtual void SetDocumentHTML(const QString &html) = 0;
    // The folder relative links and pictures resolve against.
    virtual void SetBaseURL(const QString &folder) = 0;
    // Selects a text range moved to the bookmark; false when it no longer fits.
    virtual bool SelectBookmark(const QString &bookmark) = 0;
};

} // namespace Orivel
