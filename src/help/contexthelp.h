#pragma once

#include <QObject>

#include <functional>

class QMainWindow;
class QUrl;
class QWidget;

namespace Orivel {

// How the manual reaches the desktop; tests put their own here.
struct ManualHooks
{
    // Hands a page to the desktop's browser; false when nothing took it.
    std::function<bool(const QUrl &page)> OpenUrl;
    std::function<void(QWidget *parent, const QString &message)> ShowError;
};
ManualHooks &ManualHelpHooks();

// The context number of the part of a window a widget belongs to.
int HelpContextOf(const QWidget *widget);

// Opens the manual's Web Help (beside the program) at the topic of the
// context number, or at its start page; a missing manual is reported, naming
// where it was looked for.
void OpenManualTopic(QWidget *parent, int context);
void OpenManualStart(QWidget *parent);

// F1 in any window of the program opens the topic of the part that has the
// focus, and a dialog's "btnHelp" button the topic of its dialog (of the page
// shown when it has pages). The main window's own F1 is its menu command.
class ContextHelpFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The main window's "帮助" menu ("目录" F1, "如何使用...", "关于 Orivel") and
// the filter above, installed on the application for the window's life.
void InstallHelpCommands(QMainWindow &window);

} // namespace Orivel
