#include "output/dialogs/buildrunner.h"

#include "output/dialogs/compilerdialog.h"
#include "output/dialogs/outputwindow.h"
#include "project/ovp.h"
#include "text/pathforms.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QUrl>

namespace Orivel {

BuildReport RunBuildCommand(QWidget *parent, TOvp &project, int tag, const QString &programFolder,
                            TfrmOutput &output, const CompilerDialogRunner &runDialog)
{
    TfrmCompiler dialog(project, tag >= 1 && tag <= 5 ? tag - 1 : 0, parent);
    const int result = runDialog ? runDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return {};
    dialog.StoreInto(project);
    return RunBuildWithOutput(parent, project, dialog.Kind(), programFolder, output, false);
}

BuildReport RunBuildWithOutput(QWidget *parent, TOvp &project, unsigned kinds,
                               const QString &programFolder, TfrmOutput &output, bool unattended,
                               const BuildLineSink &alsoTo)
{
    output.Clear();
    output.show();
    output.raise();
    auto *window = qobject_cast<QMainWindow *>(parent);
    QString lastStatus;
    const BuildLineSink sink = [&](const QString &line) {
        output.AddLine(line);
        if (alsoTo)
            alsoTo(line);
        if (window && !line.trimmed().isEmpty() && line != lastStatus) {
            window->statusBar()->showMessage(line);
            lastStatus = line;
        }
    };
    return BuildOutputs(project, kinds, programFolder, sink, unattended);
}

QString OutputFileOfTag(const TOvp &project, int tag, QString *kindName)
{
    const int kind = tag > 10 ? tag - 10 : tag;
    const auto expand = [&project](const QString &path) { return ExpandProjectPath(project.RootDir, path); };
    const auto inFolder = [&expand](const QString &folder, const QString &name) {
        return QDir(QDir::fromNativeSeparators(expand(folder))).filePath(name);
    };
    const char *name = "";
    QString file;
    switch (kind) {
    case 1: name = "Html Help"; file = expand(project.CompiledFile); break;
    case 2: name = "Web Help"; file = inFolder(project.WebHelpOutputFolder, QStringLiteral("index.htm")); break;
    case 3: name = "Word Document"; file = expand(project.WordFile); break;
    case 4: name = "PDF"; file = expand(project.PDFfile); break;
    case 5: name = "Single HTHL"; file = inFolder(project.SingleHtmlOutputFolder, project.SingleHtmlFilename); break;
    default: break;
    }
    if (kindName)
        *kindName = QLatin1String(name);
    return QDir::fromNativeSeparators(file);
}

void ViewOutputFile(const TOvp &project, int tag, const std::function<bool(const QString &)> &askYesNo,
                    const std::function<void(int buildTag)> &build)
{
    QString name;
    const QString file = OutputFileOfTag(project, tag, &name);
    if (name.isEmpty())
        return;
    if (!QFileInfo::exists(file)) {
        if (askYesNo(name + QCoreApplication::translate("Orivel::ViewOutputFile",
                                                        " file hasn't been created, create it?")))
            build(tag > 10 ? tag - 10 : tag);
        return;
    }
    const QString target = tag > 10 ? QFileInfo(file).absolutePath() : file;
    QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

} // namespace Orivel
