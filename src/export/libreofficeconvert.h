#pragma once

#include "text/fileresult.h"

#include <QString>

namespace Orivel {

// Converts a document with LibreOffice, headless, into outputFolder:
// format is what --convert-to takes ("pdf", "doc:MS Word 97"). Each run gets
// a fresh profile folder of its own, pre-seeded so that LibreOffice skips
// its first-start work; a run that exceeds timeLimitMs is killed with every
// process it started. On success *written is the converted file's path.
FileResult ConvertWithLibreOffice(const QString &document, const QString &format, const QString &outputFolder,
                                  int timeLimitMs, QString *written);

// The --convert-to format of our PDFs: tagged (structure and the document's
// language for screen readers and reflowing), and PDF/A-2b when archival is
// asked for.
QString PdfConversionFormat(bool pdfA);

// The product version LibreOffice's installation names ("7.4"), or empty.
QString InstalledLibreOfficeVersion();

// The message for a build that needs LibreOffice when it is missing.
QString LibreOfficeMissingMessage();

} // namespace Orivel
