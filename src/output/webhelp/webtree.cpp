#include "output/webhelp/webtree.h"

#include "output/contents.h"
#include "output/webhelp/webescape.h"
#include "project/ovp.h"
#include "text/htmlentities.h"

#include <QRegularExpression>

#include <vector>

namespace Orivel {

namespace {

const QLatin1String blankPicture("blank.gif");

QString gif(int number)
{
    return QString::number(number) + QLatin1String(".gif");
}

// Position of an item among its siblings, as the connector pictures need it.
int positionCode(int index, bool lastOfSiblings)
{
    if (index == 0)
        return lastOfSiblings ? 3 : 0;
    return lastOfSiblings ? 2 : 1;
}

QString pageConnector(int code, bool drawLines)
{
    static const char *const names[] = {"downangle.gif", "tshaped.gif", "upangle.gif", "sline.gif"};
    return drawLines ? QLatin1String(names[code]) : QString(blankPicture);
}

QString collapsedExpander(int code, bool drawLines)
{
    static const char *const names[] = {"daplus.gif", "tplus.gif", "uaplus.gif", "splus.gif"};
    return drawLines ? QLatin1String(names[code]) : QStringLiteral("plus.gif");
}

// A web-address topic's address when it leads to the web or to mail; a
// script or an unknown scheme leads nowhere.
QString webAddressTarget(const QString &address)
{
    static const QRegularExpression allowed(QStringLiteral("^(https?|ftp|mailto):"),
                                            QRegularExpression::CaseInsensitiveOption);
    return allowed.match(address).hasMatch() ? address : QStringLiteral("#");
}

// The href of an item, entity-encoded for the attribute.
QString linkTarget(const TContentsItem &item)
{
    if (item.Status == TLeftTreeData::OutsideLink)
        return EncodeHtmlEntities(webAddressTarget(item.WebAddress));
    QString url = item.Url;
    url.replace(u'\\', u'/');
    const QString topics = QStringLiteral("topics/") + url;
    QString target;
    if (item.HasChildNode && item.Status == 1)
        target = topics;
    else if (item.HasChildNode && item.Status != 0)
        target = QStringLiteral("#");
    else
        target = item.Accessible || !url.contains(u':') ? topics : url;
    return EncodeHtmlEntities(target);
}

QString imageTag(const QString &picture)
{
    return QLatin1String("<img src=\"icons/") + picture + QLatin1String("\" class=\"p\">");
}

// One walk over the items for both trees; script selects MakeJs's form.
class TreeWriter
{
public:
    TreeWriter(const TContents &contents, bool script, BranchWriting branches = BranchWriting::BySize,
               std::vector<TreeBranch> *lazyBranches = nullptr)
        : m_contents(contents), m_project(*contents.ovp), m_script(script),
          m_lazy(script && lazyBranches
                 && (branches == BranchWriting::Lazy
                     || (branches == BranchWriting::BySize && contents.ContentsItems.size() > LazyTreeItems))),
          m_branches(lazyBranches)
    {
    }

    QString run()
    {
        m_out = QLatin1String("<script>SetEnv(") + QLatin1String(m_project.DrawLines ? "0" : "1")
                + u',' + QLatin1String(m_project.AutoCollapse ? "true" : "false")
                + QLatin1String(")</script>");
        const auto &items = m_contents.ContentsItems;
        if (items.empty())
            return finish(1);
        int previousLevel = items.front()->Level;
        for (std::size_t n = 0; n < items.size(); ++n) {
            writeItem(*items[n], int(n), previousLevel);
            previousLevel = items[n]->Level;
        }
        return finish(items.back()->Level);
    }

private:
    QString finish(int lastLevel)
    {
        for (int level = 1; level < lastLevel; ++level)
            closeBlock();
        if (m_script)
            m_out += QLatin1String("<script>divlist = [") + m_blocks.join(u',')
                     + QLatin1String("]</script>");
        return m_out;
    }

    void writeItem(const TContentsItem &item, int n, int previousLevel)
    {
        const int level = item.Level;
        const int code = positionCode(n, item.LastInTheSameLevel);
        if (int(m_siblingFollows.size()) <= level)
            m_siblingFollows.resize(level + 1, false);
        m_siblingFollows[level] = !item.LastInTheSameLevel;

        for (int i = level; i < previousLevel; ++i)
            closeBlock();
        for (int i = previousLevel; i < level; ++i)
            openBlock(n - 1, previousLevel);
        if (insideLazyBranch()) {
            writeRecord(item, code);
            return;
        }
        m_out += QLatin1String("<div><nobr>");
        writeIndent(level);
        if (hasConnector(level))
            writeConnector(item, n, code);
        writeLink(item, n);
        m_out += QLatin1String("</nobr></div>\r\n");
    }

    bool insideLazyBranch() const { return m_lazy && m_openBlocks > 0; }
    bool hasConnector(int level) const { return m_project.StartFromRoot || level > 1; }
    bool indentLine(int level) const { return m_project.DrawLines && m_siblingFollows[level]; }
    int firstIndentLevel() const { return m_project.StartFromRoot ? 1 : 2; }

    void openBlock(int folder, int folderLevel)
    {
        const QString id = QString::number(folder);
        if (m_script)
            m_blocks += id;
        // Inside a lazy branch the page writes the blocks from the records' levels.
        if (insideLazyBranch()) {
            ++m_openBlocks;
            return;
        }
        m_out += QLatin1String("<div id=\"d") + id + QLatin1String(m_script ? "\" style=\"display:none\"" : "\"");
        // A large tree leaves each outermost branch empty, its records in a
        // file of their own that the page loads when the branch is first
        // needed, so that the browser reads and builds only what is shown.
        if (m_lazy) {
            m_out += QLatin1String(" data-branch=\"") + QString::number(folderLevel) + QLatin1String("\"></div>");
            m_branches->push_back({folder, QString()});
            m_records = &m_branches->back().records;
        } else {
            m_out += u'>';
        }
        ++m_openBlocks;
    }

    void closeBlock()
    {
        --m_openBlocks;
        if (!m_lazy)
            m_out += QLatin1String("</div>");
    }

    // One item of a lazy branch (see MakeJs).
    void writeRecord(const TContentsItem &item, int code)
    {
        QString &out = *m_records;
        const int level = item.Level;
        out += QString::number(level) + u'|';
        for (int l = firstIndentLevel(); l < level; ++l)
            out += QLatin1Char(indentLine(l) ? 'l' : 'b');
        out += u'|';
        if (hasConnector(level))
            out += withoutGif(item.HasChildNode ? collapsedExpander(code, m_project.DrawLines)
                                                : pageConnector(code, m_project.DrawLines));
        out += QLatin1String(item.HasChildNode ? "|f|" : "|p|");
        out += withoutGif(IconArray(item.Icon, item.HasChildNode, m_project.RealColorIcon).closed) + u'|';
        out += recordField(linkTarget(item)) + u'|' + recordField(EncodeHtmlEntities(item.Title)) + u'\n';
    }

    static QString withoutGif(const QString &picture) { return picture.chopped(4); }

    static QString recordField(QString text)
    {
        text.replace(u'|', QLatin1String("&#124;"));
        text.replace(u'\n', QLatin1String("&#10;"));
        text.replace(u'\r', QLatin1String("&#13;"));
        return text;
    }

    void writeIndent(int level)
    {
        for (int l = firstIndentLevel(); l < level; ++l)
            m_out += imageTag(indentLine(l) ? QStringLiteral("line.gif") : QString(blankPicture));
    }

    void writeConnector(const TContentsItem &item, int n, int code)
    {
        const QString number = QString::number(n);
        if (!item.HasChildNode) {
            m_out += imageTag(pageConnector(code, m_project.DrawLines));
            return;
        }
        m_out += QLatin1String(m_script ? "<a href=\"#\" onClick=\"return NodeClick('" : "<a href=\"#\"");
        if (m_script)
            m_out += number + QLatin1String("')\"");
        m_out += QLatin1String("><img id=\"imgn") + number + QLatin1String("\" src=\"icons/")
                 + collapsedExpander(code, m_project.DrawLines) + QLatin1String("\" class=\"p\"></a>");
    }

    void writeLink(const TContentsItem &item, int n)
    {
        const QString number = QString::number(n);
        const QString target = linkTarget(item);
        const QString title = EncodeHtmlEntities(item.Title);
        const TIconPair pictures = IconArray(item.Icon, item.HasChildNode, m_project.RealColorIcon);
        m_out += QLatin1String("<a href=\"") + target + u'"';
        if (m_script) {
            if (item.HasChildNode) {
                m_out += QLatin1String(" onclick=\"return LinkClick('") + number + QLatin1String("',true,")
                         + QLatin1String(target == u'#' ? "false" : "true")
                         + QLatin1String(")\" onDblClick=\"return LinkDblClick('") + number
                         + QLatin1String("')\"");
            } else {
                m_out += QLatin1String(" onclick=\"return LinkClick('") + number
                         + QLatin1String("',false,true)\"");
            }
        }
        m_out += QLatin1String(" target=\"content\" title=\"") + title + u'"';
        if (m_script)
            m_out += QLatin1String(" onmousemove=\"window.status='") + EscapeJsInAttribute(title)
                     + QLatin1String("'\"");
        m_out += QLatin1String("><img ");
        if (item.HasChildNode)
            m_out += QLatin1String("id=\"img") + number + QLatin1String("\" ");
        m_out += QLatin1String("src=\"icons/") + (m_script ? pictures.closed : pictures.open)
                 + QLatin1String("\" class=\"p\"> <span id=\"l") + number
                 + QLatin1String("\" class=\"unselected\">") + title + QLatin1String("</span></a>");
    }

    const TContents &m_contents;
    const TOvp &m_project;
    const bool m_script;
    const bool m_lazy;
    std::vector<TreeBranch> *m_branches;
    QString *m_records = nullptr; // of the branch being written
    int m_openBlocks = 0;
    QString m_out;
    QStringList m_blocks;
    std::vector<bool> m_siblingFollows; // by level: the latest item of that level has a later sibling
};

} // namespace

TIconPair IconArray(int Icon, bool IsFolder, bool realColor)
{
    if (realColor)
        return IsFolder ? TIconPair{gif(1), gif(2)} : TIconPair{gif(11), gif(11)};
    if (!IsFolder)
        return Icon > 0 ? TIconPair{gif(Icon), gif(Icon)} : TIconPair{gif(9), gif(9)};
    if (Icon == 0)
        return {gif(1), gif(2)};
    if (Icon > 8)
        return {gif(Icon), gif(Icon)};
    if (Icon % 2 != 0)
        return {gif(Icon), gif(Icon + 1)};
    return {gif(Icon - 1), gif(Icon)};
}

QString MakeJs(const TContents &contents, BranchWriting branches, std::vector<TreeBranch> *lazyBranches)
{
    return TreeWriter(contents, true, branches, lazyBranches).run();
}

QString BranchScript(const TreeBranch &branch)
{
    return QLatin1String("orivelTree(") + QString::number(branch.folder) + QLatin1String(",\"")
           + EscapeSearchData(branch.records) + QLatin1String("\");");
}

QString MakeHTML(const TContents &contents)
{
    return TreeWriter(contents, false).run();
}

} // namespace Orivel
