// Feeds arbitrary bytes as a page's body to the Word export: the converted
// body goes into a whole document, every XML part of which must be well
// formed, and the written package must read back through our zip reader.

#include "project/docpdfsettings.h"
#include "export/docxdocument.h"
#include "export/htmltodocx.h"
#include "export/zippackage.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const Orivel::TDocPDFSettings settings;
    Orivel::DocxDocument document(settings, QStringLiteral("Fuzz"));
    Orivel::HtmlToDocx converter(document.Resources(), dir.path(), document.TextWidth());
    document.AddContent(converter.Convert(page));
    const Orivel::ZipParts parts = document.Parts();
    QByteArray body;
    for (const Orivel::ZipPart &part : parts) {
        if (!part.name.endsWith(QLatin1String(".xml")) && !part.name.endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader xml(part.bytes);
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            std::abort();
        if (part.name == QLatin1String("word/document.xml"))
            body = part.bytes;
    }
    const QString file = dir.filePath(QStringLiteral("fuzz.docx"));
    if (!Orivel::WriteZipPackage(file, parts).ok() || Orivel::ReadZipPart(file, QStringLiteral("word/document.xml")) != body)
        std::abort();
    return 0;
}
