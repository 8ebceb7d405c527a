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
#include <cctype>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::PdfFinisher)
};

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
    return FileResult::failure(Texts::tr("Cannot finish the PDF file %1: %2")
                                   .arg(displayName(sourceFile), QString::fromLocal8Bit(detail)));
}

// The offset that the file's last "startxref" names, when a classic
// cross-reference table stands there; nullopt for a cross-reference stream
// or a damaged tail.
std::optional<qint64> classicXrefOffset(const QByteArray &bytes)
{
    const qsizetype keyword = bytes.lastIndexOf("startxref");
    if (keyword < 0)
        return std::nullopt;
    qsizetype at = keyword + 9;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes.at(at))))
        ++at;
    qsizetype end = at;
    while (end < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes.at(end))))
        ++end;
    bool ok = false;
    const qint64 offset = bytes.mid(at, end - at).toLongLong(&ok);
    if (!ok || offset < 0 || offset >= keyword || !bytes.mid(offset, 4).startsWith("xref"))
        return std::nullopt;
    return offset;
}

// The changed catalog as an update appended to the file, which readers
// apply over the bytes before it: a long document is not rewritten for a
// few keys. nullopt when the file's form does not take such an update
// here (encrypted, cross-reference streams).
std::optional<QByteArray> catalogUpdate(QPDF &pdf, const QByteArray &original)
{
    if (pdf.isEncrypted())
        return std::nullopt;
    const std::optional<qint64> previous = classicXrefOffset(original);
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle root = pdf.getRoot();
    if (!previous || trailer.hasKey("/XRefStm") || !root.isIndirect())
        return std::nullopt;
    const QPDFObjGen id = root.getObjGen();
    QByteArray update;
    if (!original.endsWith('\n') && !original.endsWith('\r'))
        update += '\n';
    const qint64 objectAt = original.size() + update.size();
    update += QByteArray::number(id.getObj()) + ' ' + QByteArray::number(id.getGen()) + " obj\n"
              + QByteArray::fromStdString(root.unparseResolved()) + "\nendobj\n";
    const qint64 xrefAt = original.size() + update.size();
    // Each entry is exactly 20 bytes: offset, generation, "n", space, newline.
    update += "xref\n" + QByteArray::number(id.getObj()) + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0')
              + ' ' + QByteArray::number(id.getGen()).rightJustified(5, '0') + " n \n";
    QPDFObjectHandle newTrailer = trailer.shallowCopy();
    newTrailer.replaceKey("/Prev", QPDFObjectHandle::newInteger(*previous));
    update += "trailer\n" + QByteArray::fromStdString(newTrailer.unparse()) + "\nstartxref\n"
              + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return update;
}

FileResult saveFailure(const QString &outputFile, const QString &reason)
{
    return FileResult::failure(Texts::tr("Cannot save %1: %2").arg(displayName(outputFile), reason));
}

FileResult writeBytes(const QString &outputFile, const QByteArray &original, const QByteArray &update)
{
    QSaveFile file(outputFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(original) != original.size()
        || file.write(update) != update.size() || !file.commit())
        return saveFailure(outputFile, file.errorString());
    return FileResult::success();
}

FileResult writePdf(QPDF &pdf, const QString &outputFile)
{
    QSaveFile file(outputFile);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailure(outputFile, file.errorString());
    try {
        SaveFilePipeline output(file);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&output);
        // Only the catalog changes: streams keep their bytes, object streams stay.
        writer.setStreamDataMode(qpdf_s_preserve);
        writer.setObjectStreamMode(qpdf_o_preserve);
        writer.write();
    } catch (const OutputWriteError &error) {
        return saveFailure(outputFile, QString::fromStdString(error.what()));
    }
    if (!file.commit())
        return saveFailure(outputFile, file.errorString());
    return FileResult::success();
}

} // namespace

FileResult FinishPdf(const QString &sourceFile, const QString &outputFile, int panes,
                     int pageLayout, int magnification)
{
    if (panes == 0 && pageLayout == 0 && magnification == 0)
        return FileResult::success();
    if (!QFile::exists(sourceFile))
        return FileResult::failure(Texts::tr("%1 doesn't exist!").arg(displayName(sourceFile)));
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly))
        return readFailure(sourceFile, source.errorString().toStdString());
    // qpdf reads from these bytes, which must outlive it.
    const QByteArray original = source.readAll();
    source.close();
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // A damaged file is refused rather than rewritten from a repaired guess.
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile(QFile::encodeName(sourceFile).constData(), original.constData(), size_t(original.size()));
        setCatalogKeys(pdf, panes, pageLayout, magnification);
        if (const std::optional<QByteArray> update = catalogUpdate(pdf, original))
            return writeBytes(outputFile, original, *update);
        return writePdf(pdf, outputFile);
    } catch (const QPDFExc &error) {
        // The detail alone: what() repeats the file name and adds an offset.
        return readFailure(sourceFile, error.getMessageDetail());
    } catch (const std::exception &error) {
        return readFailure(sourceFile, error.what());
    }
}

} // namespace Orivel
