#include "help/contexthelp.h"

#include "help/aboutdialog.h"
#include "help/helpcontexts.h"
#include "help/manualtopic.h"
#include "text/programtexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QUrl>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ContextHelp)
};

const char *const wiredProperty = "orivelHelpWired";

QString manualFolder()
{
    return ManualFolder(QCoreApplication::applicationDirPath());
}

void show(QWidget *parent, const ManualTopic &topic)
{
    ManualHooks &hooks = ManualHelpHooks();
    if (!topic.ok()) {
        hooks.ShowError(parent, topic.Error);
        return;
    }
    if (!hooks.OpenUrl(QUrl::fromLocalFile(topic.File)))
        hooks.ShowError(parent, Texts::tr("No web browser could open the manual's page %1.")
                                    .arg(QDir::toNativeSeparators(topic.File)));
}

// A dialog's help button: the topic of the page it shows, else its own.
void wireHelpButton(QDialog *dialog)
{
    if (dialog->property(wiredProperty).toBool())
        return;
    dialog->setProperty(wiredProperty, true);
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>(QStringLiteral("btnHelp"))) {
        QObject::connect(button, &QAbstractButton::clicked, dialog, [dialog] {
            const auto *pages = dialog->findChild<QTabWidget *>();
            const QWidget *shown = pages && pages->currentWidget() ? pages->currentWidget() : dialog;
            OpenManualTopic(dialog, HelpContextOf(shown));
        });
    }
}

} // namespace

ManualHooks &ManualHelpHooks()
{
    static ManualHooks hooks{
        [](const QUrl &page) { return QDesktopServices::openUrl(page); },
        [](QWidget *parent, const QString &message) { QMessageBox::warning(parent, ProductName(), message); },
    };
    return hooks;
}

int HelpContextOf(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names << w->objectName();
        names << QString::fromLatin1(w->metaObject()->className());
        if (w->isWindow())
            break;
    }
    return HelpContextFor(names);
}

void OpenManualTopic(QWidget *parent, int context)
{
    show(parent, FindManualTopic(manualFolder(), context));
}

void OpenManualStart(QWidget *parent)
{
    show(parent, ManualStartPage(manualFolder()));
}

bool ContextHelpFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            wireHelpButton(dialog);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // The key goes to the widget with the focus in the window it was
        // typed in, which is also right where the application's idea of the
        // active window lags behind.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && widget) {
            OpenManualTopic(widget->window(), HelpContextOf(widget));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void InstallHelpCommands(QMainWindow &window)
{
    QMenu *menu = window.menuBar()->addMenu(Texts::tr("帮助"));
    menu->setObjectName(QStringLiteral("mnuHelp"));
    QAction *contents = menu->addAction(Texts::tr("目录"), &window, [&window] {
        QWidget *focus = QApplication::focusWidget();
        OpenManualTopic(&window, HelpContextOf(focus && focus->window() == &window ? focus : &window));
    });
    contents->setObjectName(QStringLiteral("actHelpContents"));
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    menu->addAction(Texts::tr("如何使用..."), &window, [&window] { OpenManualStart(&window); })
        ->setObjectName(QStringLiteral("actHowToUse"));
    menu->addSeparator();
    menu->addAction(Texts::tr("关于 Orivel"), &window, [&window] {
            TfrmAbout about(&window);
            about.exec();
        })->setObjectName(QStringLiteral("actAbout"));
    qApp->installEventFilter(new ContextHelpFilter(&window));
}

} // namespace Orivel
