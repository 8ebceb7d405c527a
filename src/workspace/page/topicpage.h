#pragma once

#include "workspace/page/pageviews.h"

#include <QDateTime>
#include <QString>

namespace Orivel {

class TOvp;
class TopicNode;

// The page of the current topic while it is open: how it is loaded when a
// topic is entered, how the editor, the source tab and the preview stay in
// step, when it counts as changed, how it is saved and how a change made by
// another program is taken in. The views show it; the questions come from
// the window.
class TopicPage
{
public:
    TopicPage(TOvp &ovp, PageViews &views, const QString &programFolder);

    // Means that no page file time is known.
    static QDateTime NoTime();

    PageQuestions Questions;

    // The open page (fields named as the window's page state).
    int CurrentStatus = 2;       // the topic's Status when it was loaded
    QString CurrentURL;          // the page file's full path, or the Url as it stands
    QString CurrentSource;       // the page as last taken from the editor, source or file
    bool IsDirty = false;        // changes not saved
    bool SourceDirty = false;    // the source text differs from CurrentSource
    QDateTime CurrentModifiedTime = NoTime();
    bool PreviewWithTemplate = true;

    TopicNode *Node() const { return m_node; }
    bool EditorEnabled() const { return m_editorEnabled; }
    // The folder the page's relative names resolve against.
    QString PageFolder() const;

    // A change of the current topic: the page of node (nullptr for none, a
    // section root or several topics) replaces the open one, whose changes
    // are dropped; ask ConfirmLeave first.
    void Enter(TopicNode *node);
    // Whether the open page may be left: a changed page asks to be saved.
    // Yes saves (false when the save fails or is refused), No goes on
    // without saving, Cancel refuses.
    bool ConfirmLeave();
    // Loads the page of the open topic afresh, in whatever tab is shown.
    void LoadCurrentPage();
    // The open page's topic is gone (deleted) or the project closes: nothing
    // is open any more.
    void Reset();

    // The page has changes: taken in, or held by the view that is shown.
    bool IsPageDirty() const;
    // Saves the open page; false when it was not written (refused, cancelled
    // or failed), in which case its text stays as it is.
    bool Save();
    // Before the page is handed to an external editor: a new or changed page
    // is saved first when the author agrees, and loaded afresh; false when
    // it was not (No, a failed save) or there is no page file.
    bool PrepareExternalEdit();
    // The page save buttons are enabled.
    bool CanSave() const;

    // The shown tab changes from from to to; false when the change must be
    // refused (the editor is still loading a page).
    bool SwitchTab(PageTab from, PageTab to);
    // The source text was edited.
    void SourceEdited();
    // The idle-time pass: changes held by the editor or the source count.
    void IdleUpdate();

    // The window was activated: a page file changed by another program is
    // offered for reloading. True when it was reloaded.
    bool CheckChangedOnDisk();

    // The page as the preview shows it, and showing it.
    QString PreviewText() const;
    void Preview();

private:
    void loadPageFile();
    void showInEveryTab(const QString &editorBase);
    // Puts the page into the tab: the editor only when it holds another text.
    void fillTab(PageTab tab);
    void setEditorEnabled(bool enabled);
    void takeSavedFile(const QString &file);

    TOvp &m_ovp;
    PageViews &m_views;
    QString m_programFolder;
    TopicNode *m_node = nullptr;
    bool m_editorEnabled = false;
    // The text the editor was last given or read back: entering the edit
    // tab with the same text needs no new load.
    QString m_editorHolds;
    // A file time the author declined to reload; asked again only when the
    // file changes once more.
    QDateTime m_declinedTime;
};

} // namespace Orivel
