/*
 * Exports the pages of a table of contents as one Word or PDF document. OutputWord drives the run:
 * it settles the output name, waits for a locked file, has buildDocument write a .docx and, for
 * .doc or PDF, has convert pass that through LibreOffice. buildDocument and convert report failure
 * by throwing ExportError, which OutputWord catches and hands to OnError. Pages that cannot be
 * read do not stop the run; they are noted in SkippedPages and passed over.
 */
#include "export/chmtodocpdf.h"

#include "distill/blocktext.h"
#include "export/documentfonts.h"
#include "export/docxdocument.h"
#include "export/htmltodocx.h"
#include "export/keywordindex.h"
#include "export/libreofficeconvert.h"
#include "export/pdffinisher.h"
#include "text/fileoperations.h"
#include "text/textfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ChmToDocPdf)
};

// An error that ends the run.
struct ExportError
{
    // Already translated; OutputWord gives it to OnError as it is.
    QString message;
};

// Replaces target with source through a temporary copy beside target.
FileResult replaceFile(const QString &source, const QString &target)
{
    // Beside the target, so that the rename stays within one file system; the source lies in a
    // temporary folder that may be on another.
    const QString partial = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a copy left by an interrupted run would make this one
    // fail.
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return FileResult::failure(Texts::tr("Cannot write %1.").arg(QDir::toNativeSeparators(target)));
    // The standard rename replaces an existing file, which QFile::rename refuses to do. Until it
    // succeeds, the old target stays as it was.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return FileResult::failure(Texts::tr("Cannot replace %1.").arg(QDir::toNativeSeparators(target)));
    }
    return FileResult::success();
}

} // namespace

QString DocumentOutputName(const QString &requested, bool onlyWord)
{
    // A suffix that does not fit is extended, not replaced: "manual.v2" becomes "manual.v2.pdf",
    // and "a.pdf" with onlyWord becomes "a.pdf.docx". Case does not matter, so "Guide.PDF" is
    // kept.
    const QString suffix = QFileInfo(requested).suffix().toLower();
    if (onlyWord)
        return suffix == QLatin1String("doc") || suffix == QLatin1String("docx") ? requested
                                                                                 : requested + QStringLiteral(".docx");
    return suffix == QLatin1String("pdf") ? requested : requested + QStringLiteral(".pdf");
}

TChmToDocPDF::TChmToDocPDF() = default;

void TChmToDocPDF::UpdateSettings()
{
    // buildDocument and convert read Settings directly rather than these members.
    AddHint = Settings.AddHint;
    HintFormat = Settings.HintFormat;
    Discard = Settings.Discard;
    Addenda = Settings.Addenda;
}

// An empty result means the page is to be skipped, and reason then says why; otherwise reason is
// left alone. The pointer must not be null.
QString TChmToDocPDF::pageBody(const TTitleList &entry, QString *reason)
{
    const QString path = ContentsPagePath(entry.Url);
    if (!PageExists(path)) {
        *reason = Texts::tr("the page is missing");
        return QString();
    }
    const TextFileContent read = ReadPage(path);
    if (!read.ok()) {
        *reason = read.error;
        return QString();
    }
    // HTML text holds no null character; finding one points to a binary file behind the entry.
    if (read.text.contains(QChar(0))) {
        *reason = Texts::tr("the file is not an HTML page");
        return QString();
    }
    const QString body = SplitHtmlBody(read.text).Body;
    // Trimmed for the test only; the body is returned with its white space. A body of tags without
    // text is not empty and passes.
    if (TrimWhitespace(body).isEmpty()) {
        *reason = Texts::tr("the page is empty");
        return QString();
    }
    return body;
}

QString TChmToDocPDF::buildDocument(const QString &docxFile)
{
    // Besides sparing the user an empty document, this keeps the division by max below from
    // dividing by zero.
    if (List.Count() == 0)
        throw ExportError{Texts::tr("The table of contents is empty; there is nothing to export.")};
    progress(Texts::tr("Creating document..."), 20);
    DocxDocument doc(Settings, Title);
    if (!Language.isEmpty())
        doc.SetLanguage(Language);
    // Notes, tips, warnings and code blocks look as the project's style sheets draw them.
    CSSFiles.ForEach([&](const DistillFileList::Item &item) {
        doc.Resources().Classes().AddStyleSheet(ReadFile(item.Path, false).text);
    });
    max = List.Count();
    // The pages share the progress range from 20 to 80: with three entries they start at 20, 40
    // and 60.
    const double step = 60.0 / max;
    if (Settings.Cover) {
        progress(Texts::tr("Creating cover..."), 0);
        QString picture;
        if (!Settings.CoverPicture.trimmed().isEmpty()) {
            // The project's relative path, in the page form the converter reads.
            const QString source = QString(Settings.CoverPicture.trimmed()).replace(u'\\', u'/');
            HtmlToDocx converter(doc.Resources(), rootFolder, doc.TextWidth());
            // Escaped because a quotation mark or ampersand in the path would otherwise break the
            // src attribute.
            picture = converter.Convert(QStringLiteral("<p align=\"center\"><img src=\"%1\"></p>").arg(source.toHtmlEscaped()));
            reportLeftOut(Texts::tr("the cover"), converter.LeftOut());
        }
        doc.AddCover(Settings.CoverSubtitle, picture);
    }
    if (Settings.Toc) {
        progress(Texts::tr("Creating TOC..."), 0);
        doc.AddTableOfContents(List);
    }
    for (int j = 0; j < List.Count(); ++j) {
        const TTitleList &entry = *List[j];
        progress(QStringLiteral("Processing (%1 of %2) %3...").arg(j + 1).arg(max).arg(entry.Url),
                 int(std::lround(20 + j * step)));
        // The first entry gets no break from here, whatever the setting says.
        if (j > 0 && StartsNewPage(Settings.StartNewPage, entry.Level))
            doc.AddPageBreak();
        // Added before the page is read, so a skipped page keeps its heading in the document. An
        // entry that is neither a page with an address nor of Status 3 consists of its heading
        // alone.
        doc.AddHeading(entry, Settings.XE ? entry.Keywords : QString());
        if (entry.Status == 0 && !entry.Url.isEmpty()) {
            QString reason;
            const QString body = pageBody(entry, &reason);
            if (body.isEmpty()) {
                const QString line = Texts::tr("Skipped %1: %2").arg(entry.Url, reason);
                SkippedPages += QStringLiteral("%1: %2").arg(entry.Url, reason);
                if (OnMsg)
                    OnMsg(line);
                continue;
            }
            // The page's own folder, not rootFolder as for the cover: relative paths in a page
            // start from where the page lies.
            const QString folder = QFileInfo(ContentsPagePath(entry.Url)).absolutePath();
            HtmlToDocx converter(doc.Resources(), folder, doc.TextWidth());
            doc.AddContent(converter.Convert(body));
            reportLeftOut(entry.Url, converter.LeftOut());
        } else if (entry.Status == 3) {
            doc.AddWebAddress(entry.Url);
        }
    }
    if (Settings.KeywordIndex) {
        progress(Texts::tr("Creating index..."), 85);
        doc.AddKeywordIndex(CollectKeywordIndex(List), QStringLiteral("Index"));
    }
    progress(Texts::tr("Header and footer..."), 90);
    // Kept in a member because doc ends with this function, while reportMissingFonts needs the
    // fonts after the conversion.
    m_fontsUsed = doc.FontsUsed();
    progress(Texts::tr("Saving document..."), 98);
    const FileResult saved = doc.Save(docxFile);
    if (!saved)
        throw ExportError{saved.error()};
    return docxFile;
}

// Asks OnDenied again and again until the file is free or Abort is set, so the handler has to wait
// or set Abort; the loop has no pause of its own. Without a handler a locked file is refused at
// once. A refusal throws nothing: OutputWord then ends with Failed false and WrittenFile empty.
bool TChmToDocPDF::mayReplace(const QString &output)
{
    // An Abort left from an earlier run would otherwise refuse this one.
    Abort = false;
    while (IsFileLocked(output) && !Abort) {
        if (!OnDenied)
            return false;
        OnDenied(output);
    }
    return !Abort;
}

QString TChmToDocPDF::convert(const QString &docxFile, const QString &output)
{
    const QString suffix = QFileInfo(output).suffix().toLower();
    // .doc and PDF: LibreOffice converts the written document.
    const QString folder = QFileInfo(docxFile).absolutePath() + QStringLiteral("/converted");
    // Grows with the document unless a limit is set: 200 entries give 120000 + 100000 = 220000.
    const int limit = ConversionTimeLimit > 0 ? ConversionTimeLimit : 120000 + 500 * List.Count();
    QString converted;
    progress(Texts::tr("Converting with LibreOffice..."), 98);
    // Only .doc and PDF get here, since DocumentOutputName allows no other suffix and OutputWord
    // handles .docx itself.
    const QString format = suffix == QLatin1String("doc") ? QStringLiteral("doc:MS Word 97") : PdfConversionFormat(Settings.PdfA);
    const FileResult result = ConvertWithLibreOffice(docxFile, format, folder, limit, &converted);
    if (!result)
        throw ExportError{result.error()};
    if (suffix == QLatin1String("pdf"))
        reportMissingFonts();
    // FinishPdf writes the output itself and is needed only when one of these viewer settings is
    // on. A plain PDF, and any .doc, is put in place unchanged by replaceFile.
    if (suffix == QLatin1String("pdf") && (Settings.Panes || Settings.PageLayout || Settings.Magnification)) {
        const FileResult finished = FinishPdf(converted, output, Settings.Panes, Settings.PageLayout, Settings.Magnification);
        if (!finished)
            throw ExportError{finished.error()};
    } else {
        const FileResult replaced = replaceFile(converted, output);
        if (!replaced)
            throw ExportError{replaced.error()};
    }
    return output;
}

void TChmToDocPDF::reportLeftOut(const QString &place, const QStringList &leftOut)
{
    for (const QString &picture : leftOut) {
        // Recorded even without a message handler, so the list can still be read after the run.
        LeftOut += QStringLiteral("%1: %2").arg(place, picture);
        if (OnMsg)
            OnMsg(Texts::tr("Left out of %1: %2").arg(place, picture));
    }
}

void TChmToDocPDF::reportMissingFonts()
{
    // Only a notice: a substituted font does not make the export fail.
    for (const FontStandIn &font : MissingFonts(m_fontsUsed)) {
        if (OnMsg)
            OnMsg(Texts::tr("Font %1 is not installed; the PDF shows %2 in its place.").arg(font.family, font.standIn));
    }
}

void TChmToDocPDF::OutputWord()
{
    Failed = false;
    WrittenFile.clear();
    // A converted document is written in a scratch folder first; every
    // output file is moved into place only when it is complete.
    QTemporaryDir scratch;
    try {
        if (!scratch.isValid())
            throw ExportError{Texts::tr("Cannot create a temporary folder in %1.").arg(QDir::toNativeSeparators(QDir::tempPath()))};
        const QString output = DocumentOutputName(pdf, OnlyWord);
        // An existing folder counts as success.
        if (!QDir().mkpath(QFileInfo(output).absolutePath()))
            throw ExportError{Texts::tr("Cannot create the folder %1.").arg(QDir::toNativeSeparators(QFileInfo(output).absolutePath()))};
        if (mayReplace(output)) {
            // A .docx needs no conversion, so it is saved at the output path and the scratch
            // folder stays unused.
            if (QFileInfo(output).suffix().compare(QLatin1String("docx"), Qt::CaseInsensitive) == 0) {
                buildDocument(output);
                WrittenFile = output;
            } else {
                // LibreOffice names its result after its input.
                const QString docxFile = scratch.filePath(QFileInfo(output).completeBaseName() + QStringLiteral(".docx"));
                // The base name keeps inner dots, so "manual.v2.pdf" is built from
                // "manual.v2.docx" and the converted file carries the right name.
                buildDocument(docxFile);
                WrittenFile = convert(docxFile, output);
            }
        }
    } catch (const ExportError &error) {
        progress(Texts::tr("Failed."), 0);
        Failed = true;
        if (OnError)
            OnError(error.message);
    }
    // A working copy is thrown away; a folder read in place is the project itself.
    if (!KeepChangesInMemory && !rootFolder.isEmpty() && QFileInfo(rootFolder).isDir())
        DeleteFolderTree(rootFolder);
    // The deletion above also happens after a failure or a refused overwrite, so rootFolder may no
    // longer exist from here on.
    if (!Failed) {
        // WrittenFile is empty when mayReplace said no; there is nothing to open then.
        if (OpenResult && !WrittenFile.isEmpty())
            QProcess::startDetached(QStringLiteral("xdg-open"), {WrittenFile});
        progress(Texts::tr("OK!"), 100);
    }
    // Set after a failure too: it says that the run is over, while Failed and WrittenFile hold the
    // outcome.
    OK = true;
    progress(QString(), 100);
}

} // namespace Orivel
