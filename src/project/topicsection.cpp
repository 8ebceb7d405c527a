/*
 * Stores the topic tree in one ini section and builds it again from there. Writing flattens the
 * tree in visiting order into numbered keys for each topic, with a level for its depth and a kind
 * for its section; reading turns the sequence of levels back into parents and children. The order
 * of the topics therefore carries the structure. Both directions share TopicKeys and matching
 * converters for urls and keywords, so a change on one side needs its counterpart on the other.
 */
#include "project/inidocument.h"
#include "project/inilinewriter.h"
#include "project/ovp.h"
#include "project/projectsections.h"

#include "text/pathforms.h"

#include <QRegularExpression>

namespace Orivel {

namespace {

// Line breaks inside a keyword list are stored as these two characters.
const QString keywordLineBreak = QStringLiteral("`\\");

QString storedKeywords(const QString &keywords)
{
    // CR LF is tried first, so that a Windows line break becomes one mark and not two.
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    QString stored = keywords;
    return stored.replace(lineBreaks, keywordLineBreak);
}

QString keywordsFromFile(QString stored)
{
    // Each break comes back as CR LF, even if it was a lone LF before storing.
    return stored.replace(keywordLineBreak, QStringLiteral("\r\n"));
}

// Outside web addresses keep their "/"; page paths become native.
QString urlFromFile(const QString &url, int status)
{
    return status == TLeftTreeData::OutsideLink ? url : StoredPathToNative(url);
}

QString urlForFile(const QString &url, int status)
{
    return status == TLeftTreeData::OutsideLink ? url : NativePathToStored(url);
}

// Builds names of the form prefix.field.index: prefix Tree, field Title and index 3 give
// Tree.Title.3.
class TopicKeys
{
public:
    explicit TopicKeys(const QString &prefix) : m_prefix(prefix + u'.') {}
    QString operator()(const char *field, int index) const
    {
        return m_prefix + QLatin1StringView(field) + u'.' + QString::number(index);
    }

private:
    QString m_prefix;
};

} // namespace

TopicsRead ReadTreeFromIni(const IniDocument &ini, const QString &section, const QString &prefix,
                           TOvp &project, TopicsReadMode mode)
{
    TopicsRead result;
    const TopicKeys key(prefix);
    // A damaged count cannot make more topics than the section has lines.
    const int count = std::clamp(ini.readInteger(section, prefix, 0), 0, ini.lineCount(section));

    TopicTreeModel::BulkChange change(project.TreeView());
    if (mode == TopicsReadMode::ReplaceTree) {
        for (int kind = 0; kind < 3; ++kind)
            change.removeChildren(project.sectionRoot(kind));
    }

    int previousLevel = 0;
    TopicNode *lastAdded = nullptr;
    TopicNode *parent = nullptr;
    for (int j = 0; j < count; ++j) {
        TLeftTreeData data;
        const QString title = ini.readString(section, key("Title", j));
        data.Level = std::max(0, ini.readInteger(section, key("Level", j), 0));
        data.Icon = ini.readInteger(section, key("Icon", j), 0);
        data.Status = ini.readInteger(section, key("Status", j), 0);
        // Needs the status read just above, which decides whether the slashes are converted.
        data.Url = urlFromFile(ini.readString(section, key("Url", j)), data.Status);
        data.Keywords = keywordsFromFile(ini.readString(section, key("Keywords", j)));
        data.ContextNumber = ini.readString(section, key("ContextNumber", j));
        data.ApplyTemp = ini.readBool(section, key("ApplyTemp", j), false);
        data.Expanded = ini.readBool(section, key("Expanded", j), false);
        data.Kind = ini.readInteger(section, key("Kind", j), 0);
        // The writer puts out the sections in order, so the first topic of a later kind ends the
        // table of contents.
        if (mode == TopicsReadMode::AppendTocOnly && data.Kind > 0)
            break;
        // Kinds outside the three sections belong to the table of contents.
        if (data.Kind < 0 || data.Kind > 2)
            data.Kind = TLeftTreeData::TableOfContents;

        // With levels 0, 1, 2, 1 the third topic goes below the second, and the fourth climbs one
        // step, from the second to the first.
        if (data.Level > previousLevel) {
            parent = lastAdded;
        } else {
            for (int step = data.Level; step < previousLevel && parent; ++step)
                parent = parent->parent();
        }
        // Without a usable parent, as when the very first topic claims level 1, the topic goes
        // directly under its section root.
        const bool underATopicOrRoot = parent && parent->parent();
        TopicNode *target = data.Level > 0 && underATopicOrRoot ? parent : project.sectionRoot(data.Kind);
        TopicNode *node = change.append(target, title, data);
        if (target == project.sectionRoot(data.Kind))
            result.topLevel.append(node);

        if (!result.nodeToSelect && data.Status == TLeftTreeData::LinkedPage && !data.Url.isEmpty()) {
            result.nodeToSelect = node;
            result.defaultItem = j;
        }
        lastAdded = node;
        previousLevel = data.Level;
    }
    return result;
}

void WriteTreeToIni(IniLineWriter &out, const QString &section, const QString &prefix,
                    const TOvp &project)
{
    const TopicKeys key(prefix);
    int topicCount = 0;
    project.TreeView().forEachNode([&topicCount](TopicNode *node, int) {
        if (!node->data.isSectionRoot())
            ++topicCount;
    });

    out.section(section);
    out.value(prefix, topicCount);
    int sectionNumber = -1;
    int j = 0;
    project.TreeView().forEachNode([&](TopicNode *node, int depth) {
        if (node->data.isSectionRoot()) {
            // Section roots are not stored. Passing one moves the number on, from -1 to 0 at the
            // first, and the topics after it get that number as their kind.
            ++sectionNumber;
            return;
        }
        const TLeftTreeData &data = node->data;
        out.value(key("Title", j), node->caption);
        // Depth 0 is a section root, so a topic directly below one has depth 1 and is stored as
        // level 0.
        out.value(key("Level", j), depth - 1);
        out.value(key("Url", j), urlForFile(data.Url, data.Status));
        out.value(key("Icon", j), data.Icon);
        out.value(key("Status", j), data.Status);
        out.value(key("Keywords", j), storedKeywords(data.Keywords));
        out.value(key("ContextNumber", j), data.ContextNumber);
        out.value(key("ApplyTemp", j), data.ApplyTemp);
        out.value(key("Expanded", j), node->expanded);
        out.value(key("Kind", j), sectionNumber);
        ++j;
    });
    out.blankLine();
}

} // namespace Orivel
