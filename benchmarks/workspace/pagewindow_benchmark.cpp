// The open page in the main window: moving between two topics until the new
// page shows (and until the window is idle again, the editor's history
// having taken the page in), typing into a 2 MB page until the page reports
// the key, and the idle-time status pass on a project of 2,000 topics.

#include "editor/commands/dhtmleditoperation.h"
#include "editor/control/dhtmledit.h"
#include "editor/control/webengineenvironment.h"
#include "editor/helppages.h"
#include "generatedprojects.h"
#include "workspace/mainwindow/mainwindow.h"
#include "workspace/mainwindow/pagepane.h"
#include "workspace/tree/treeselection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace Orivel;

namespace {

// Writes a project of `topics` topics whose first two pages have `bytes`
// characters each (the rest are short) and returns its file.
QString writeProject(const QTemporaryDir &dir, int topics, qsizetype bytes)
{
    const QString root = dir.path() + QStringLiteral("/project/");
    TOvp project;
    SetUpGeneratedProject(project, dir, root);
    for (int i = 0; i < topics; ++i) {
        const QString url = QStringLiteral("topic%1.htm").arg(i);
        WriteBenchmarkFile(root + url, helpPage(i < 2 ? bytes : 1024).toUtf8());
        TLeftTreeData data;
        data.Url = url;
        project.TreeView().appendNode(project.tnTableOfContents, QStringLiteral("Topic %1").arg(i), data);
    }
    const QString file = root + QStringLiteral("project.ovp");
    project.SaveToIni(file);
    return file;
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QTest::qWait(1);
}

class Window
{
public:
    Window(int topics, qsizetype bytes)
    {
        m_window.AskYesNoCancel = [](const QString &) { return QMessageBox::No; };
        m_window.resize(1200, 850);
        m_window.show();
        m_window.OpenProjectFile(writeProject(m_dir, topics, bytes));
    }
    TfrmMain &operator*() { return m_window; }
    TfrmMain *operator->() { return &m_window; }
    TDHTMLEditOperation &operation() { return *m_window.Pane()->Operation(); }
    TopicNode *topic(int row) { return m_window.Ovp().tnTableOfContents->child(row); }

    // Selects the topic as a click does; returns once the page shows.
    void open(TopicNode *node)
    {
        SelectNodes(m_window.Ovp(), {node});
        m_window.FollowSelection();
        m_window.Pane()->Editor()->WaitUntilLoaded();
    }
    // Until the history took the page in: the window is idle again.
    void settle()
    {
        waitUntil([this] { return operation().History.Position >= 0; });
    }

private:
    QTemporaryDir m_dir;
    TfrmMain m_window;
};

void switchTopic(benchmark::State &state)
{
    Window window(2, state.range(0));
    window.open(window.topic(0));
    window.settle();
    int next = 1;
    QElapsedTimer idle;
    qint64 untilIdle = 0;
    for (auto _ : state) {
        idle.start();
        window.open(window.topic(next));
        state.PauseTiming();
        window.settle();
        untilIdle += idle.elapsed();
        state.ResumeTiming();
        next = 1 - next;
    }
    state.counters["untilIdle_ms"] =
        benchmark::Counter(double(untilIdle) / double(state.iterations()));
}

void typing(benchmark::State &state)
{
    Window window(2, state.range(0));
    window.open(window.topic(0));
    window.settle();
    TDHTMLEdit *editor = window->Pane()->Editor();
    window->activateWindow();
    QTest::qWaitForWindowActive(&*window);
    editor->setFocus();
    // The page takes keys once it was clicked into, as an author does.
    QTest::mouseClick(editor->focusProxy() ? editor->focusProxy() : editor, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::qWait(200);
    QWidget *keys = editor->focusProxy() ? editor->focusProxy() : editor;
    // The page has taken the key in when it reports the change; the editor's
    // controls have followed by then.
    bool changed = false;
    QObject::connect(editor, &TDHTMLEdit::OnDisplayChanged, editor, [&changed] { changed = true; });
    for (auto _ : state) {
        changed = false;
        QTest::keyClick(keys, Qt::Key_A);
        waitUntil([&] { return changed; });
    }
    // After a pause the history takes the typed page in once.
    QElapsedTimer recorded;
    recorded.start();
    waitUntil([&] { return window.operation().History.CanUndo(); });
    state.counters["recorded_after_ms"] = benchmark::Counter(double(recorded.elapsed()));
}

void idleUpdate(benchmark::State &state)
{
    Window window(int(state.range(0)), 50 * 1024);
    window.open(window.topic(0));
    window.settle();
    for (auto _ : state)
        window->MonitorUpdate();
}

} // namespace

BENCHMARK(switchTopic)->Arg(50 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(typing)->Arg(50 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(idleUpdate)->Arg(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareWebEngineEnvironment();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuenridBenchmark"));
    QCoreApplication::setApplicationName(QStringLiteral("OrivelBenchmark"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
