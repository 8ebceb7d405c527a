#pragma once

#include "project/docpdfsettings.h"
#include "distill/chmdistill.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Orivel {

// The Word and PDF export of one title list: after Execute has distilled the
// pages in rootFolder for a single document, OutputWord writes the .docx
// (our own WordprocessingML writer) and, for a PDF or a .doc, has
// LibreOffice convert it. Progress goes to OnChange, a page that cannot be
// read is reported through OnMsg by name and skipped, the error that ends a
// run through OnError. The working folder rootFolder is deleted at the end,
// unless the pages were read in place (KeepChangesInMemory).
class TChmToDocPDF : public TCHMDistill
{
public:
    TChmToDocPDF();

    TDocPDFSettings Settings;
    bool OpenResult = true;
    bool OnlyWord = false;
    QString pdf;   // the requested output file
    QString Title; // on the cover and in the page header
    QString Language; // the document's language tag ("en-US"); empty for English
    int max = 0;
    bool Failed = false;
    // Asked while the output file cannot be replaced; the handler sets Abort
    // to give up saving. Without a handler saving is given up at once.
    std::function<void(const QString &deniedFile)> OnDenied;
    std::function<void(const QString &msgText)> OnMsg;
    std::function<void(const QString &errMsg)> OnError;
    bool Abort = false;
    bool OK = false;
    // Pages left out, "name: reason".
    QStringList SkippedPages;
    // Pictures and embedded content that could not be placed, "page: source (reason)".
    QStringList LeftOut;
    // The time LibreOffice may take, in milliseconds; 0 scales with the list.
    int ConversionTimeLimit = 0;
    // Where the output went (empty when nothing was written).
    QString WrittenFile;

    // Copies the link-hint and addenda settings into the distiller.
    void UpdateSettings();
    void OutputWord();

private:
    QString buildDocument(const QString &docxFile);
    // Asks OnDenied while output cannot be replaced; false to give up.
    bool mayReplace(const QString &output);
    QString convert(const QString &docxFile, const QString &output);
    QString pageBody(const TTitleList &entry, QString *reason);
    void reportMissingFonts();
    void reportLeftOut(const QString &place, const QStringList &leftOut);

    QStringList m_fontsUsed; // by the document last built
};

// The file name a Word or PDF export writes for the requested path.
QString DocumentOutputName(const QString &requested, bool onlyWord);

} // namespace Orivel
