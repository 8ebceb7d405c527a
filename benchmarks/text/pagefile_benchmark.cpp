// Reading, re-charsetting and writing pages of different sizes. The bytes per
// second of the large page should stay close to those of the small one: the
// page routines must not grow worse than linearly with the page.

#include "text/codepages.h"
#include "text/emptyformatting.h"
#include "text/htmlcharset.h"
#include "text/textfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Orivel;

namespace {

// A gb2312 page of about the given size, with the markup of an edited topic.
QByteArray makePage(qsizetype targetBytes)
{
    const QString paragraph = QString::fromUtf8(
        "<p class=body>帮助主题的正文 with <b>bold</b>, <font color=red>colour</font> "
        "and a <a href=\"topic.htm#anchor\">link</a>.</p>\r\n<font>\r\n</font><td bgColor= width=5>cell</td>\r\n");
    const QByteArray head = "<html><head><meta http-equiv=\"Content-Type\" "
                            "content=\"text/html; charset=gb2312\"><title>Benchmark</title>"
                            "</head><body>\r\n";
    QByteArray page = head;
    const QByteArray body = UnicodeToCodePage(paragraph, 936);
    while (page.size() < targetBytes)
        page += body;
    return page + "</body></html>\r\n";
}

struct PageFiles
{
    explicit PageFiles(qsizetype size)
    {
        source = dir.filePath(QStringLiteral("page.htm"));
        target = dir.filePath(QStringLiteral("saved.htm"));
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        bytes = file.write(makePage(size));
    }
    QTemporaryDir dir;
    QString source;
    QString target;
    qint64 bytes = 0;
};

void readRecharsetWrite(benchmark::State &state)
{
    PageFiles files(state.range(0));
    for (auto _ : state) {
        const QString page = LoadTextFile(files.source);
        const QString utf8Page = SetHtmlCharset(page, DefaultCharsetName());
        if (!SavePageFile(utf8Page, files.target))
            state.SkipWithError("saving failed");
        benchmark::DoNotOptimize(utf8Page.size());
    }
    state.SetBytesProcessed(state.iterations() * files.bytes);
}

void loadIntoEditor(benchmark::State &state)
{
    PageFiles files(state.range(0));
    for (auto _ : state) {
        const QString page = RemoveEmptyFormatting(LoadTextFile(files.source));
        benchmark::DoNotOptimize(page.size());
    }
    state.SetBytesProcessed(state.iterations() * files.bytes);
}

} // namespace

BENCHMARK(readRecharsetWrite)->Arg(50 * 1024)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(loadIntoEditor)->Arg(50 * 1024)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
