#include "chmreader.h"
#include "qstringtest.h"
#include "workspace/startup/components.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct OrivelRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Without a display unless the caller gives one: with a display a build runs
// through the main window.
OrivelRun runOrivel(const QStringList &arguments, const QString &folder = QString(),
                    const QString &platform = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    process.start(QStringLiteral(ORIVEL_BINARY), arguments);
    process.waitForFinished(300000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The sample project copied into a fresh folder, so that its outputs land there.
QString copySample(const QTemporaryDir &dir)
{
    const QString target = dir.filePath(QStringLiteral("sample"));
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(ORIVEL_SAMPLE), target});
    return target;
}

} // namespace

TEST(CommandLine, VersionAndHelpNeedNoProject)
{
    EXPECT_EQ(runOrivel({QStringLiteral("--version")}).out, u8s("Orivel v5.57\n"));
    const OrivelRun help = runOrivel({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u8s("PROJECT.ovp /SWITCH")));
}

TEST(CommandLine, SampleBuildsItsChmWithEveryTopicAndPicture)
{
    if (QStandardPaths::findExecutable(QStringLiteral("chmcmd")).isEmpty())
        GTEST_SKIP() << "chmcmd is not installed";
    QTemporaryDir dir;
    const QString sample = copySample(dir);
    // A relative project path is taken from the current folder.
    const OrivelRun run = runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/h")}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u8s("正在创建 HTML 帮助文件...")));

    const ChmReader chm(dir.filePath(QStringLiteral("sample_output/HTML Help/sample.chm")));
    const QStringList pages = QDir(sample).entryList({QStringLiteral("*.htm")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    for (const QString &page : pages) {
        EXPECT_TRUE(chm.contains(u'/' + page)) << page.toStdString();
        EXPECT_TRUE(chm.object(u'/' + page).contains("orivel_template_next")) << page.toStdString();
    }
    for (const QString &picture : QDir(sample + QStringLiteral("/images")).entryList(QDir::Files))
        EXPECT_TRUE(chm.contains(QStringLiteral("/images/") + picture)) << picture.toStdString();
    EXPECT_TRUE(chm.contains(QStringLiteral("/sample.css")));
}

TEST(CommandLine, FailuresGiveANonZeroStatusAndAReason)
{
    const OrivelRun missing = runOrivel({QStringLiteral("/nonexistent/p.ovp"), QStringLiteral("/h")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.err.contains(u8s("/nonexistent/p.ovp doesn't exist!")));

    const OrivelRun nothing = runOrivel({QStringLiteral("p.ovp"), QStringLiteral("hw")});
    EXPECT_NE(nothing.exitCode, 0);
    EXPECT_TRUE(nothing.err.contains(u8s("selects no output")));
}

TEST(CommandLine, WithADisplayTheBuildRunsThroughTheWindowThatThenCloses)
{
    // The window refuses to start without them, with a message box.
    if (!Orivel::MissingComponents().isEmpty())
        GTEST_SKIP() << Orivel::MissingComponents().join(u' ').toStdString();
    QTemporaryDir dir;
    copySample(dir);
    const OrivelRun run = runOrivel({QStringLiteral("sample/sample.ovp"), QStringLiteral("/S")},
                                    dir.path(), QStringLiteral("offscreen"));
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("sample_output/SingleHTML/sample.htm"))));
    EXPECT_FALSE(run.out.isEmpty());
}
