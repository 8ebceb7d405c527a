#include "output/webhelp/webpages.h"

#include "output/contents.h"
#include "output/outputfolders.h"
#include "output/pagetemplate.h"
#include "output/webhelp/webescape.h"
#include "output/webhelp/webtree.h"
#include "project/ovp.h"
#include "text/fileoperations.h"
#include "text/htmlcharset.h"
#include "text/htmlentities.h"
#include "text/htmlparts.h"
#include "text/htmltags.h"
#include "text/pathforms.h"
#include "text/textfiles.h"
#include "text/wordhtmlcleaner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <set>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::WebHelp)
};

const QString utf8 = QStringLiteral("UTF-8");

QString defaultPageInUse(const TOvp &project)
{
    return (project.WebHelpDefaultSame ? project.DefaultTopic : project.WebHelpDefault).trimmed();
}

// A page of the copy list as every Web Help page starts: cleaned, UTF-8,
// marked as a local page.
QString webPage(const QString &source)
{
    return AddSavedFromUrl(SetHtmlCharset(CleanWordHtml(source), utf8));
}

// Pages are UTF-8 with a byte-order mark, also those that have no head to
// declare their charset in.
void savePage(const TContents &contents, const QString &page, const QString &target)
{
    if (!GetHtmlCharset(page).isEmpty()) {
        SavePageFile(page, target, WriteMode::Scratch);
        return;
    }
    const FileResult result = SaveTextFile(page, target, EncodingUtf8Bom, WriteMode::Scratch);
    if (!result.ok())
        contents.Info(result.error());
}

// Writes the pages of a Web Help build under TOPICS.
class WebPageWriter
{
public:
    WebPageWriter(TContents &contents, const QString &outputFolder)
        : m_contents(contents), m_project(*contents.ovp), m_topics(WithTrailingSlash(outputFolder) + QLatin1String("topics/")),
          m_root(WithTrailingSlash(m_project.RootDir))
    {
    }

    void run()
    {
        QDir().mkpath(m_topics);
        prepareTemplate();
        collectTopicPages();
        copyFiles();
        if (!m_template.isActive())
            writeUnsavedPages();
        else
            mergeTopics();
    }

private:
    void prepareTemplate()
    {
        const QString templateUrl = WebHelpTemplateInUse(m_contents);
        if (templateUrl.isEmpty())
            return;
        m_template.prepare(m_root + templateUrl, m_root, m_topics, m_contents.FileListForCopy);
    }

    // The topic pages of the contents by source file; a page listed twice
    // ends up as its last item writes it.
    void collectTopicPages()
    {
        const auto &items = m_contents.ContentsItems;
        for (std::size_t n = 0; n < items.size(); ++n) {
            const TContentsItem &item = *items[n];
            if (!item.Accessible || item.Status != 0)
                continue;
            m_topicPages.insert(QDir::cleanPath(m_root + item.Url), int(n));
        }
    }

    QString targetOf(const QString &relative)
    {
        const QString target = m_topics + relative;
        if (!IsInsideFolder(target, m_topics)) {
            m_contents.Info(Texts::tr("Skipped %1: it is outside the project folder.")
                                .arg(QDir::toNativeSeparators(relative)));
            return QString();
        }
        return target;
    }

    void copyFiles()
    {
        const qsizetype total = m_contents.FileListForCopy.size();
        qsizetype done = 0;
        for (const QString &file : std::as_const(m_contents.FileListForCopy)) {
            m_contents.ItemInfo(QDir::toNativeSeparators(file), ++done, total);
            if (!file.startsWith(m_root)) {
                m_contents.Info(Texts::tr("Skipped %1: it is outside the project folder.")
                                    .arg(QDir::toNativeSeparators(file)));
                continue;
            }
            const QString target = targetOf(file.mid(m_root.size()));
            if (target.isEmpty())
                continue;
            m_copied.insert(QDir::cleanPath(target));
            const auto topic = m_topicPages.constFind(QDir::cleanPath(file));
            // Pages the merge writes anyway are not written twice.
            if (topic != m_topicPages.cend() && m_template.isActive() && !m_contents.ContentsItems[*topic]->ApplyTemp)
                continue;
            m_folders.make(QFileInfo(target).absolutePath());
            if (!IsHtmlPageFile(file)) {
                CopyFileReplacing(file, target);
                continue;
            }
            QString page = webPage(LoadTextFile(file));
            if (topic == m_topicPages.cend())
                page = withScript(page, SynScript(file.mid(m_root.size()), -1));
            else if (m_template.isActive()) // a topic kept out of the template keeps its own title
                page = withScript(page, SynScript(m_contents.ContentsItems[*topic]->Url, *topic));
            else
                page = topicPage(page, *topic);
            savePage(m_contents, page, target);
        }
    }

    // A topic page without template: its title and the tree script. A page
    // without a body start tag stays as copied, without the script.
    QString topicPage(const QString &page, int n) const
    {
        const TContentsItem &item = *m_contents.ContentsItems[n];
        const QString result = InsertAfterBodyTag(ReplaceHtmlTitle(page, item.Title), SynScript(item.Url, n));
        return result.isEmpty() ? page : result;
    }

    static QString withScript(const QString &page, const QString &script)
    {
        const QString result = InsertAfterBodyTag(page, script);
        return result.isEmpty() ? page : result;
    }

    // New pages that were never saved have no file: they are written from
    // their text, as the tree links to them.
    void writeUnsavedPages()
    {
        const auto &items = m_contents.ContentsItems;
        for (std::size_t n = 0; n < items.size(); ++n) {
            const TContentsItem &item = *items[n];
            if (item.Status != 1 || !item.Accessible)
                continue;
            const QString target = targetOf(item.Url);
            if (target.isEmpty())
                continue;
            savePage(m_contents, topicPage(webPage(m_contents.PageTexts(item).All), int(n)), target);
        }
    }

    void mergeTopics()
    {
        const auto &items = m_contents.ContentsItems;
        for (std::size_t n = 0; n < items.size(); ++n) {
            const TContentsItem &item = *items[n];
            if (item.Accessible && !item.ApplyTemp)
                merge(item.Url, item.Title, AddSavedFromUrl(m_contents.PageTexts(item).All), item.LastPage, item.NextPage,
                      item.Navigation, SynScript(item.Url, int(n)));
        }
        TopicTreeModel::forEachDescendant(m_project.tnUnvisiblePages, [this](TopicNode *node, int) {
            const TLeftTreeData &data = node->data;
            if (data.Status != TLeftTreeData::LinkedPage || data.ApplyTemp
                || !m_copied.contains(QDir::cleanPath(m_topics + data.Url)))
                return;
            merge(data.Url, node->caption, AddSavedFromUrl(LoadTextFile(m_root + data.Url)), QString(),
                  QString(), QString(), SynScript(data.Url, -1));
        });
    }

    void merge(const QString &url, const QString &title, const QString &page, const QString &previous,
               const QString &next, const QString &navigation, const QString &beforeBody)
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
        para.BeforeBody = beforeBody;
        const QString merged = m_template.merge(target, para);
        m_folders.make(QFileInfo(target).absolutePath());
        savePage(m_contents, SetHtmlCharset(merged, utf8), target);
    }

    TContents &m_contents;
    const TOvp &m_project;
    const QString m_topics;
    const QString m_root;
    TemplateMerger m_template;
    QHash<QString, int> m_topicPages; // source file -> contents item
    FolderMaker m_folders;
    QSet<QString> m_copied; // output paths of the files of the copy list
};

} // namespace

QString WebHelpTemplateInUse(const TContents &contents)
{
    const TOvp &project = *contents.ovp;
    return (project.WebHelpTemplateSame ? project.HtmlHelpTemplate : project.WebHelpTemplate).trimmed();
}

void PrepareCopyFileForWebHelp(TContents &contents)
{
    const QString root = contents.ovp->RootDir;
    const QString templateUrl = WebHelpTemplateInUse(contents);
    if (!templateUrl.isEmpty()) {
        const QString templateFile = root + templateUrl;
        contents.GetAllRefers(templateFile);
        // Its pictures and styles stay; the template page is no topic.
        contents.FileListForCopy.removeAll(ResolvePathKeepUnc(templateFile));
        contents.FileListForCopy.removeAll(templateFile);
    }
    const QString defaultPage = defaultPageInUse(*contents.ovp);
    if (!defaultPage.isEmpty())
        contents.GetAllRefers(root + defaultPage);
}

void OutputPagesWebHelp(TContents &contents, const QString &outputFolder)
{
    WebPageWriter(contents, outputFolder).run();
}

QString SynScript(const QString &Url, int Index)
{
    QString url = Url;
    url.replace(u'\\', u'/');
    // One "../" for "topics/" and one per folder of the page. The frame set
    // decodes the "?page=" argument, so the path is percent-encoded.
    const QString page = QDir::cleanPath(QStringLiteral("topics/") + url);
    const QString up = QStringLiteral("../").repeated(page.count(u'/'));
    const QString index = up + QLatin1String("index.htm");
    const QString address = QString::fromLatin1(QUrl::toPercentEncoding(url, "/"));
    const QString number = QString::number(Index);
    const bool inContents = Index >= 0;
    const QString crlf = QStringLiteral("\r\n");
    QStringList lines{QStringLiteral("<script language=\"JavaScript\" type=\"text/JavaScript\">")};
    // Pages opened from disk may not reach into each other's frames; the
    // frame set passes a message on to the tree instead, and the responsive
    // page keeps the page's address in the address bar.
    const QString report = QStringLiteral("try{parent.postMessage({orivel:\"select\",n:") + number
                           + QStringLiteral(",page:\"") + EscapeJsInScript(address) + QStringLiteral("\"},\"*\");}catch(e){}");
    if (inContents) {
        lines << QStringLiteral("function syn(){") << report << QStringLiteral("try{")
              << QStringLiteral("if(parent.nav.tree){") << QStringLiteral(" if(parent.nav.tree.loaded){")
              << QStringLiteral("  parent.nav.tree.selectNode(") + number + QStringLiteral(");")
              << QStringLiteral(" }else{") << QStringLiteral("  setTimeout(\"syn()\",500);") << QStringLiteral("}")
              << QStringLiteral("  }else{") << QStringLiteral("  setTimeout(\"syn()\",500);")
              << QStringLiteral("  }}catch(e){}}");
    }
    // The site asks a page it cannot reach (opened from disk) to print itself.
    lines << QStringLiteral("if(window.addEventListener)window.addEventListener(\"message\",function(e){"
                            "if(e.source===parent&&e.data&&e.data.orivel===\"print\")window.print();},false);");
    if (inContents) {
        lines << QStringLiteral("if(parent!=self){") << QStringLiteral("  setTimeout(\"syn()\",100);")
              << QStringLiteral("}else{")
              << QStringLiteral("  parent.location.href = \"") + EscapeJsInScript(index + QLatin1String("?page=") + address)
                     + QStringLiteral("\";")
              << QStringLiteral("}") << QStringLiteral("originalOnload = window.onload;")
              << QStringLiteral("if(originalOnload==null){")
              << QStringLiteral("window.onload = function(){try{parent.contentLoaded = true;}catch(e){}};")
              << QStringLiteral("}else{")
              << QStringLiteral("window.onload = function(){originalOnload();try{parent.contentLoaded = true;}catch(e){}};")
              << QStringLiteral("}");
    } else {
        // A page outside the contents only tells the site where it is: opened
        // on its own (a window of its own, say) it stays as it is.
        lines << QStringLiteral("if(parent!=self){") + report + QStringLiteral("}");
    }
    lines << QStringLiteral("</script> ")
          // Phones read the page at a legible size and without sideways
          // scrolling; the reader's dark mode darkens a light page.
          << QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + EncodeHtmlEntities(up)
                 + QStringLiteral("webhelptopic.css\">")
          << QStringLiteral("<script type=\"text/javascript\" src=\"") + EncodeHtmlEntities(up)
                 + QStringLiteral("webhelptopic.js\"></script>");
    return lines.join(crlf) + crlf;
}

QString AddSavedFromUrl(const QString &Html)
{
    const QString mark = QStringLiteral("<!-- saved from url=(0014)about:internet -->");
    const QString doctype = ExtractFirstTag(Html, QStringLiteral("!DOCTYPE"));
    if (doctype.isEmpty())
        return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n") + mark
               + QStringLiteral("\r\n") + Html;
    QString page = Html;
    return page.replace(doctype, doctype + QStringLiteral("\r\n") + mark);
}

void CopyIconForWebHelp(const TContents &contents, const QString &outputFolder)
{
    const QString source = contents.CDir + QLatin1String("webhelp/");
    const QString icons = WithTrailingSlash(outputFolder) + QLatin1String("icons/");
    QDir().mkpath(icons);
    CopyFolderTree(source + QLatin1String("imgs/*.*"), icons);
    if (contents.ovp->RealColorIcon) {
        CopyFolderTree(source + QLatin1String("ricons/*.*"), icons);
        return;
    }
    // The pair of each picture from 1 to 8, and every picture the tree names.
    std::set<QString> names;
    for (const auto &item : contents.ContentsItems) {
        const int icon = item->Icon;
        if (icon >= 1 && icon <= 8)
            names.insert(QString::number(icon % 2 != 0 ? icon + 1 : icon - 1) + QLatin1String(".gif"));
        names.insert(QString::number(icon) + QLatin1String(".gif"));
        const TIconPair pictures = IconArray(icon, item->HasChildNode, false);
        names.insert(pictures.closed);
        names.insert(pictures.open);
    }
    for (const QString &name : names) {
        const QString file = source + QLatin1String("icons/") + name;
        if (QFileInfo::exists(file))
            CopyFileReplacing(file, icons + name);
    }
}

} // namespace Orivel
