#include "workspace/mainwindow/applicationstart.h"

#include "output/buildcommand.h"
#include "output/dialogs/buildmenus.h"
#include "output/dialogs/outputwindow.h"
#include "workspace/mainwindow/mainwindow.h"
#include "text/programtexts.h"
#include "workspace/startup/components.h"

#include <QApplication>
#include <QFileInfo>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QSplashScreen>
#include <QTextStream>


namespace Orivel {

namespace {

QPixmap splashPicture()
{
    QPixmap picture(420, 220);
    QPainter painter(&picture);
    QLinearGradient background(0, 0, 0, picture.height());
    background.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    background.setColorAt(1, QColor(0x2e, 0x75, 0xb6));
    painter.fillRect(picture.rect(), background);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(32);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(30, 50, 360, 60), Qt::AlignLeft | Qt::AlignVCenter, ProductName());
    QFont version = painter.font();
    version.setPointSize(14);
    version.setBold(false);
    painter.setFont(version);
    painter.drawText(QRect(30, 115, 360, 30), Qt::AlignLeft | Qt::AlignVCenter, VersionText());
    return picture;
}

} // namespace

int RunApplicationWindow(QApplication &app)
{
    const QString missing = MissingComponentsMessage(MissingComponents());
    if (!missing.isEmpty()) {
        QMessageBox::critical(nullptr, ProductName(), missing, QMessageBox::Yes);
        return 1;
    }

    QSplashScreen splash(splashPicture());
    splash.show();
    app.processEvents();

    TfrmMain window;
    OutputWindowOf(window).hide();
    window.show();
    splash.finish(&window);

    const QStringList args = app.arguments().mid(1);
    // Only some builds need these; the window works without them, so the
    // note neither blocks the start nor an unattended build.
    const QString optional = MissingOptionalComponentsMessage(MissingOptionalComponents());
    if (!optional.isEmpty()) {
        QTextStream(stderr) << QString(optional).replace(QLatin1String("\r\n"), QLatin1String("\n")) << Qt::flush;
        if (args.size() < 2) {
            auto *note = new QMessageBox(QMessageBox::Warning, ProductName(), optional, QMessageBox::Ok, &window);
            note->setAttribute(Qt::WA_DeleteOnClose);
            note->open();
        }
    }
    if (args.isEmpty()) {
        window.RunStartDialog();
        return app.exec();
    }
    // A project that cannot be read leaves the window open with no project.
    const bool opened = window.OpenProjectFile(QFileInfo(args.at(0)).absoluteFilePath());
    // A switch that selects nothing builds nothing and leaves the window open.
    if (args.size() < 2 || KindsFromSwitch(args.at(1)) == 0)
        return app.exec();
    if (!opened)
        return 1;
    QTextStream out(stdout);
    window.StartUnattendedBuild(args.at(1), [&out](const QString &line) { out << line << Qt::endl; });
    const int status = app.exec();
    QTextStream err(stderr);
    for (const QString &failure : window.UnattendedBuildFailures())
        err << failure << '\n';
    return status == 0 && window.UnattendedBuildSucceeded() ? 0 : 1;
}

} // namespace Orivel
