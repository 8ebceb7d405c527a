// A build given on the command line while a display exists: once the window
// shows, the selected outputs are built with their lines in the output
// window, and the window closes a second later.
#include "workspace/mainwindow/mainwindow.h"

#include "output/buildcommand.h"
#include "output/dialogs/buildmenus.h"
#include "output/dialogs/buildrunner.h"

#include <QCoreApplication>
#include <QTimer>

namespace Orivel {

void TfrmMain::StartUnattendedBuild(const QString &buildSwitch,
                                    const std::function<void(const QString &line)> &alsoTo)
{
    const unsigned kinds = KindsFromSwitch(buildSwitch);
    // A switch that selects nothing builds nothing and leaves the window open.
    if (kinds == 0)
        return;
    auto *timer = new QTimer(this);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, [this, timer, kinds, alsoTo] {
        if (!isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        const BuildReport report =
            RunBuildWithOutput(this, m_ovp, kinds, QCoreApplication::applicationDirPath(),
                               OutputWindowOf(*this), true, alsoTo);
        m_unattendedFailures = report.failures;
        m_unattendedBuilt = report.allBuilt();
        QTimer::singleShot(1000, this, &QWidget::close);
    });
    timer->start();
}

} // namespace Orivel
