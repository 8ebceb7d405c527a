#pragma once

#include <QString>

namespace Orivel {

// What the undo history needs from the editing control. The widget implements
// it; tests can drive the history's logic through a stand-in.
class HistoryControl
{
public:
    virtual ~HistoryControl() = default;

    // The whole page as it stands in the control.
    virtual QString DocumentHTML() = 0;
    // Loads a whole page; the control reports it later through its
    // document-complete notification.
    virtual void SetDocumentHTML(const QString &html) = 0;
    // The folder relative links and pictures resolve against.
    virtual void SetBaseURL(const QString &folder) = 0;
    // The document changed since it was last loaded.
    virtual bool IsDirty() = 0;
    // "None", "Text" or "Control".
    virtual QString SelectionType() = 0;
    // An opaque text that restores the current text selection.
    virtual QString SelectionBookmark() = 0;
    // Selects a text range moved to the bookmark; false when it no longer fits.
    virtual bool SelectBookmark(const QString &bookmark) = 0;
};

} // namespace Orivel
