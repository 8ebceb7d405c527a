#include "export/chmtodocpdf.h"
#include "export/zippackage.h"

#include "qstringtest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// A page that cannot be read is named and left out; the pages around it and
// every heading still make the document.
TEST(ChmToDocPdf, UnreadablePagesAreReportedAndSkipped)
{
    struct Page
    {
        const char *url;
        const char *topic;
        QByteArray content; // empty: no file at all
        const char *reason; // nullptr: the page is built
    };
    const QList<Page> pages = {
        {"first.htm", "First", "<html><body><p>First page text</p></body></html>", nullptr},
        {"missing.htm", "Missing", QByteArray(), "the page is missing"},
        {"empty.htm", "Empty", QByteArray(" "), "the page is empty"},
        {"bodyless.htm", "Bodyless", "<html><head><title>t</title></head><body>\r\n</body></html>", "the page is empty"},
        {"damaged.htm", "Damaged", QByteArray("<html><body>\0\x01\x02\xff\xfe garbage", 25), "the file is not an HTML page"},
        {"last.htm", "Last", "<html><body><p>Last page text</p></body></html>", nullptr},
    };

    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("work/"));
    ASSERT_TRUE(QDir().mkpath(root));
    TChmToDocPDF exporter;
    exporter.rootFolder = root;
    for (const Page &page : pages) {
        if (!page.content.isEmpty())
            writeFile(root + QLatin1String(page.url), page.content);
        TTitleList *entry = exporter.List.Add();
        entry->Topic = QLatin1String(page.topic);
        entry->Url = QLatin1String(page.url);
    }
    QStringList messages;
    exporter.OnMsg = [&](const QString &text) { messages += text; };
    QString error;
    exporter.OnError = [&](const QString &text) { error = text; };
    exporter.OpenResult = false;
    exporter.OnlyWord = true;
    exporter.Title = u8s("Guide");
    exporter.pdf = dir.filePath(QStringLiteral("guide.docx"));
    exporter.Execute();
    exporter.OutputWord();

    ASSERT_FALSE(exporter.Failed) << error.toStdString();
    ASSERT_EQ(exporter.WrittenFile, exporter.pdf);
    const QString xml = QString::fromUtf8(ReadZipPart(exporter.pdf, QStringLiteral("word/document.xml")));
    QStringList skipped;
    for (const Page &page : pages) {
        SCOPED_TRACE(page.url);
        EXPECT_TRUE(xml.contains(QLatin1String(page.topic))) << "every entry keeps its heading";
        if (!page.reason)
            continue;
        const QString line = QStringLiteral("Skipped %1: %2").arg(QLatin1String(page.url), QLatin1String(page.reason));
        EXPECT_TRUE(messages.contains(line)) << messages.join(u'\n').toStdString();
        skipped += QStringLiteral("%1: %2").arg(QLatin1String(page.url), QLatin1String(page.reason));
    }
    EXPECT_EQ(exporter.SkippedPages, skipped);
    EXPECT_TRUE(xml.contains(u8s("First page text")));
    EXPECT_TRUE(xml.contains(u8s("Last page text")));
    EXPECT_FALSE(xml.contains(u8s("garbage")));
}
