// Our .docx assembly side by side with a peer a user could pick instead:
// the same generated topics (a paragraph and a picture each) joined into one
// HTML file. docxAssembly is our writer on them (a heading with a bookmark
// per topic, the page converted, the package written); pandocDocx runs
// `pandoc -f html -t docx` on the joined file (skipped when pandoc is not
// installed; it is not part of the set-up). Compare the medians of the two,
// and the per-topic time of docxAssembly at the two sizes.

#include "generatedprojects.h"
#include "project/docpdfsettings.h"
#include "export/docxdocument.h"
#include "export/htmltodocx.h"
#include "distill/titlelist.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Orivel;

namespace {

// Topics in folders of 25, each body with a paragraph, a list and its
// picture; joined.htm holds them all under one heading each.
struct JoinedPages
{
    explicit JoinedPages(int topics)
    {
        root = dir.filePath(QStringLiteral("pages/"));
        QByteArray joined = "<html><head><meta charset=\"utf-8\"><title>Generated help</title></head><body>\n";
        for (int i = 0; i < topics; ++i) {
            const QString picture = QStringLiteral("topics/c%1/t%2.png").arg(i / 25).arg(i);
            WriteBenchmarkFile(root + picture, TinyPng());
            const QString body =
                QStringLiteral("<p>Topic %1 explains one thing in <b>words</b> that a reader can follow, with "
                               "<i>a few</i> details.</p><ul><li>First step</li><li>Second step</li></ul>"
                               "<p><img src=\"%2\"></p>")
                    .arg(i)
                    .arg(picture);
            bodies.append(body);
            joined += QStringLiteral("<h1>Topic %1</h1>\n").arg(i).toUtf8() + body.toUtf8() + '\n';
        }
        joined += "</body></html>\n";
        WriteBenchmarkFile(root + QStringLiteral("joined.htm"), joined);
    }

    QTemporaryDir dir;
    QString root;
    QStringList bodies;
};

void docxAssembly(benchmark::State &state)
{
    JoinedPages pages(int(state.range(0)));
    const QString output = pages.dir.filePath(QStringLiteral("ours.docx"));
    TDocPDFSettings settings;
    settings.Cover = false;
    settings.Toc = false;
    for (auto _ : state) {
        DocxDocument doc(settings, QStringLiteral("Generated help"));
        for (int i = 0; i < pages.bodies.size(); ++i) {
            TTitleList entry;
            entry.Topic = QStringLiteral("Topic %1").arg(i);
            entry.Level = 0;
            entry.Bookmark = QStringLiteral("Bookmark%1").arg(i);
            doc.AddHeading(entry);
            doc.AddContent(HtmlToDocx(doc.Resources(), pages.root, doc.TextWidth()).Convert(pages.bodies.at(i)));
        }
        if (!doc.Save(output))
            state.SkipWithError("the document was not written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void pandocDocx(benchmark::State &state)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty()) {
        state.SkipWithError("pandoc is not installed (apt install pandoc)");
        return;
    }
    JoinedPages pages(int(state.range(0)));
    for (auto _ : state) {
        QProcess process;
        process.setWorkingDirectory(pages.root);
        process.start(pandoc, {QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-t"), QStringLiteral("docx"),
                               QStringLiteral("joined.htm"), QStringLiteral("-o"), pages.dir.filePath(QStringLiteral("pandoc.docx"))});
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            state.SkipWithError("pandoc failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(docxAssembly)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(pandocDocx)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
