#include "project/projectsettings.h"

#include "project/ovp.h"
#include "text/charsetcodepages.h"
#include "text/languages.h"
#include "text/papersizes.h"
#include "text/pathforms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Orivel {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Orivel::ProjectSettings", text);
}

const char *const encodingEntries[] = {
    "Arabic; Windows-1256",
    "Baltic (ISO); iso-8859-4",
    "Baltic (Windows); Windows-1257",
    "Central European (ISO); iso-8859-2",
    "Central European (Windows); Windows-1250",
    "Cyrillic (ISO); iso_8859-5",
    "Cyrillic (KOI8-R); koi8-r",
    "Cyrillic (Windows); Windows-1251",
    "Greek (ISO); iso-8859-7",
    "Greek (Windows); Windows-1253",
    "Hebrew (ISO-Visual); iso-8859-8",
    "Hebrew (ISO-logical); Windows-1255",
    "Japanese (EUC); euc-jp",
    "Japanese (JIS); iso-2022-jp",
    "Japanese (Shift-JIS); shift_jis",
    "Korean (EUC); euc-kr",
    "Korean (KSC5601); ks_c_5601",
    "Simplified Chinese (GB2312); gb2312",
    "Traditional Chinese (BIG5); big5",
    "Thai; Windows-874",
    "Turkish (ISO); iso-8859-9",
    "Turkish (Windows); Windows-1254",
    "Unicode UTF-8; UTF-8",
    "Vietnamese; Windows-1258",
    "Western European (ISO); iso-8859-1",
    "Western European (Windows); Windows-1252",
};

const char unicodeEntry[] = "Unicode UTF-8; UTF-8";

// The entries, followed by the project's value when no entry carries it, so
// that a charset the lists do not offer is shown and kept rather than lost.
int chooseCharset(QStringList &entries, const QString &value)
{
    const int index = CharsetEntryIndex(entries, value.trimmed());
    if (index >= 0 || value.trimmed().isEmpty())
        return index;
    entries << value.trimmed();
    return int(entries.size()) - 1;
}

QString charsetAt(const QStringList &entries, int index)
{
    return index >= 0 && index < entries.size() ? CharsetOfEntry(entries.at(index)) : QString();
}

// A list choice, or the stored value when no entry is chosen.
int chosenOr(int index, int count, int stored)
{
    return index >= 0 && index < count ? index : stored;
}

QString withTrailingSeparator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + QDir::separator();
}

// The project folder the form names: "<My Documents>" expanded, a relative
// folder taken from the project file's folder, as the project file does.
QString rootFolderOf(const ProjectSettingsForm &form, const TOvp &project)
{
    const QString typed = ExpandMyDocuments(form.RootDir.trimmed());
    if (typed.isEmpty() || QDir::isAbsolutePath(typed))
        return typed;
    return QFileInfo(project.ProjectFilename).absoluteDir().absoluteFilePath(typed);
}

bool insideFolder(const QString &path, const QString &folder)
{
    const QString root = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    return QDir::cleanPath(QDir::fromNativeSeparators(path)).startsWith(root + u'/');
}

// A field tied to another by a "same as" box: shown as its source; stored as
// shown once the box or the source changed, else as it was.
QString tiedValue(bool same, bool wasSame, const QString &shown, const QString &source,
                  const QString &storedSource, const QString &stored)
{
    if (same && wasSame && source == storedSource)
        return stored;
    return shown;
}

} // namespace

QString CharsetOfEntry(const QString &entry)
{
    const int separator = entry.indexOf(u';');
    return (separator < 0 ? entry : entry.mid(separator + 1)).trimmed();
}

QStringList EditorEncodingEntries()
{
    QStringList entries;
    for (const char *entry : encodingEntries)
        entries << QString::fromLatin1(entry);
    return entries;
}

QStringList PageCharsetEntries()
{
    QStringList entries = EditorEncodingEntries();
    entries.removeAll(QString::fromLatin1(unicodeEntry));
    // The pages keep the charset they declare.
    entries << tr("保持原始;");
    return entries;
}

int CharsetEntryIndex(const QStringList &entries, const QString &charset)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (CharsetOfEntry(entries.at(i)) == charset)
            return i;
    }
    return -1;
}

QStringList PaperCaptions()
{
    return {tr("信件"), tr("小报"), tr("法律"), QStringLiteral("A3"), QStringLiteral("A4"),
            QStringLiteral("B5"), tr("自定义大小...")};
}

QStringList WebHelpLanguageCaptions()
{
    return {tr("相同用户浏览器"), tr("英语"), tr("荷兰语"), tr("法语"),
            tr("德语"), tr("意大利语"), tr("西班牙语"), tr("葡萄牙语"),
            tr("日语"), tr("韩语"), tr("中文(繁体)"), tr("中文(简体)")};
}

QStringList WebBackgroundCaptions()
{
    QStringList captions{tr("无图像")};
    for (int i = 1; i <= 9; ++i)
        captions << QStringLiteral("back%1.jpg").arg(i);
    return captions;
}

QString WebBackgroundPicture(const QString &programFolder, int index)
{
    const QString file = QDir(programFolder).filePath(QStringLiteral("webhelp/bg/back%1.jpg").arg(index));
    return QFileInfo(file).isFile() ? file : QString();
}

ProjectSettingsForm ReadProjectSettings(const TOvp &project)
{
    ProjectSettingsForm form;
    form.Title = project.Title;
    form.RootDir = CollapseMyDocuments(project.RootDir);
    form.HasChild = project.HasChild;
    form.NoChild = project.NoChild;
    form.EncodingEntries = EditorEncodingEntries();
    form.Encoding = chooseCharset(form.EncodingEntries, project.Encoding);
    form.DefaultTemplate = project.DefaultTemplate;
    form.CustomTemplate = project.CustomTemplate;

    form.CompiledFile = project.CompiledFile;
    form.HtmlHelpTitle = project.HtmlHelpTitle;
    form.HtmlHelpTitleSame = project.HtmlHelpTitleSame;
    form.HtmlHelpTemplate = project.HtmlHelpTemplate;
    form.DefaultTopic = project.DefaultTopic;
    form.Language = Languages().GetIndexById(project.Language);
    form.PageCharsetEntries = PageCharsetEntries();
    form.PageCharset = chooseCharset(form.PageCharsetEntries, project.HtmlHelpOutputEncoding);

    form.WebHelpOutputFolder = project.WebHelpOutputFolder;
    form.WebHelpTitle = project.WebHelpTitle;
    form.WebHelpTitleSame = project.WebHelpTilteSame;
    form.WebHelpTemplate = project.WebHelpTemplate;
    form.WebHelpTemplateSame = project.WebHelpTemplateSame;
    form.WebHelpDefault = project.WebHelpDefault;
    form.WebHelpDefaultSame = project.WebHelpDefaultSame;
    form.WebHelpLanguage = project.WebHelpLanguage;
    form.ShowIndex = project.ShowIndex;
    form.StartFromRoot = project.StartFromRoot;
    form.DrawLines = project.DrawLines;
    form.AutoCollapse = project.AutoCollapse;
    form.RealColorIcon = project.RealColorIcon;
    form.NavWidth = project.NavWidth;
    form.WebFontColor = project.WebFontColor;
    form.WebBackColor = project.WebBackColor;
    form.WebBackground = project.WebBackground;

    const TDocPDFSettings &doc = project.DocSetting;
    form.WordFile = project.WordFile;
    form.WordFileTitle = project.WordFileTitle;
    form.WordFileTitleSame = project.WordFileTitleSame;
    form.Paper = WordSizeToPaperIndex(doc.PaperSize);
    form.Height = doc.Height;
    form.Width = doc.Width;
    form.Top = doc.Top;
    form.Bottom = doc.Bottom;
    form.Left = doc.Left;
    form.Right = doc.Right;
    form.Cover = doc.Cover;
    form.Header = doc.Header;
    form.Footer = doc.Footer;
    form.Toc = doc.Toc;
    form.ShowLevel = doc.ShowLevel;
    form.TOCCaption = doc.TOCCaption;
    form.TitleNumber = doc.TitleNumber;
    form.AddHint = doc.AddHint;
    form.HintFormat = doc.HintFormat;
    form.StartNewPage = doc.StartNewPage;
    form.Discard = doc.Discard;
    form.Addenda = doc.Addenda;
    form.PDFfile = project.PDFfile;
    form.Panes = doc.Panes;
    form.Magnification = doc.Magnification;
    form.PageLayout = doc.PageLayout;

    form.SingleHtmlOutputFolder = project.SingleHtmlOutputFolder;
    form.SingleHtmlTitle = project.SingleHtmlTitle;
    form.SingleHtmlSame = project.SingleHtmlSame;
    form.SingleHtmlFilename = project.SingleHtmlFilename;
    form.SingleHtmlHasToc = project.SingleHtmlHasToc;

    form.CHMProject.Assign(project.CHMSetting);
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level)
        form.HeadingFonts[level - 1] = doc.HeadingFont(level);
    ApplyTiedFields(form);
    return form;
}

void ApplyTiedFields(ProjectSettingsForm &form)
{
    if (form.HtmlHelpTitleSame)
        form.HtmlHelpTitle = form.Title;
    if (form.WebHelpTitleSame)
        form.WebHelpTitle = form.Title;
    if (form.WordFileTitleSame)
        form.WordFileTitle = form.Title;
    if (form.SingleHtmlSame)
        form.SingleHtmlTitle = form.Title;
    if (form.WebHelpTemplateSame)
        form.WebHelpTemplate = form.HtmlHelpTemplate;
    if (form.WebHelpDefaultSame)
        form.WebHelpDefault = form.DefaultTopic;
    if (form.Paper != CustomPaper) {
        form.Height = 0;
        form.Width = 0;
    }
}

void ApplyLanguageChoice(ProjectSettingsForm &form, int row)
{
    if (row < 0 || row >= Languages().GetCount())
        return;
    const int codePage = Languages().GetItem(row).CodePage;
    form.Language = row;
    const QString font = QStringLiteral(",8,") + CodePageToFontCharset(codePage);
    form.CHMProject.ContentsFont = font;
    form.CHMProject.IndexFont = font;
    const int entry = CharsetEntryIndex(form.PageCharsetEntries, CodePageToCharsetName(codePage));
    if (entry >= 0)
        form.PageCharset = entry;
}

std::optional<ProjectSettingsProblem> CheckProjectSettings(const ProjectSettingsForm &form,
                                                           const TOvp &project)
{
    const QString root = rootFolderOf(form, project);
    if (root.isEmpty())
        return ProjectSettingsProblem{GeneralPage, QStringLiteral("edtRootDir"),
                                      tr("Please specify folder name!")};
    if (!QFileInfo(root).isDir())
        return ProjectSettingsProblem{GeneralPage, QStringLiteral("edtRootDir"),
                                      tr("%1 doesn't exist!").arg(QDir::toNativeSeparators(root))};
    const QString rootDir = withTrailingSeparator(root);
    const QString custom = form.CustomTemplate.trimmed();
    if (!form.DefaultTemplate && custom.isEmpty())
        return ProjectSettingsProblem{GeneralPage, QStringLiteral("edtCustomTemplate"),
                                      tr("Please choose an HTML file as the template!")};
    if (!form.DefaultTemplate && !QFileInfo(ExpandProjectPath(rootDir, custom)).isFile())
        return ProjectSettingsProblem{GeneralPage, QStringLiteral("edtCustomTemplate"),
                                      tr("%1 doesn't exist!").arg(ExpandProjectPath(rootDir, custom))};
    const auto outside = [&](const QString &templateUrl) {
        const QString url = templateUrl.trimmed();
        return !url.isEmpty() && !insideFolder(ExpandProjectPath(rootDir, url), rootDir);
    };
    const auto outsideMessage = [&](const QString &templateUrl) {
        return tr("The template \"%1\" is outside the project folder \"%2\"! "
                  "Please choose a template of the project.")
            .arg(templateUrl.trimmed(), QDir::toNativeSeparators(root));
    };
    if (outside(form.HtmlHelpTemplate))
        return ProjectSettingsProblem{HtmlHelpPage, QStringLiteral("edtHtmlHelpTemplate"),
                                      outsideMessage(form.HtmlHelpTemplate)};
    if (form.Language < 0 || form.Language >= Languages().GetCount())
        return ProjectSettingsProblem{
            HtmlHelpPage, QStringLiteral("cbLanguage"),
            tr("The language \"%1\" has no code page! Please choose a language from the list.")
                .arg(project.Language)};
    if (!form.WebHelpTemplateSame && outside(form.WebHelpTemplate))
        return ProjectSettingsProblem{WebHelpPage, QStringLiteral("edtWebHelpTemplate"),
                                      outsideMessage(form.WebHelpTemplate)};
    return std::nullopt;
}

void StoreProjectSettings(const ProjectSettingsForm &shown, TOvp &project)
{
    ProjectSettingsForm form = shown;
    ApplyTiedFields(form);
    const QString title = form.Title.trimmed();
    const auto tiedTitle = [&](bool same, bool wasSame, const QString &field, const QString &stored) {
        return tiedValue(same, wasSame, field, form.Title, project.Title, stored);
    };
    project.HtmlHelpTitle = tiedTitle(form.HtmlHelpTitleSame, project.HtmlHelpTitleSame,
                                      form.HtmlHelpTitle.trimmed(), project.HtmlHelpTitle);
    project.WebHelpTitle = tiedTitle(form.WebHelpTitleSame, project.WebHelpTilteSame,
                                     form.WebHelpTitle.trimmed(), project.WebHelpTitle);
    project.WordFileTitle = tiedTitle(form.WordFileTitleSame, project.WordFileTitleSame,
                                      form.WordFileTitle, project.WordFileTitle);
    project.SingleHtmlTitle = tiedTitle(form.SingleHtmlSame, project.SingleHtmlSame,
                                        form.SingleHtmlTitle.trimmed(), project.SingleHtmlTitle);
    project.WebHelpTemplate = tiedValue(form.WebHelpTemplateSame, project.WebHelpTemplateSame,
                                        form.WebHelpTemplate.trimmed(), form.HtmlHelpTemplate,
                                        project.HtmlHelpTemplate, project.WebHelpTemplate);
    project.WebHelpDefault = tiedValue(form.WebHelpDefaultSame, project.WebHelpDefaultSame,
                                       form.WebHelpDefault.trimmed(), form.DefaultTopic,
                                       project.DefaultTopic, project.WebHelpDefault);
    project.HtmlHelpTitleSame = form.HtmlHelpTitleSame;
    project.WebHelpTilteSame = form.WebHelpTitleSame;
    project.WordFileTitleSame = form.WordFileTitleSame;
    project.SingleHtmlSame = form.SingleHtmlSame;
    project.WebHelpTemplateSame = form.WebHelpTemplateSame;
    project.WebHelpDefaultSame = form.WebHelpDefaultSame;

    project.Title = title;
    project.RootDir = withTrailingSeparator(rootFolderOf(form, project));
    project.HasChild = chosenOr(form.HasChild, TreePictureChoices, project.HasChild);
    project.NoChild = chosenOr(form.NoChild, TreePictureChoices, project.NoChild);
    project.Encoding = charsetAt(form.EncodingEntries, form.Encoding);
    project.DefaultTemplate = form.DefaultTemplate;
    project.CustomTemplate = form.CustomTemplate.trimmed();

    project.CompiledFile = form.CompiledFile.trimmed();
    project.HtmlHelpTemplate = form.HtmlHelpTemplate.trimmed();
    project.DefaultTopic = form.DefaultTopic.trimmed();
    project.Language = form.Language >= 0 && form.Language < Languages().GetCount()
                           ? Languages().GetItem(form.Language).Id
                           : QString();
    project.HtmlHelpOutputEncoding = charsetAt(form.PageCharsetEntries, form.PageCharset);

    project.WebHelpOutputFolder = form.WebHelpOutputFolder.trimmed();
    project.WebHelpLanguage = chosenOr(form.WebHelpLanguage, int(WebHelpLanguageCaptions().size()),
                                       project.WebHelpLanguage);
    project.ShowIndex = form.ShowIndex;
    project.StartFromRoot = form.StartFromRoot;
    project.DrawLines = form.DrawLines;
    project.AutoCollapse = form.AutoCollapse;
    project.RealColorIcon = form.RealColorIcon;
    project.NavWidth = form.NavWidth;
    project.WebFontColor = form.WebFontColor;
    project.WebBackColor = form.WebBackColor;
    project.WebBackground = chosenOr(form.WebBackground, int(WebBackgroundCaptions().size()),
                                     project.WebBackground);

    TDocPDFSettings &doc = project.DocSetting;
    project.WordFile = form.WordFile.trimmed();
    const int paper = chosenOr(form.Paper, int(PaperCaptions().size()), WordSizeToPaperIndex(doc.PaperSize));
    // A standard paper has no size of its own; an untouched one keeps the
    // stored numbers, which only the custom size reads.
    if (paper == CustomPaper || paper != WordSizeToPaperIndex(doc.PaperSize)) {
        doc.Height = form.Height;
        doc.Width = form.Width;
    }
    doc.PaperSize = PaperIndexToWordSize(paper);
    doc.Top = form.Top;
    doc.Bottom = form.Bottom;
    doc.Left = form.Left;
    doc.Right = form.Right;
    doc.Cover = form.Cover;
    doc.Header = form.Header;
    doc.Footer = form.Footer;
    doc.Toc = form.Toc;
    doc.ShowLevel = form.ShowLevel;
    doc.TOCCaption = form.TOCCaption;
    doc.TitleNumber = form.TitleNumber;
    doc.AddHint = form.AddHint;
    doc.HintFormat = form.HintFormat;
    doc.StartNewPage = chosenOr(form.StartNewPage, int(StartNewPageCaptions().size()), doc.StartNewPage);
    doc.Discard = form.Discard;
    doc.Addenda = form.Addenda;
    project.PDFfile = form.PDFfile.trimmed();
    doc.Panes = chosenOr(form.Panes, int(PanesCaptions().size()), doc.Panes);
    doc.Magnification = chosenOr(form.Magnification, int(MagnificationCaptions().size()), doc.Magnification);
    doc.PageLayout = chosenOr(form.PageLayout, int(PageLayoutCaptions().size()), doc.PageLayout);

    project.SingleHtmlOutputFolder = form.SingleHtmlOutputFolder.trimmed();
    project.SingleHtmlFilename = form.SingleHtmlFilename.trimmed();
    project.SingleHtmlHasToc = form.SingleHtmlHasToc;

    project.CHMSetting.Assign(form.CHMProject);
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level)
        doc.HeadingFont(level) = form.HeadingFonts[level - 1];
    project.ProjectChanged = true;
}

} // namespace Orivel
