#include "export/pdffinisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orivel {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Orivel::PdfFinisher", text);
}

QString displayName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Raised by the output pipeline so that a failed write is reported against
// the output file, not the source qpdf is reading.
struct OutputWriteError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Feeds QPDFWriter's output into a QSaveFile.
class SaveFilePipeline : public Pipeline
{
public:
    explicit SaveFilePipeline(QSaveFile &file) : Pipeline("QSaveFile", nullptr), m_file(file) {}

    void write(unsigned char const *data, size_t len) override
    {
        const auto size = static_cast<qint64>(len);
        if (m_file.write(reinterpret_cast<const char *>(data), size) != size)
            throw OutputWriteError(m_file.errorString().toStdString());
    }
    void finish() override {}

private:
    QSaveFile &m_file;
};

std::optional<std::string> pageLayoutName(int pageLayout)
{
    switch (pageLayout) {
    case 1: return "/SinglePage";
    case 3: return "/TwoColumnRight";
    default: return std::nullopt;
    }
}

std::optional<std::string> pageModeName(int panes)
{
    switch (panes) {
    case 1: return "/UseOutlines";
    case 2: return "/UseThumbs";
    default: return std::nullopt;
    }
}

// The upper edge of the page's media box, or null (keep the reader's value)
// when the page has no usable one.
QPDFObjectHandle pageTop(QPDFPageObjectHelper &page)
{
    QPDFObjectHandle box = page.getMediaBox();
    if (!box.isRectangle())
        return QPDFObjectHandle::newNull();
    const QPDFObjectHandle::Rectangle rect = box.getArrayAsRectangle();
    const double top = std::max(rect.lly, rect.ury);
    if (std::floor(top) == top && std::abs(top) < 1e15)
        return QPDFObjectHandle::newInteger(static_cast<long long>(top));
    return QPDFObjectHandle::newReal(top, 2);
}

// The destination array of the view the document opens in, on its first
// page; nullopt when there is no such view or no page.
std::optional<QPDFObjectHandle> openAction(QPDF &pdf, int magnification)
{
    if (magnification < 1 || magnification > 4)
        return std::nullopt;
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (pages.empty())
        return std::nullopt;
    QPDFPageObjectHelper &first = pages.front();
    QPDFObjectHandle destination = QPDFObjectHandle::newArray();
    destination.appendItem(first.getObjectHandle());
    switch (magnification) {
    case 1:
        destination.appendItem(QPDFObjectHandle::newName("/Fit"));
        break;
    case 2:
        destination.appendItem(QPDFObjectHandle::newName("/FitH"));
        destination.appendItem(pageTop(first));
        break;
    case 3:
        destination.appendItem(QPDFObjectHandle::newName("/FitBH"));
        destination.appendItem(pageTop(first));
        break;
    case 4:
        destination.appendItem(QPDFObjectHandle::newName("/XYZ"));
        destination.appendItem(QPDFObjectHandle::newNull());
        destination.appendItem(QPDFObjectHandle::newNull());
        destination.appendItem(QPDFObjectHandle::newInteger(1));
        break;
    }
    return destination;
}

void setCatalogKeys(QPDF &pdf, int panes, int pageLayout, int magnification)
{
    QPDFObjectHandle catalog = pdf.getRoot();
    if (const auto layout = pageLayoutName(pageLayout))
        catalog.replaceKey("/PageLayout", QPDFObjectHandle::newName(*layout));
    if (const auto mode = pageModeName(panes))
        catalog.replaceKey("/PageMode", QPDFObjectHandle::newName(*mode));
    if (const auto action = openAction(pdf, magnification))
        catalog.replaceKey("/OpenAction", *action);
}

FileResult readFailure(const QString &sourceFile, const std::string &detail)
{
    return FileResult::failure(tr("Cannot finish the PDF file %1: %2")
                                   .arg(displayName(sourceFile), QString::fromLocal8Bit(detail)));
}

FileResult writePdf(QPDF &pdf, const QString &outputFile)
{
    QSaveFile file(outputFile);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(
            tr("Cannot save %1: %2").arg(displayName(outputFile), file.errorString()));
    try {
        SaveFilePipeline output(file);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&output);
        // Only the catalog changes: streams keep their bytes, object streams stay.
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.setObjectStreamMode(qpdf_o_preserve);
        writer.write();
    } catch (const OutputWriteError &error) {
        return FileResult::failure(tr("Cannot save %1: %2")
                                       .arg(displayName(outputFile),
                                            QString::fromStdString(error.what())));
    }
    if (!file.commit())
        return FileResult::failure(
            tr("Cannot save %1: %2").arg(displayName(outputFile), file.errorString()));
    return FileResult::success();
}

} // namespace

FileResult FinishPdf(const QString &sourceFile, const QString &outputFile, int panes,
                     int pageLayout, int magnification)
{
    if (panes == 0 && pageLayout == 0 && magnification == 0)
        return FileResult::success();
    if (!QFile::exists(sourceFile))
        return FileResult::failure(tr("%1 doesn't exist!").arg(displayName(sourceFile)));
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // A damaged file is refused rather than rewritten from a repaired guess.
        pdf.setAttemptRecovery(false);
        pdf.processFile(QFile::encodeName(sourceFile).constData());
        setCatalogKeys(pdf, panes, pageLayout, magnification);
        return writePdf(pdf, outputFile);
    } catch (const QPDFExc &error) {
        // The detail alone: what() repeats the file name and adds an offset.
        return readFailure(sourceFile, error.getMessageDetail());
    } catch (const std::exception &error) {
        return readFailure(sourceFile, error.what());
    }
}

} // namespace Orivel
