// The sample built as a Word document and a PDF, with a page of what a
// printed manual must carry (a note, a nested table, a picture in a cell, an
// SVG drawing, a picture on the web, links) and a web-address topic, read back
// with the readers people use: poppler's tools and qpdf.

#include "export/zippackage.h"
#include "output/buildcommand.h"
#include "project/ovp.h"
#include "text/fileoperations.h"
#include "text/textfiles.h"
#include "text/visibletext.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

const QString WebAddress = QStringLiteral("https://example.org/reference/");

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The link annotations of a PDF: the in-text ones (internal links whose text
// is not a page number) and the addresses of the outside ones.
struct PdfLinks
{
    int inText = 0;
    QStringList addresses;
};

PdfLinks readLinks(const QString &path)
{
    PdfLinks links;
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle annotations = page.getObjectHandle().getKey("/Annots");
        if (!annotations.isArray())
            continue;
        for (QPDFObjectHandle annotation : annotations.aitems()) {
            if (!annotation.isDictionary() || annotation.getKey("/Subtype").unparse() != "/Link")
                continue;
            QPDFObjectHandle action = annotation.getKey("/A");
            if (action.isDictionary() && action.getKey("/S").unparse() == "/URI") {
                links.addresses += QString::fromStdString(action.getKey("/URI").getUTF8Value());
                continue;
            }
            const QString text = annotation.getKey("/Contents").isString()
                                     ? QString::fromStdString(annotation.getKey("/Contents").getUTF8Value()).trimmed()
                                     : QString();
            static const QRegularExpression pageNumber(QStringLiteral("^\\d*$"));
            if (!pageNumber.match(text).hasMatch())
                ++links.inText;
        }
    }
    return links;
}

// The words of text: runs of letters and digits, and each Chinese or
// Japanese character on its own (a PDF's text breaks their lines anywhere).
QStringList wordsOf(const QString &text)
{
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        if (found.front().script() == QChar::Script_Han) {
            for (const QChar c : found)
                words += QString(c);
        } else {
            words += found;
        }
    }
    return words;
}

QString simplified(QString text)
{
    return text.replace(QChar(0xA0), u' ').simplified();
}

} // namespace

TEST(PublishedDocument, SampleWithExtrasReadsBackFromWordAndPdf)
{
    for (const char *tool : {"soffice", "pdftotext", "pdfinfo", "pdffonts"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    }
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("sample/"));
    ASSERT_TRUE(CopyFolderTree(QStringLiteral(ORIVEL_SAMPLE), root));
    for (const char *name : {"extras.htm", "figure.svg"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORIVEL_EXPORT_DATA "/published/") + QLatin1String(name), root + QLatin1String(name)));

    TOvp project;
    ASSERT_TRUE(project.ReadFromIni(root + QStringLiteral("sample.ovp")).ok());
    project.DocSetting.CoverSubtitle = u8s("Version 2.1");
    project.DocSetting.CoverPicture = u8s("images\\banner.png");
    project.DocSetting.PdfA = true;
    TLeftTreeData page;
    page.Url = QStringLiteral("extras.htm");
    project.TreeView().appendNode(project.tnTableOfContents, u8s("Layout Checks"), page);
    TLeftTreeData web;
    web.Url = WebAddress;
    web.Status = TLeftTreeData::OutsideLink;
    project.TreeView().appendNode(project.tnTableOfContents, u8s("Online Reference"), web);

    QStringList lines;
    const BuildReport report = BuildOutputs(project, KindWord | KindPdf, QString(),
                                            [&lines](const QString &line) { lines += line; }, true);
    ASSERT_TRUE(report.allBuilt()) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u8s("Left out of extras.htm: https://example.org/remote.png "
                                   "(a picture on the web is not embedded)")))
        << lines.join(u'\n').toStdString();

    // The Word document: the nested table lies within its cell, the drawing
    // is embedded as it is, Word updates the contents' numbers on opening.
    const QString docx = dir.filePath(QStringLiteral("sample_output/WordDoc/sample.docx"));
    const QString xml = QString::fromUtf8(ReadZipPart(docx, QStringLiteral("word/document.xml")));
    const qsizetype inner = xml.indexOf(u8s(">Inner alpha<"));
    ASSERT_GT(inner, 0);
    const qsizetype innerTable = xml.lastIndexOf(u8s("<w:tbl>"), inner);
    static const QRegularExpression width(QStringLiteral("w:w=\"(\\d+)\""));
    const int innerWidth = width.match(xml, xml.indexOf(u8s("<w:tblW "), innerTable)).captured(1).toInt();
    const int cellWidth = width.match(xml, xml.lastIndexOf(u8s("<w:tcW "), innerTable)).captured(1).toInt();
    EXPECT_GT(innerWidth, 0);
    EXPECT_LE(innerWidth, cellWidth);
    EXPECT_TRUE(ReadZipPart(docx, QStringLiteral("[Content_Types].xml")).contains("image/svg+xml"));
    EXPECT_TRUE(ReadZipPart(docx, QStringLiteral("word/settings.xml")).contains("<w:updateFields w:val=\"true\"/>"));

    // The PDF.
    const QString pdf = dir.filePath(QStringLiteral("sample_output/PDF/sample.pdf"));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Tagged:\\s+yes"))));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.readAll().contains("pdfaid:part>2<")) << "PDF/A-2b as the settings ask";
    const QStringList fonts = run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts) {
        // name, type (one or two words), encoding, then "emb sub uni".
        EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"))))
            << "not embedded: " << font.toStdString();
    }
    const PdfLinks links = readLinks(pdf);
    EXPECT_GE(links.inText, 31) << "the sample's in-text links and the extra page's";
    EXPECT_TRUE(links.addresses.contains(WebAddress)) << links.addresses.join(u' ').toStdString();
    EXPECT_TRUE(links.addresses.contains(u8s("https://example.org/manual")));

    const QString text = simplified(run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                                      QStringLiteral("-")}));
    EXPECT_TRUE(text.startsWith(u8s("Orivel Sample Help Version 2.1"))) << text.left(200).toStdString();
    for (const char *expected : {"Terms used in this help.", "Vector label", "Inner alpha", "Online Reference",
                                 "https://example.org/reference/", "Keep the nested table below inside its cell."}) {
        EXPECT_TRUE(text.contains(u8s(expected))) << expected;
    }
    // Nearly every word of every page is in the PDF.
    const QStringList pdfWordList = wordsOf(text);
    const QSet<QString> pdfWords(pdfWordList.cbegin(), pdfWordList.cend());
    qsizetype total = 0;
    qsizetype found = 0;
    QStringList missing;
    for (const QFileInfo &file : QDir(root).entryInfoList({QStringLiteral("*.htm")}, QDir::Files)) {
        const QStringList words = wordsOf(VisibleText(ReadTextFile(file.filePath()).text));
        total += words.size();
        for (const QString &word : words) {
            if (pdfWords.contains(word))
                ++found;
            else
                missing += file.fileName() + u':' + word;
        }
    }
    ASSERT_GT(total, 1000);
    EXPECT_GE(double(found) / double(total), 0.995) << missing.join(u' ').toStdString();
}
