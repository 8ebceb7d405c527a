#include "export/pdffinisher.h"

#include <QFile>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orivel;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::string localPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// Two pages of different heights, so the first page is recognisable by its
// media box; content streams left uncompressed, so that recompressing them
// would show. With objectStreams the objects are grouped in object streams
// under a cross-reference stream; without, the file has a classic table (as
// LibreOffice writes it).
void makePdf(const QString &path, bool objectStreams = true)
{
    QPDF pdf;
    pdf.emptyPDF();
    const char *boxes[] = {"[0 0 612 792]", "[0 0 595 842]"};
    for (const char *box : boxes) {
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            std::string("<< /Type /Page /MediaBox ") + box + " /Resources << >> >>"));
        page.replaceKey("/Contents",
                        QPDFObjectHandle::newStream(&pdf, std::string("0 0 m 100 100 l S % ") + box));
        pdf.addPage(page, false);
    }
    // The writer keeps the name's pointer until it writes.
    const std::string file = localPath(path);
    QPDFWriter writer(pdf, file.c_str());
    writer.setCompressStreams(false);
    writer.setObjectStreamMode(objectStreams ? qpdf_o_generate : qpdf_o_disable);
    writer.write();
}

struct PdfFacts
{
    QPDFObjectHandle catalog;
    QPDFObjGen firstPage;
    std::vector<std::string> rawContents;
};

PdfFacts readPdf(QPDF &pdf, const QString &path)
{
    // Offsets that do not lead to their objects fail here, not repaired.
    pdf.setAttemptRecovery(false);
    pdf.processFile(localPath(path).c_str());
    PdfFacts facts{pdf.getRoot(), {}, {}};
    const auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    facts.firstPage = pages.front().getObjectHandle().getObjGen();
    for (auto page : pages) {
        auto data = page.getObjectHandle().getKey("/Contents").getRawStreamData();
        facts.rawContents.emplace_back(reinterpret_cast<const char *>(data->getBuffer()),
                                       data->getSize());
    }
    return facts;
}

class PdfFinisher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        pdfPath = tmp.filePath(QStringLiteral("doc.pdf"));
        makePdf(pdfPath);
    }

    QTemporaryDir tmp;
    QString pdfPath;
};

} // namespace

TEST_F(PdfFinisher, SetsCatalogKeys)
{
    struct Case
    {
        int panes, pageLayout, magnification;
        const char *pageMode;   // "" = no key
        const char *layout;     // "" = no key
        const char *openAction; // unparsed without the page reference, "" = no key
    };
    const Case cases[] = {
        {1, 0, 4, "/UseOutlines", "", "/XYZ null null 1"},
        {2, 1, 1, "/UseThumbs", "/SinglePage", "/Fit"},
        {0, 3, 2, "", "/TwoColumnRight", "/FitH 792"},
        {0, 2, 3, "", "", "/FitBH 792"},
        {3, 4, 5, "", "", ""}, // values outside the lists add nothing
    };
    for (const bool objectStreams : {true, false}) {
        const QString before = tmp.filePath(QStringLiteral("before%1.pdf").arg(objectStreams));
        makePdf(before, objectStreams);
        const QByteArray beforeBytes = readFile(before);
        QPDF original;
        const PdfFacts old = readPdf(original, before);

        for (const Case &c : cases) {
            const QString path = tmp.filePath(QStringLiteral("case%1%2%3-%4.pdf")
                                                  .arg(c.panes)
                                                  .arg(c.pageLayout)
                                                  .arg(c.magnification)
                                                  .arg(objectStreams));
            ASSERT_TRUE(QFile::copy(before, path));
            const FileResult result = FinishPdf(path, path, c.panes, c.pageLayout, c.magnification);
            ASSERT_TRUE(result.ok()) << result.error().toStdString();

            QPDF pdf;
            PdfFacts now = readPdf(pdf, path);
            const std::string label = path.toStdString();
            const auto nameOf = [&](const char *key) {
                return now.catalog.hasKey(key) ? now.catalog.getKey(key).getName() : std::string();
            };
            EXPECT_EQ(nameOf("/PageMode"), c.pageMode) << label;
            EXPECT_EQ(nameOf("/PageLayout"), c.layout) << label;
            std::string action;
            if (now.catalog.hasKey("/OpenAction")) {
                QPDFObjectHandle destination = now.catalog.getKey("/OpenAction");
                EXPECT_EQ(destination.getArrayItem(0).getObjGen(), now.firstPage) << label;
                for (int i = 1; i < destination.getArrayNItems(); ++i)
                    action += (i > 1 ? " " : "") + destination.getArrayItem(i).unparse();
            }
            EXPECT_EQ(action, c.openAction) << label;
            EXPECT_EQ(now.rawContents, old.rawContents) << label;
            if (objectStreams)
                EXPECT_TRUE(readFile(path).contains("/ObjStm")) << label << ": object streams stay";
            else
                EXPECT_TRUE(readFile(path).startsWith(beforeBytes)) << label << ": the change is appended as an update";
        }
    }
}

TEST_F(PdfFinisher, WritesToAnotherFileAndLeavesTheSource)
{
    const QByteArray source = readFile(pdfPath);
    const QString out = tmp.filePath(QStringLiteral("out.pdf"));
    const FileResult result = FinishPdf(pdfPath, out, 1, 0, 0);
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_EQ(readFile(pdfPath), source);
    QPDF pdf;
    EXPECT_EQ(readPdf(pdf, out).catalog.getKey("/PageMode").getName(), "/UseOutlines");
}

TEST_F(PdfFinisher, AllZeroLeavesTheFileAlone)
{
    const QByteArray source = readFile(pdfPath);
    const QString out = tmp.filePath(QStringLiteral("out.pdf"));
    EXPECT_TRUE(FinishPdf(pdfPath, pdfPath, 0, 0, 0).ok());
    EXPECT_TRUE(FinishPdf(pdfPath, out, 0, 0, 0).ok());
    EXPECT_EQ(readFile(pdfPath), source);
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(PdfFinisher, UnreadableFilesFailAndStayAsTheyWere)
{
    const QByteArray valid = readFile(pdfPath);
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"garbage.pdf", QByteArray("this is no PDF at all\n")},
        {"truncated.pdf", valid.left(valid.size() / 2)},
        {"empty.pdf", QByteArray()},
    };
    for (const Case &c : cases) {
        const QString path = tmp.filePath(QLatin1String(c.name));
        writeFile(path, c.bytes);
        const FileResult result = FinishPdf(path, path, 1, 1, 1);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_TRUE(result.error().contains(path)) << result.error().toStdString();
        EXPECT_EQ(readFile(path), c.bytes) << c.name;
    }
    const QString missing = tmp.filePath(QStringLiteral("missing.pdf"));
    const FileResult result = FinishPdf(missing, missing, 1, 0, 0);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(PdfFinisher, UnwritableOutputFailsAndKeepsTheSource)
{
    const QByteArray source = readFile(pdfPath);
    const QString out = tmp.filePath(QStringLiteral("no/such/folder/out.pdf"));
    const FileResult result = FinishPdf(pdfPath, out, 1, 0, 0);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains(out)) << result.error().toStdString();
    EXPECT_EQ(readFile(pdfPath), source);
}
