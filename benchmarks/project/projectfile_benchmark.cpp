// Reading and writing project files of different sizes. The time per topic of
// the large project should stay close to that of the small one.

#include "project/ovp.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Orivel;

namespace {

// A project with the given number of topics in nested chapters, with
// keywords and context numbers, in all three sections.
void fillProject(TOvp &project, int topics)
{
    TopicTreeModel &tree = project.TreeView();
    TopicNode *chapter = nullptr;
    for (int i = 0; i < topics; ++i) {
        TLeftTreeData data;
        data.Url = QStringLiteral("topics/chapter%1/page%2.htm").arg(i / 20).arg(i);
        data.Keywords = QStringLiteral("keyword %1\r\nother %1").arg(i);
        data.ContextNumber = QString::number(1000 + i);
        TopicNode *section = i % 10 == 9 ? project.tnUnvisiblePages : project.tnTableOfContents;
        if (i % 20 == 0 || !chapter)
            chapter = tree.appendNode(section, QStringLiteral("Chapter %1").arg(i / 20), data);
        else
            tree.appendNode(section == project.tnTableOfContents ? chapter : section,
                            QStringLiteral("Topic number %1").arg(i), data);
    }
}

struct ProjectOnDisk
{
    explicit ProjectOnDisk(int topics)
    {
        file = dir.filePath(QStringLiteral("bench.ovp"));
        TOvp project;
        fillProject(project, topics);
        (void)project.SaveToIni(file);
    }
    QTemporaryDir dir;
    QString file;
};

void readProject(benchmark::State &state)
{
    const ProjectOnDisk disk(int(state.range(0)));
    for (auto _ : state) {
        TOvp project;
        if (!project.ReadFromIni(disk.file).ok())
            state.SkipWithError("reading failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void writeProject(benchmark::State &state)
{
    const ProjectOnDisk disk(int(state.range(0)));
    TOvp project;
    (void)project.ReadFromIni(disk.file);
    const QString target = disk.dir.filePath(QStringLiteral("written.ovp"));
    for (auto _ : state) {
        if (!project.SaveToIni(target).ok())
            state.SkipWithError("writing failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(readProject)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeProject)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
