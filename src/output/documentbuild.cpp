#include "output/documentbuild.h"

#include "export/chmtodocpdf.h"
#include "export/libreofficeconvert.h"
#include "output/contents.h"
#include "project/ovp.h"
#include "text/fileoperations.h"
#include "text/installedprograms.h"
#include "text/languages.h"
#include "text/pathforms.h"
#include "text/userprompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::DocumentBuild)
};

} // namespace

bool BuildDocument(TContents &contents, TOvp &project, bool pdf, QString *failure)
{
    const auto fail = [&](const QString &reason) {
        contents.Info(reason);
        if (failure)
            *failure = reason;
        return false;
    };
    const QString requested = (pdf ? project.PDFfile : project.WordFile).trimmed();
    if (requested.isEmpty())
        return fail(pdf ? Texts::tr("Please specify the PDF file!") : Texts::tr("Please specify the Word document file!"));
    const QString output = ExpandProjectPath(project.RootDir, requested);
    // A .docx needs nothing but this program; a PDF or a .doc is converted.
    const bool converts = pdf || QFileInfo(output).suffix().compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0;
    if (converts && !IsWordInstalled()) {
        CurrentUserPrompts().showError(LibreOfficeMissingMessage());
        if (failure)
            *failure = LibreOfficeMissingMessage();
        return false;
    }

    QDir().mkpath(QFileInfo(output).absolutePath());
    TChmToDocPDF exporter;
    exporter.rootFolder = project.RootDir;
    // The project's own pages are read, never changed: what the distillation
    // changes stays in memory.
    exporter.KeepChangesInMemory = true;
    contents.AssignToTitleList(exporter.List, project.DocSetting.Discard, project.DocSetting.Addenda);
    ProgressLineFolder folder;
    const auto line = [&contents](const QString &text) { contents.Info(text); };
    exporter.OnChange = [&](const QString &info, int) { folder.add(info, line); };
    exporter.OnMsg = [&](const QString &text) {
        folder.flush(line);
        contents.Info(text);
    };
    exporter.OnError = [&](const QString &text) {
        folder.flush(line);
        contents.Info(Texts::tr("Error: ") + text);
        if (failure)
            *failure = text;
    };
    exporter.OnDenied = [&exporter](const QString &file) {
        const QString question = u'"' + QDir::toNativeSeparators(file)
                                 + Texts::tr("\" access denied! It probably has been opened. Please close it and retry.");
        if (!CurrentUserPrompts().askRetry(question))
            exporter.Abort = true;
    };
    exporter.Title = project.WordFileTitleSame || project.WordFileTitle.isEmpty() ? project.Title : project.WordFileTitle;
    exporter.Language = LanguageTagById(project.Language);
    exporter.pdf = output;
    exporter.Settings.Assign(project.DocSetting);
    exporter.UpdateSettings();
    exporter.OnlyWord = !pdf;
    exporter.OpenResult = project.ViewCompiledFile;

    contents.Info(QString());
    exporter.Execute();
    exporter.OutputWord();
    folder.flush(line);
    if (exporter.Failed)
        return false;
    if (exporter.WrittenFile.isEmpty()) {
        if (failure)
            *failure = Texts::tr("%1 was not written.").arg(QDir::toNativeSeparators(output));
        return false;
    }
    contents.Info(QStringLiteral("Filename: ") + QDir::toNativeSeparators(exporter.WrittenFile));
    return true;
}

} // namespace Orivel
