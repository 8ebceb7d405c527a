#include "output/webhelp/webindex.h"

#include "output/contents.h"
#include "output/webhelp/webescape.h"
#include "project/ovp.h"
#include "text/htmlentities.h"
#include "text/pathforms.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace Orivel {

namespace {

struct IndexEntry
{
    QString keyword;
    const TContentsItem *item;
    QString sortKey;
};

std::vector<IndexEntry> collectEntries(const TContents &contents)
{
    std::vector<IndexEntry> entries;
    for (const auto &item : contents.ContentsItems) {
        if (item->Status != 0 || item->Keywords.trimmed().isEmpty()
            || !QFileInfo(contents.ovp->RootDir + item->Url).isFile())
            continue;
        for (const QString &line : item->Keywords.split(u'\n')) {
            const QString keyword = line.trimmed();
            if (keyword.isEmpty())
                continue;
            // Blanks sort after the other characters of a keyword, "\" like a blank.
            QString key = keyword;
            key.replace(u' ', QLatin1String("``|")).replace(u'\\', u' ');
            entries.push_back({keyword, item.get(), key});
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(entries.begin(), entries.end(), [&collator](const IndexEntry &a, const IndexEntry &b) {
        return collator.compare(a.sortKey, b.sortKey) < 0;
    });
    return entries;
}

// The levels of a keyword path: "/" separates them, "//" is a "/" of a name.
QStringList keywordLevels(const QString &keyword)
{
    const QChar protectedSlash(0xE000);
    QString text = keyword;
    text.replace(QLatin1String("//"), QString(protectedSlash));
    QStringList levels = text.split(u'/');
    for (QString &level : levels)
        level.replace(protectedSlash, u'/');
    return levels;
}

QString indent(const QStringList &levels)
{
    return QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;").repeated(levels.size() - 1);
}

class IndexWriter
{
public:
    explicit IndexWriter(const TContents &contents) : m_contents(contents) {}

    QString run()
    {
        const std::vector<IndexEntry> entries = collectEntries(m_contents);
        if (entries.empty())
            return QString();
        bool first = true;
        for (const IndexEntry &entry : entries) {
            write(entry, first);
            first = false;
        }
        closeOption();
        return m_out;
    }

private:
    void write(const IndexEntry &entry, bool first)
    {
        const QString &keyword = entry.keyword;
        const QStringList levels = keywordLevels(keyword);
        QString name;
        QString bookmark;
        SplitUrlBookmark(levels.last(), name, bookmark);
        if (!bookmark.isEmpty())
            bookmark.prepend(u'#');
        const bool newOption = first || keyword != m_previousKeyword;
        if (!first && newOption)
            closeOption();
        if (newOption) {
            qsizetype from = 0;
            while (from < m_previousLevels.size() && from < levels.size()
                   && levels[from] == m_previousLevels[from])
                ++from;
            for (qsizetype i = from; i + 1 < levels.size(); ++i)
                m_out += QLatin1String("<option>") + EncodeHtmlEntities(levels[i])
                         + QLatin1String("</option>\r\n");
            m_out += QLatin1String("<option value=\"writepage([");
        } else {
            m_out += u',';
        }
        QString url = entry.item->Url + bookmark;
        url.replace(u'\\', u'/');
        // The value is an attribute holding script: script escapes inside,
        // entities outside.
        m_out += QLatin1String("['") + EscapeJsInAttribute(EncodeHtmlEntities(entry.item->Title))
                 + QLatin1String("','topics/") + EscapeJsInAttribute(EncodeHtmlEntities(url))
                 + QLatin1String("']");
        m_previousKeyword = keyword;
        m_previousLevels = levels;
        m_previousName = name;
    }

    void closeOption()
    {
        m_out += QLatin1String("]);\">") + indent(m_previousLevels) + EncodeHtmlEntities(m_previousName)
                 + QLatin1String("</option>");
    }

    const TContents &m_contents;
    QString m_out;
    QString m_previousKeyword;
    QStringList m_previousLevels;
    QString m_previousName;
};

} // namespace

QString MakeIndexForWeb(const TContents &contents)
{
    return IndexWriter(contents).run();
}

} // namespace Orivel
