#include "output/chmbuild.h"

#include "output/chmprojectwriter.h"
#include "output/contents.h"
#include "output/outputfolders.h"
#include "output/pagetemplate.h"
#include "project/ovp.h"
#include "text/fileoperations.h"
#include "text/htmlcharset.h"
#include "text/htmlrefer.h"
#include "text/htmltags.h"
#include "text/pathforms.h"
#include "text/specialfolders.h"
#include "text/textfiles.h"
#include "text/unencodable.h"
#include "text/wordhtmlcleaner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <memory>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ChmBuild)
};

// Files whose references are followed too.
bool refersToOtherFiles(const QString &fileName)
{
    static const QStringList suffixes{
        QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("xml"),
        QStringLiteral("js"),   QStringLiteral("css"), QStringLiteral("shtml"),
        QStringLiteral("shtm"), QStringLiteral("sht")};
    return suffixes.contains(QFileInfo(fileName).suffix().toLower());
}

} // namespace

void TContents::PrepareCopyFile()
{
    FileListForCopy.clear();
    FileExtensions().Clear();
    CollectFileExtensions(ovp->RootDir);
    // The files are gathered in a set and sorted once: kept sorted while
    // they come, every insertion moved the files after it, which cost time
    // in the square of the files on large projects.
    m_gathered = std::make_unique<QSet<QString>>();
    for (const TContentsItems *list : {&ContentsItems, &NonContentsItems}) {
        for (const auto &item : *list) {
            if (item->Accessible && item->Status == TLeftTreeData::LinkedPage)
                GetAllRefers(ovp->RootDir + item->Url);
        }
    }
    m_gathered.reset();
    std::sort(FileListForCopy.begin(), FileListForCopy.end());
}

void TContents::PrepareCopyFileForCHM()
{
    const QString templateUrl = ovp->HtmlHelpTemplate.trimmed();
    if (!templateUrl.isEmpty()) {
        const QString templateFile = ovp->RootDir + templateUrl;
        GetAllRefers(templateFile);
        // The template's pictures and styles stay; the template page is no topic.
        FileListForCopy.removeAll(ResolvePathKeepUnc(templateFile));
        FileListForCopy.removeAll(templateFile);
    }
    const QString defaultTopic = ovp->DefaultTopic.trimmed();
    if (!defaultTopic.isEmpty())
        GetAllRefers(ovp->RootDir + defaultTopic);
}

// Follows references through pages, style sheets and scripts with a work
// list rather than recursion, so that long chains of pages cannot exhaust
// the stack; each file is looked at once.
void TContents::GetAllRefers(const QString &fileName)
{
    std::deque<QString> pending{fileName};
    while (!pending.empty()) {
        const QString current = pending.front();
        pending.pop_front();
        QStringList referred;
        THTMLRefer().GetFiles(current, referred);
        for (const QString &file : std::as_const(referred)) {
            if (AddFileForCopy(file) && refersToOtherFiles(file) && file != current)
                pending.push_back(file);
        }
    }
}

namespace {

// Writes the pages of a CHM build into the working folder: every gathered
// file copied (pages cleaned and given the output charset), then the topic
// pages merged into the template.
class ChmPageWriter
{
public:
    ChmPageWriter(TContents &contents, const QString &workingFolder)
        : m_contents(contents), m_project(*contents.ovp), m_w(WithTrailingSlash(workingFolder)),
          m_root(WithTrailingSlash(m_project.RootDir))
    {
    }

    void run()
    {
        QDir().mkpath(m_w);
        prepareTemplate();
        copyFiles();
        if (m_template.isActive())
            mergeTopics();
    }

private:
    void prepareTemplate()
    {
        const QString templateUrl = m_project.HtmlHelpTemplate.trimmed();
        if (templateUrl.isEmpty())
            return;
        m_template.prepare(m_root + templateUrl, m_root, m_w, m_contents.FileListForCopy);
    }

    // The working-folder path of a project file, or empty (with a line) for
    // a file outside the project folder or a name that would leave W.
    QString targetOf(const QString &relative)
    {
        const QString target = m_w + relative;
        if (!IsInsideFolder(target, m_w)) {
            m_contents.Info(Texts::tr("Skipped %1: it is outside the project folder.")
                                .arg(QDir::toNativeSeparators(relative)));
            return QString();
        }
        return target;
    }

    // Pages that the merge writes anyway are not written twice.
    QSet<QString> pagesMergedLater() const
    {
        QSet<QString> merged;
        if (!m_template.isActive())
            return merged;
        for (const auto &item : m_contents.ContentsItems) {
            if (item->Accessible && !item->ApplyTemp)
                merged.insert(QDir::cleanPath(m_root + item->Url));
        }
        return merged;
    }

    void copyFiles()
    {
        const QSet<QString> mergedLater = pagesMergedLater();
        for (const QString &file : std::as_const(m_contents.FileListForCopy)) {
            if (!file.startsWith(m_root)) {
                m_contents.Info(Texts::tr("Skipped %1: it is outside the project folder.")
                                    .arg(QDir::toNativeSeparators(file)));
                continue;
            }
            const QString target = targetOf(file.mid(m_root.size()));
            if (target.isEmpty())
                continue;
            m_copied.insert(QDir::cleanPath(target));
            if (IsHtmlPageFile(file) && mergedLater.contains(QDir::cleanPath(file)))
                continue;
            m_folders.make(QFileInfo(target).absolutePath());
            if (!IsHtmlPageFile(file)) {
                CopyFileReplacing(file, target);
                continue;
            }
            QString page = CleanWordHtml(LoadTextFile(file));
            if (!m_project.HtmlHelpOutputEncoding.isEmpty())
                page = SetHtmlCharset(page, m_project.HtmlHelpOutputEncoding);
            SavePageFile(CollapseTagWhitespace(page, QStringLiteral("img")), target,
                         WriteMode::Scratch);
        }
    }

    void mergeTopics()
    {
        for (const auto &item : m_contents.ContentsItems) {
            if (item->Accessible && !item->ApplyTemp)
                merge(item->Url, item->Title, m_contents.PageTexts(*item).All, item->LastPage, item->NextPage,
                      item->Navigation);
        }
        TopicTreeModel::forEachDescendant(m_project.tnUnvisiblePages, [this](TopicNode *node, int) {
            const TLeftTreeData &data = node->data;
            if (data.Status != TLeftTreeData::LinkedPage || data.ApplyTemp
                || !m_copied.contains(QDir::cleanPath(m_w + data.Url)))
                return;
            merge(data.Url, node->caption, LoadTextFile(m_root + data.Url), QString(), QString(),
                  QString());
        });
    }

    void merge(const QString &url, const QString &title, const QString &page,
               const QString &previous, const QString &next, const QString &navigation)
    {
        const QString target = targetOf(url);
        if (target.isEmpty())
            return;
        TMakePagesPara para;
        para.Title = title;
        para.Page = page;
        para.Previous = previous;
        para.Next = next;
        para.Nav = navigation;
        QString merged = m_template.merge(target, para);
        if (!m_project.HtmlHelpOutputEncoding.isEmpty())
            merged = SetHtmlCharset(merged, m_project.HtmlHelpOutputEncoding);
        m_folders.make(QFileInfo(target).absolutePath());
        SavePageFile(merged, target, WriteMode::Scratch);
    }

    TContents &m_contents;
    const TOvp &m_project;
    const QString m_w;
    const QString m_root;
    TemplateMerger m_template;
    FolderMaker m_folders;
    QSet<QString> m_copied; // working-folder paths of the gathered files
};

} // namespace

void TContents::OutputPages(const QString &workingFolder)
{
    ChmPageWriter(*this, workingFolder).run();
}

QString KeptProjectFolder(const TOvp &project, QString *reason)
{
    const QString folder = WithTrailingSlash(ExpandProjectPath(project.RootDir, project.HHPFolder.trimmed()));
    const QString home = QDir::homePath();
    if (project.HHPFolder.trimmed().isEmpty()) {
        *reason = Texts::tr("Please specify folder name!");
        return QString();
    }
    if (IsSameOrAncestorFolder(folder, project.RootDir) || QDir::cleanPath(folder) == QDir::cleanPath(home)) {
        *reason = Texts::tr("The HTML Help project folder %1 holds the project or your home folder; it "
                     "would be emptied. Choose another folder.")
                      .arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    return folder;
}

namespace {

// The folder a build writes its HTML Help project into: the kept project
// folder, emptied first, or a new private temporary folder that goes away
// with `temporary`. Empty, with the reason, when there is none.
QString makeWorkingFolder(const TOvp &project, std::unique_ptr<QTemporaryDir> &temporary,
                          QString *reason)
{
    QString folder;
    if (project.DeleteProject) {
        folder = KeptProjectFolder(project, reason);
        if (folder.isEmpty())
            return QString();
        DeleteFolderTree(folder);
    } else {
        temporary = std::make_unique<QTemporaryDir>(GetBuildTempFolder()
                                                    + QStringLiteral("$$orivel$$-XXXXXX"));
        if (!temporary->isValid()) {
            *reason = Texts::tr("Cannot create a working folder: %1").arg(temporary->errorString());
            return QString();
        }
        folder = WithTrailingSlash(temporary->path());
    }
    if (!QDir().mkpath(folder)) {
        *reason = Texts::tr("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    return folder;
}

// The CHM settings of one build: title, target, default topic, sitemaps,
// context ids.
void fillChmSettings(TCHMProject &chm, const TContents &contents, const TOvp &project)
{
    chm.Title = project.HtmlHelpTitleSame ? project.Title : project.HtmlHelpTitle;
    chm.CHM = ExpandProjectPath(project.RootDir, project.CompiledFile);
    QDir().mkpath(QFileInfo(chm.CHM).absolutePath());
    chm.DefaultTopic = project.DefaultTopic.isEmpty() ? contents.DefaultPage : project.DefaultTopic;
    chm.DefaultTopic.replace(u'\\', u'/');
    chm.TOC = contents.MakeHHCList();
    chm.IndexList = contents.MakeHHKList();
    chm.Language = project.Language;
    chm.CodePage = contents.HtmlHelpCodepage;
    chm.Font.clear();
    chm.AutoSearch = true;
    contents.MakeContextSensitive(chm.Alias, chm.Map);
}

// Titles and keywords go into the help in its code page; a character that
// code page lacks would show as "?". One line names the topics concerned.
void reportUnencodableTexts(const TContents &contents, int codePage)
{
    QStringList topics;
    for (const auto &item : contents.ContentsItems) {
        const QString texts = item->Title + item->Keywords;
        if (EscapeUnencodable(texts, codePage) != texts)
            topics.append(item->Title);
    }
    if (!topics.isEmpty())
        contents.Info(Texts::tr("The help's code page cannot hold some characters of the title or keywords "
                                "of these topics; they show as \"?\" in the contents, index and search: %1")
                          .arg(topics.join(QLatin1String(", "))));
}

} // namespace

bool BuildChm(TContents &contents, TOvp &project, QString *failure)
{
    contents.Info(QString());
    contents.Info(Texts::tr("正在创建 HTML 帮助文件..."));
    const auto fail = [&](const QString &reason) {
        contents.Info(reason);
        if (failure)
            *failure = reason;
        return false;
    };

    const QString templateUrl = project.HtmlHelpTemplate.trimmed();
    if (!templateUrl.isEmpty() && !QFileInfo::exists(project.RootDir + templateUrl)) {
        return fail(Texts::tr("The template \"%1\" is not exsiting!")
                        .arg(QDir::toNativeSeparators(project.RootDir + project.HtmlHelpTemplate)));
    }

    contents.Info(Texts::tr("正在准备文件..."));
    contents.PrepareCopyFile();
    contents.PrepareCopyFileForCHM();

    std::unique_ptr<QTemporaryDir> temporary;
    QString reason;
    const QString workingFolder = makeWorkingFolder(project, temporary, &reason);
    if (workingFolder.isEmpty())
        return fail(reason);

    TCHMProject &chm = project.CHMSetting;
    chm.Folder = workingFolder;
    chm.SourceFolder.clear();
    contents.OutputPages(workingFolder);
    fillChmSettings(chm, contents, project);
    reportUnencodableTexts(contents, chm.CodePage);

    // The compiler repeats itself; a line equal to the last one shown, or
    // blank, is not shown again. The callbacks live only for this build.
    auto lastLine = std::make_shared<QString>();
    const auto showCompilerLine = [&contents, lastLine](const QString &line) {
        if (line.trimmed().isEmpty() || line == *lastLine)
            return;
        *lastLine = line;
        contents.Info(line);
    };
    chm.pLOGSTRING = showCompilerLine;
    chm.pPROGRESS = showCompilerLine;
    const FileResult output = OutputChmProject(chm, true, project.ViewCompiledFile, !project.DeleteProject);
    chm.pLOGSTRING = nullptr;
    chm.pPROGRESS = nullptr;
    if (!output.ok())
        return fail(output.error());
    return true;
}

} // namespace Orivel
