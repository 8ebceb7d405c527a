#include "export/libreofficeconvert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <unistd.h>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::LibreOffice)
};

QString program()
{
    QString found = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    return found;
}

// The settings a first start writes; with them in place a run starts in
// about a third of the time.
bool seedProfile(const QString &profileFolder)
{
    const QString version = InstalledLibreOfficeVersion();
    if (!QDir().mkpath(profileFolder + QStringLiteral("/user")))
        return false;
    QFile file(profileFolder + QStringLiteral("/user/registrymodifications.xcu"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n");
    if (!version.isEmpty()) {
        xml += QStringLiteral("<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
                              "oor:op=\"fuse\"><value>%1</value></prop></item>\n")
                   .arg(version);
    }
    xml += QStringLiteral("<item oor:path=\"/org.openoffice.Setup/Office\"><prop oor:name=\"FirstStartWizardCompleted\" "
                          "oor:op=\"fuse\"><value>true</value></prop></item>\n</oor:items>\n");
    return file.write(xml.toUtf8()) > 0;
}

FileResult convertOnce(const QString &soffice, const QString &document, const QString &format,
                       const QString &outputFolder, int timeLimitMs, QString *written, bool *timedOut);

} // namespace

QString InstalledLibreOfficeVersion()
{
    const QString soffice = program();
    if (soffice.isEmpty())
        return QString();
    QFile rc(QFileInfo(QFileInfo(soffice).canonicalFilePath()).absolutePath() + QStringLiteral("/bootstraprc"));
    if (!rc.open(QIODevice::ReadOnly))
        return QString();
    static const QRegularExpression productKey(QStringLiteral("^ProductKey=\\D*(\\d+\\.\\d+)"),
                                               QRegularExpression::MultilineOption);
    const auto match = productKey.match(QString::fromUtf8(rc.readAll()));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString PdfConversionFormat(bool pdfA)
{
    QString options = QStringLiteral("\"UseTaggedPDF\":{\"type\":\"boolean\",\"value\":\"true\"}");
    if (pdfA)
        options += QStringLiteral(",\"SelectPdfVersion\":{\"type\":\"long\",\"value\":\"2\"}");
    return QStringLiteral("pdf:writer_pdf_Export:{") + options + u'}';
}

QString LibreOfficeMissingMessage()
{
    return Texts::tr("LibreOffice Writer has not been installed. Cannot continue. "
              "Install it with: sudo apt install libreoffice-writer-nogui");
}

FileResult ConvertWithLibreOffice(const QString &document, const QString &format, const QString &outputFolder,
                                  int timeLimitMs, QString *written)
{
    const QString soffice = program();
    if (soffice.isEmpty())
        return FileResult::failure(LibreOfficeMissingMessage());
    QDir().mkpath(outputFolder);
    // LibreOffice now and then aborts on start on a busy machine; a second
    // run with a fresh profile nearly always gets through.
    FileResult result = FileResult::success();
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool timedOut = false;
        result = convertOnce(soffice, document, format, outputFolder, timeLimitMs, written, &timedOut);
        if (result.ok() || timedOut)
            break;
    }
    return result;
}

namespace {

FileResult convertOnce(const QString &soffice, const QString &document, const QString &format,
                       const QString &outputFolder, int timeLimitMs, QString *written, bool *timedOut)
{
    QTemporaryDir profile;
    // Its temporary files go beside the profile: gone with it, even after a
    // crash, and independent of the caller's TMPDIR, which LibreOffice does
    // not survive when it is set but empty.
    const QString temporaryFolder = profile.path() + QStringLiteral("/tmp");
    if (!profile.isValid() || !seedProfile(profile.path()) || !QDir().mkpath(temporaryFolder))
        return FileResult::failure(Texts::tr("Cannot prepare a LibreOffice profile folder in %1.")
                                       .arg(QDir::toNativeSeparators(QDir::tempPath())));

    QProcess process;
    process.setProgram(soffice);
    process.setArguments({
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
        QStringLiteral("--headless"),
        QStringLiteral("--norestore"),
        QStringLiteral("--nologo"),
        QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"),
        format,
        QStringLiteral("--outdir"),
        outputFolder,
        document,
    });
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The headless drawing back end, whatever the caller's display settings.
    environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("svp"));
    environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
    process.setProcessEnvironment(environment);
    // A group of its own, so a hung conversion is killed with the helper
    // processes the start script launches.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted())
        return FileResult::failure(Texts::tr("Cannot start LibreOffice (%1): %2").arg(soffice, process.errorString()));
    const qint64 group = process.processId();
    if (!process.waitForFinished(timeLimitMs)) {
        ::kill(-pid_t(group), SIGKILL);
        process.waitForFinished(5000);
        *timedOut = true;
        return FileResult::failure(Texts::tr("LibreOffice did not finish converting %1 within %2 seconds and was stopped.")
                                       .arg(QDir::toNativeSeparators(document))
                                       .arg(timeLimitMs / 1000));
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    const QString extension = format.section(u':', 0, 0);
    const QString result = QDir(outputFolder).filePath(QFileInfo(document).completeBaseName() + u'.' + extension);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo(result).isFile()
        || QFileInfo(result).size() == 0) {
        return FileResult::failure(Texts::tr("LibreOffice could not convert %1 to %2: %3")
                                       .arg(QDir::toNativeSeparators(document), extension,
                                            output.isEmpty() ? Texts::tr("no output was written") : output));
    }
    if (written)
        *written = result;
    return FileResult::success();
}

} // namespace

} // namespace Orivel
