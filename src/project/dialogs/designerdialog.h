#pragma once

#include "project/chmwindowdesign.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QTimer;

namespace Ui {
class TfrmDesigner;
}

namespace Orivel {

class TCHMProject;
class TfrmFont;

// A mock-up of the help viewer's window: its position, size and pane width
// become the compiled help file's window, and the settings panel switches
// the viewer's parts, which the mock-up shows at once. Nothing in the
// mock-up works as a viewer would.
class TfrmDesigner : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDesigner(QWidget *parent = nullptr);
    ~TfrmDesigner() override;

    // Loads the viewer settings; without contents and index their boxes are
    // greyed.
    void ClassToControl(const TCHMProject &chm, bool hasContentAndIndex);
    // Stores position, size, pane width, default tab, fonts and flags.
    void ControlToClass(TCHMProject &chm) const;

    // Brings the pane of a default-tab entry to the front.
    void CheckToTable(const QString &text);
    // Selects the default-tab entry of a pane page ("tsContent" ...).
    void TableToCheck(const QString &pageName);

    // The window's place while not maximised, followed every half second.
    int NormalTop = 0;
    int NormalLeft = 0;
    int NormalHeight = 0;
    int NormalWidth = 0;
    QString ContentsFontA;
    QString IndexFontA;

    // Copies the window's place into the Normal fields unless it is
    // maximised, and shows it in the caption.
    void TrackPosition();
    int PaneWidth() const { return m_paneWidth; }
    void SetPaneWidth(int width);

    // Shows the pane font dialog modally; tests replace it.
    std::function<int(TfrmFont &dialog)> RunFontDialog;

    void accept() override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct FlagBinding;
    std::vector<FlagBinding> flagBindings() const;
    DesignerChecks checks() const;
    void connectControls();
    void refresh();
    void applyPaneRules();
    void rebuildDefaultTabs();
    void showSampleTreeOptions();
    void setSampleTreePictures();
    void chooseFont(bool contents);
    void applyPaneFont(QWidget *target, const QString &text);
    int paneInFront() const;

    std::unique_ptr<Ui::TfrmDesigner> ui;
    QTimer *m_timer;
    int m_paneWidth = 200;
    int m_paneInFront = 0;
    bool m_autoExpand = false;
};

} // namespace Orivel
