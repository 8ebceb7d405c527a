#include "workspace/startup/components.h"

#include "output/chmcompiler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

namespace Orivel {

namespace {

// A bare name is looked up on the PATH; a path is taken as it stands.
QString compilerMissing()
{
    const QString program = ChmCompilerProgram();
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).isExecutable() ? QString() : program;
    return QStandardPaths::findExecutable(program).isEmpty() ? program : QString();
}

// The engine's own override comes first, as the engine itself reads it.
QString engineMissing()
{
    QString process = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (process.isEmpty())
        process = QDir(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath))
                      .filePath(QStringLiteral("QtWebEngineProcess"));
    return QFileInfo(process).isExecutable() ? QString() : process;
}

} // namespace

QStringList MissingComponents()
{
    QStringList missing;
    for (const QString &line : {compilerMissing(), engineMissing()}) {
        if (!line.isEmpty())
            missing.append(line);
    }
    return missing;
}

QString MissingComponentsMessage(const QStringList &missing)
{
    if (missing.isEmpty())
        return QString();
    QString message = QCoreApplication::translate(
        "Orivel::Startup", "You have to reinstall Orivel! These files are lost:\r\n\r\n");
    for (const QString &line : missing)
        message += line + QLatin1String("\r\n");
    return message;
}

} // namespace Orivel
