/*
 * Walks a project from its topics through the links of their pages and records each problem as a
 * CheckFinding. CheckProject runs a one-use ProjectChecker: it lists the files, checks the topics
 * of two sections, follows links page by page from a queue, checks the templates and finally
 * reports pages left unreached. The steps share sets of reached pages and templates, so the last
 * one depends on the earlier ones having run. Paths are compared as strings, which works because
 * they are passed through QDir::cleanPath first. TopicForFinding later leads from a finding back
 * to its topic.
 */
#include "check/projectcheck.h"

#include "check/pagelinks.h"
#include "distill/tagclasses.h"
#include "distill/distilllinks.h"
#include "output/outputfolders.h"
#include "project/ovp.h"
#include "text/pathforms.h"
#include "text/textfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <deque>
#include <unordered_map>
#include <memory>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ProjectCheck)
};

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// Whether a link leads to a page (its target is then followed) rather than
// to a picture, style sheet or script.
bool isPageLink(const PageLink &link, const QString &path)
{
    // The tag decides first, so an a link to a picture counts as a page link and is reported as a
    // broken link when the file is missing. Other tags count only by the extension of the target.
    return link.tag.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0
        || link.tag.compare(QLatin1String("area"), Qt::CaseInsensitive) == 0
        || IsPageExtension(LinkExtension(path));
}

class ProjectChecker
{
public:
    explicit ProjectChecker(const TOvp &project)
        : m_project(project)
        , m_root(QDir::cleanPath(project.RootDir))
    {
        m_report.projectFile = project.ProjectFilename;
    }

    // The order matters. listFiles fills the tables that exists reads. Both topic sections come
    // before followPages, so that topic pages are queued under their topic's title before a link
    // can queue them without one. findOrphans needs the final m_reached and m_templates. The
    // report is moved out, so run works once per checker.
    CheckReport run()
    {
        listFiles();
        checkTopics(m_project.tnTableOfContents);
        checkTopics(m_project.tnUnvisiblePages);
        followPages();
        checkTemplates();
        findOrphans();
        return std::move(m_report);
    }

private:
    // A page's scan result, kept so that checking bookmarks and following links read the file
    // once. When read is false, error holds the reason and links is empty.
    struct Page
    {
        bool read = false;
        QString error;
        PageLinks links;
    };

    void add(FindingKind kind, FindingSeverity severity, const QString &topic, const QString &file, int line,
             const QString &target, const QString &message, const QString &fix = QString())
    {
        m_report.findings.append({kind, severity, topic, file, line, target, message, fix});
    }

    // Every file below the project folder, once: existence checks and the
    // letter-case hints are then lookups.
    void listFiles()
    {
        QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir::cleanPath(it.next());
            m_files.insert(path);
            // When two paths differ only by letter case, the one listed last replaces the other
            // here; m_files keeps both.
            m_filesByLowerPath.insert(path.toLower(), path);
        }
    }

    bool exists(const QString &path) const
    {
        // Files behind linked folders are not listed; the file system answers for them.
        return m_files.contains(path) || QFileInfo(path).isFile();
    }

    bool inside(const QString &path) const { return IsInsideFolder(path, m_root); }

    // The file that path names in another letter case, relative to folder;
    // empty when there is none.
    QString otherCase(const QString &path, const QString &folder) const
    {
        // A hint needs a listed path that is equal in lower case but not identical: for a missing
        // /p/Pic.PNG, a listed /p/pic.png gives pic.png relative to /p.
        const QString real = m_filesByLowerPath.value(path.toLower());
        return real.isEmpty() || real == path ? QString() : QDir(folder).relativeFilePath(real);
    }

    // Callers pass the folder the reference is resolved against, the referring file's folder for
    // links and the root for topics and templates, so the suggested name fits where the old one
    // stood.
    QString caseFix(const QString &path, const QString &folder) const
    {
        const QString real = otherCase(path, folder);
        return real.isEmpty() ? QString() : Texts::tr("the file is named %1").arg(quoted(real));
    }

    // Loads and scans a page on first use and answers from m_pages afterwards, failures included.
    // The reference stays valid while other pages are added; followPages relies on that, holding
    // one page's links while checkAnchor may load further pages.
    const Page &page(const QString &path)
    {
        auto found = m_pages.find(path);
        if (found != m_pages.end())
            return *found->second;
        auto page = std::make_unique<Page>();
        const TextFileContent read = ReadTextFile(path);
        if (read.ok()) {
            page->read = true;
            page->links = ScanPageLinks(read.text);
        } else {
            page->error = read.error;
        }
        return *m_pages.emplace(path, std::move(page)).first->second;
    }

    // A page to scan for links, once.
    void reach(const QString &path, const QString &topic)
    {
        if (m_reached.contains(path))
            return;
        // Marked when queued, not when scanned, so pages linking to each other cannot queue one
        // another again. The first topic given stays with the page.
        m_reached.insert(path);
        m_pending.push_back({path, topic});
    }

    void checkTopics(TopicNode *section)
    {
        if (!section)
            return;
        const QString projectFile = m_project.ProjectFilename;
        // A return inside this function ends only the current topic; the walk goes on to the next.
        TopicTreeModel::forEachDescendant(section, [&](TopicNode *node, int) {
            const TLeftTreeData &data = node->data;
            const QString topic = node->caption;
            if (data.Status == TLeftTreeData::OutsideLink) {
                add(FindingKind::WebAddress, FindingSeverity::Note, topic, projectFile, 0, data.Url.trimmed(),
                    Texts::tr("Topic %1 is the web address %2 (not checked).").arg(quoted(topic), data.Url.trimmed()));
                return;
            }
            if (data.Status != TLeftTreeData::LinkedPage)
                return;
            checkTopicPage(topic, data.Url.trimmed());
            if (data.Keywords.trimmed().isEmpty()) {
                add(FindingKind::NoKeywords, FindingSeverity::Note, topic, projectFile, 0, QString(),
                    Texts::tr("Topic %1 has no index keyword.").arg(quoted(topic)));
            }
            const QString number = data.ContextNumber.trimmed();
            if (!number.isEmpty()) {
                // The number is compared as trimmed text, so 7 and 07 differ. The first topic
                // keeps it: with A, B and C all on 10, B and C are each reported against A. The
                // table is shared by both sections, so a clash between them is found as well.
                const auto first = m_contextNumbers.constFind(number);
                if (first != m_contextNumbers.cend()) {
                    add(FindingKind::DuplicateContextNumber, FindingSeverity::Warning, topic, projectFile, 0, number,
                        Texts::tr("Topic %1 has the context number %2 of topic %3.").arg(quoted(topic), number, quoted(*first)));
                } else {
                    m_contextNumbers.insert(number, topic);
                }
            }
        });
    }

    // The first three tests each end the check when they fail: no file part, outside the project,
    // not existing. Only a page that passes them is queued by reach, so a missing page gives one
    // finding here and is not reported again as unreadable.
    void checkTopicPage(const QString &topic, const QString &url)
    {
        const QString projectFile = m_project.ProjectFilename;
        QString file;
        QString bookmark;
        SplitUrlBookmark(url, file, bookmark);
        if (file.isEmpty()) {
            add(FindingKind::MissingPage, FindingSeverity::Error, topic, projectFile, 0, url,
                Texts::tr("Topic %1 names no page file.").arg(quoted(topic)));
            return;
        }
        const QString path = QDir::cleanPath(m_root + u'/' + BackslashToSlash(file));
        if (!inside(path)) {
            add(FindingKind::OutsideProject, FindingSeverity::Warning, topic, projectFile, 0, url,
                Texts::tr("The page %1 of topic %2 lies outside the project folder; the builds leave it out.")
                    .arg(quoted(url), quoted(topic)));
            return;
        }
        if (!exists(path)) {
            add(FindingKind::MissingPage, FindingSeverity::Error, topic, projectFile, 0, url,
                Texts::tr("The page %1 of topic %2 does not exist.").arg(quoted(url), quoted(topic)),
                caseFix(path, m_root));
            return;
        }
        // Keyed by the path without its bookmark, so topics on a.htm#one and a.htm#two share a
        // page. The first topic stays recorded and is the one named in later notes.
        const auto shared = m_topicOfPage.constFind(path);
        if (shared != m_topicOfPage.cend()) {
            add(FindingKind::SharedPage, FindingSeverity::Note, topic, projectFile, 0, url,
                Texts::tr("Topic %1 shows the page %2 of topic %3.").arg(quoted(topic), quoted(file), quoted(*shared)));
        } else {
            m_topicOfPage.insert(path, topic);
        }
        if (!bookmark.isEmpty())
            checkAnchor(path, bookmark, topic, projectFile, 0, url);
        reach(path, topic);
    }

    void checkAnchor(const QString &path, const QString &anchor, const QString &topic, const QString &file,
                     int line, const QString &target)
    {
        const Page &target_ = page(path);
        // The comparison is case-sensitive. A page that could not be read gives no finding here,
        // as its anchors are unknown; followPages reports the read error when it takes the page
        // from the queue.
        if (target_.read && !target_.links.anchors.contains(anchor)) {
            add(FindingKind::MissingBookmark, FindingSeverity::Error, topic, file, line, target,
                Texts::tr("The bookmark %1 does not exist in %2.").arg(quoted(anchor), quoted(QDir(m_root).relativeFilePath(path))));
        }
    }

    void followPages()
    {
        // Breadth first: checkLinks may add pages to the queue while it runs, and the loop ends
        // because reach admits each path once.
        while (!m_pending.empty()) {
            // A copy, since pop_front destroys the entry it came from.
            const auto [path, topic] = m_pending.front();
            m_pending.pop_front();
            const Page &scanned = page(path);
            if (!scanned.read) {
                add(FindingKind::UnreadablePage, FindingSeverity::Error, topic, path, 0, QString(), scanned.error);
                continue;
            }
            checkLinks(path, topic, scanned.links, true);
        }
    }

    // The links of a page or template; with follow, the pages they lead to
    // are reached and scanned in turn.
    void checkLinks(const QString &path, const QString &topic, const PageLinks &links, bool follow)
    {
        const QString folder = QFileInfo(path).path();
        for (const PageLink &link : links.links) {
            const QString value = link.value;
            // A bare bookmark is looked up in the anchors passed in with the links, so no page is
            // loaded for it. A lone # gives no finding.
            if (value.startsWith(u'#')) {
                const QString anchor = QUrl::fromPercentEncoding(value.mid(1).toUtf8());
                if (!anchor.isEmpty() && !links.anchors.contains(anchor)) {
                    add(FindingKind::MissingBookmark, FindingSeverity::Error, topic, path, link.line, value,
                        Texts::tr("The bookmark %1 does not exist in this page.").arg(quoted(anchor)));
                }
                continue;
            }
            if (HasUrlScheme(value)) {
                if (IsWebAddress(value))
                    add(FindingKind::WebAddress, FindingSeverity::Note, topic, path, link.line, value,
                        Texts::tr("Web address %1 (not checked).").arg(value));
                continue;
            }
            QString file;
            QString bookmark;
            SplitLinkTarget(value, file, bookmark);
            if (file.isEmpty())
                continue;
            // Relative links are resolved against the folder of the file they stand in, not the
            // project root: ../img/a.png in /p/sub/x.htm means /p/img/a.png.
            const QString target = QDir::cleanPath(QDir::isAbsolutePath(file) ? file : folder + u'/' + file);
            if (!inside(target)) {
                add(FindingKind::OutsideProject, FindingSeverity::Warning, topic, path, link.line, value,
                    Texts::tr("%1 lies outside the project folder; the builds leave it out.").arg(quoted(value)));
                continue;
            }
            const bool toPage = isPageLink(link, target);
            if (!exists(target)) {
                add(toPage ? FindingKind::BrokenLink : FindingKind::MissingResource, FindingSeverity::Error, topic,
                    path, link.line, value,
                    toPage ? Texts::tr("The link to %1 leads to no file.").arg(quoted(value))
                           : Texts::tr("The file %1 does not exist.").arg(quoted(value)),
                    caseFix(target, folder));
                continue;
            }
            // Style sheets are scanned in turn whatever follow says, so those of templates are
            // covered too.
            if (LinkExtension(target).compare(QLatin1String(".css"), Qt::CaseInsensitive) == 0) {
                checkStyleSheet(target, topic);
                continue;
            }
            // A link to an existing file that is not a page, such as a picture, is finished here:
            // it is neither read for anchors nor queued.
            if (!toPage || !IsPageExtension(LinkExtension(target)))
                continue;
            if (!bookmark.isEmpty())
                checkAnchor(target, bookmark, topic, path, link.line, value);
            // Pages found only through links carry no topic title; a topic's own page was queued
            // with its title before.
            if (follow)
                reach(target, QString());
        }
    }

    // A style sheet's pictures and imported sheets, once.
    void checkStyleSheet(const QString &path, const QString &topic)
    {
        if (m_styleSheets.contains(path))
            return;
        // Entered before the scan, since checkLinks comes back here for imported sheets; two
        // sheets importing each other would otherwise recurse without end.
        m_styleSheets.insert(path);
        const TextFileContent read = ReadTextFile(path);
        if (!read.ok()) {
            add(FindingKind::UnreadablePage, FindingSeverity::Error, topic, path, 0, QString(), read.error);
            return;
        }
        PageLinks links;
        links.links = ScanStyleUrls(read.text, false);
        checkLinks(path, topic, links, false);
    }

    // The templates the builds use and those kept in the tree.
    void checkTemplates()
    {
        // Collected without duplicates, so a template both chosen for a build and kept in the tree
        // is checked once. The comparison is on the trimmed text as written.
        QStringList templates;
        const auto addTemplate = [&templates](const QString &url) {
            if (!url.trimmed().isEmpty() && !templates.contains(url.trimmed()))
                templates.append(url.trimmed());
        };
        addTemplate(m_project.HtmlHelpTemplate);
        if (!m_project.WebHelpTemplateSame)
            addTemplate(m_project.WebHelpTemplate);
        if (m_project.tnTemplates) {
            TopicTreeModel::forEachDescendant(m_project.tnTemplates, [&](TopicNode *node, int) {
                if (node->data.Status == TLeftTreeData::LinkedPage)
                    addTemplate(node->data.Url);
            });
        }
        for (const QString &url : std::as_const(templates)) {
            const QString path = QDir::cleanPath(m_root + u'/' + BackslashToSlash(url));
            // findOrphans reads this set, so a template is not reported as an unreached page.
            m_templates.insert(path);
            if (!exists(path)) {
                add(FindingKind::MissingTemplate, FindingSeverity::Error, QString(), m_project.ProjectFilename, 0, url,
                    Texts::tr("The page template %1 does not exist.").arg(quoted(url)), caseFix(path, m_root));
                continue;
            }
            const TextFileContent read = ReadTextFile(path);
            if (!read.ok()) {
                add(FindingKind::UnreadablePage, FindingSeverity::Error, QString(), path, 0, QString(), read.error);
                continue;
            }
            if (!read.text.contains(QLatin1String("($content$)"), Qt::CaseInsensitive)) {
                add(FindingKind::TemplateTag, FindingSeverity::Error, QString(), path, 0, QStringLiteral("($content$)"),
                    Texts::tr("The page template has no ($content$) tag, so the topics' pages cannot be placed in it."));
            }
            checkLinks(path, QString(), ScanPageLinks(read.text), false);
        }
    }

    // Pages in the folder that nothing reaches, outside the templates and the
    // output folders that lie in the project folder.
    void findOrphans()
    {
        // Without this list, pages that a build has written into the project folder would be
        // reported as unreached.
        QStringList outputFolders;
        for (const QString &folder : {m_project.WebHelpOutputFolder, m_project.SingleHtmlOutputFolder, m_project.HHPFolder}) {
            if (!folder.trimmed().isEmpty())
                outputFolders.append(QDir::cleanPath(ExpandProjectPath(m_project.RootDir, folder.trimmed())));
        }
        QStringList orphans;
        for (const QString &path : std::as_const(m_files)) {
            if (!IsHtmlPageFile(path) || m_reached.contains(path) || m_templates.contains(path))
                continue;
            bool inOutput = false;
            for (const QString &folder : std::as_const(outputFolders))
                inOutput = inOutput || IsInsideFolder(path, folder);
            if (!inOutput)
                orphans.append(path);
        }
        // A QSet has no fixed order, so sorting keeps the report the same from run to run.
        orphans.sort();
        for (const QString &path : std::as_const(orphans)) {
            add(FindingKind::OrphanPage, FindingSeverity::Warning, QString(), path, 0, QString(),
                Texts::tr("No topic and no link leads to this page."));
        }
    }

    // Borrowed, so the project must outlive the checker.
    const TOvp &m_project;
    const QString m_root;
    CheckReport m_report;
    QSet<QString> m_files;
    QHash<QString, QString> m_filesByLowerPath;
    std::unordered_map<QString, std::unique_ptr<Page>> m_pages;
    QSet<QString> m_reached;
    std::deque<std::pair<QString, QString>> m_pending; // page, topic
    QHash<QString, QString> m_topicOfPage;
    QHash<QString, QString> m_contextNumbers; // number -> first topic
    QSet<QString> m_templates;
    QSet<QString> m_styleSheets;
};

} // namespace

int CheckReport::count(FindingSeverity severity) const
{
    int n = 0;
    for (const CheckFinding &finding : findings)
        n += finding.severity == severity ? 1 : 0;
    return n;
}

CheckReport CheckProject(const TOvp &project)
{
    return ProjectChecker(project).run();
}

// Pages are matched by building the path as checkTopicPage does and comparing strings. Titles need
// not be unique, so for a finding in the project file the first topic of that title wins. Entries
// that are not linked pages are passed over.
TopicNode *TopicForFinding(const TOvp &project, const CheckFinding &finding)
{
    const bool inProjectFile = finding.file == project.ProjectFilename;
    // Findings about a missing template carry no topic title and so lead nowhere.
    if (inProjectFile && finding.topic.isEmpty())
        return nullptr;
    const QString root = QDir::cleanPath(project.RootDir);
    TopicNode *found = nullptr;
    for (TopicNode *section : {project.tnTableOfContents, project.tnUnvisiblePages, project.tnTemplates}) {
        if (!section || found)
            continue;
        TopicTreeModel::forEachDescendant(section, [&](TopicNode *node, int) {
            // Returning does not stop the walk, so found guards against a later match replacing
            // the first.
            if (found || node->data.Status != TLeftTreeData::LinkedPage)
                return;
            if (inProjectFile) {
                if (node->caption == finding.topic)
                    found = node;
                return;
            }
            QString file;
            QString bookmark;
            SplitUrlBookmark(node->data.Url.trimmed(), file, bookmark);
            if (!file.isEmpty() && QDir::cleanPath(root + u'/' + BackslashToSlash(file)) == finding.file)
                found = node;
        });
    }
    return found;
}

// These strings go into the JSON report, so renaming one breaks programs that match on it. Some
// differ from the enum: OrphanPage is unreached-page and MissingResource is missing-file. With no
// default label, a compiler can warn when a new kind has no name here.
QString FindingKindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::MissingPage: return QStringLiteral("missing-page");
    case FindingKind::UnreadablePage: return QStringLiteral("unreadable-page");
    case FindingKind::BrokenLink: return QStringLiteral("broken-link");
    case FindingKind::MissingBookmark: return QStringLiteral("missing-bookmark");
    case FindingKind::MissingResource: return QStringLiteral("missing-file");
    case FindingKind::OutsideProject: return QStringLiteral("outside-project");
    case FindingKind::OrphanPage: return QStringLiteral("unreached-page");
    case FindingKind::NoKeywords: return QStringLiteral("no-keywords");
    case FindingKind::SharedPage: return QStringLiteral("shared-page");
    case FindingKind::DuplicateContextNumber: return QStringLiteral("duplicate-context-number");
    case FindingKind::MissingTemplate: return QStringLiteral("missing-template");
    case FindingKind::TemplateTag: return QStringLiteral("template-tag");
    case FindingKind::WebAddress: return QStringLiteral("web-address");
    case FindingKind::Spelling: return QStringLiteral("spelling");
    }
    return QString();
}

QString FindingSeverityName(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Error: return QStringLiteral("error");
    case FindingSeverity::Warning: return QStringLiteral("warning");
    case FindingSeverity::Note: return QStringLiteral("note");
    }
    return QString();
}

} // namespace Orivel
