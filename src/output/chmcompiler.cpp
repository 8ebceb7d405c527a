#include "output/chmcompiler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ChmCompiler)
};

// The program to start, or empty when it is not there.
QString findCompiler(const QString &program)
{
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// Cuts complete lines off the front of buffer and passes on the ones that
// say something.
void passLines(QByteArray &buffer, bool flushAll, const std::function<void(const QString &)> &log)
{
    for (;;) {
        qsizetype end = buffer.indexOf('\n');
        if (end < 0) {
            if (!flushAll || buffer.isEmpty())
                return;
            end = buffer.size();
        }
        QByteArray line = buffer.left(end);
        buffer.remove(0, qMin(end + 1, buffer.size()));
        while (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromLocal8Bit(line);
        if (!text.trimmed().isEmpty() && log)
            log(text);
    }
}

ChmCompileResult fail(const QString &line, bool compilerFailed = false)
{
    return {FileResult::failure(line), compilerFailed};
}

} // namespace

QString ChmCompilerProgram()
{
    const QString configured = qEnvironmentVariable("ORIVEL_CHMCMD");
    return configured.isEmpty() ? QStringLiteral("chmcmd") : configured;
}

ChmCompileResult CompileChm(const ChmCompileJob &job)
{
    const QString program = ChmCompilerProgram();
    const QString executable = findCompiler(program);
    if (executable.isEmpty())
        return fail(Texts::tr("The HTML Help compiler (%1) is not installed; the CHM file was not built.")
                        .arg(program));

    const QFileInfo project(job.projectFile);
    QStringList arguments;
    if (!job.scanPages)
        arguments << QStringLiteral("--no-html-scan");
    arguments << project.absoluteFilePath(); // absolute, so it never reads as an option

    const bool outputExisted = QFileInfo::exists(job.outputFile);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The compiler opens the project's files, "#include" ones too, from here.
    process.setWorkingDirectory(project.absolutePath());
    process.start(executable, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        return fail(Texts::tr("The HTML Help compiler (%1) could not be started: %2")
                        .arg(QDir::toNativeSeparators(executable), process.errorString()));

    // Lines are shown while the compiler runs; the window stays responsive
    // because pending events are handled between reads.
    QByteArray buffer;
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(50);
        buffer += process.readAll();
        passLines(buffer, false, job.log);
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    buffer += process.readAll();
    passLines(buffer, true, job.log);

    const bool failed = process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0;
    if (failed) {
        // A run that breaks off leaves a truncated file behind.
        if (!outputExisted)
            QFile::remove(job.outputFile);
        return fail(Texts::tr("The HTML Help compiler stopped with an error (exit code %1); "
                       "the CHM file %2 was not built.")
                        .arg(process.exitCode())
                        .arg(QDir::toNativeSeparators(job.outputFile)),
                    true);
    }
    if (!QFileInfo(job.outputFile).isFile())
        return fail(Texts::tr("The HTML Help compiler made no CHM file %1.")
                        .arg(QDir::toNativeSeparators(job.outputFile)));
    return {};
}

bool OpenChmInViewer(const QString &chmFile)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {chmFile});
}

} // namespace Orivel
