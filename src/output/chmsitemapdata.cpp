#include "output/chmsitemapdata.h"

#include "distill/sitemapitems.h"
#include "text/codepages.h"
#include "text/htmlentities.h"

#include <QDir>
#include <QUrl>

namespace Orivel {

namespace {

bool isParam(const SitemapParam &param, QLatin1StringView name)
{
    return param.name.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

// Walks a sitemap's items with their list depth.
class LevelScanner : public SitemapScanner
{
public:
    explicit LevelScanner(std::function<void(const QList<SitemapParam> &, int)> use) : m_use(std::move(use)) {}

protected:
    void listStart(const QString &text) override
    {
        item(text);
        ++m_level;
    }
    void listEnd(const QString &text) override
    {
        item(text);
        m_level = qMax(0, m_level - 1);
    }
    void item(const QString &text) override
    {
        if (!text.isEmpty())
            m_use(SitemapParams(text), qMax(0, m_level - 1));
    }

private:
    std::function<void(const QList<SitemapParam> &, int)> m_use;
    int m_level = 0;
};

} // namespace

QString ReferenceToHelpPath(const QString &reference)
{
    QString path = reference.trimmed();
    const qsizetype hash = path.indexOf(u'#');
    if (hash >= 0)
        path.truncate(hash);
    if (path.contains(QLatin1String("://")) || path.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return QString();
    if (path.contains(u'%'))
        path = QUrl::fromPercentEncoding(path.toUtf8());
    return FileNameToHelpPath(path);
}

QString FileNameToHelpPath(const QString &fileName)
{
    QString path = fileName.trimmed();
    path.replace(u'\\', u'/');
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    path = QDir::cleanPath(path);
    if (path.isEmpty() || path == u'.' || path == QLatin1String("..") || path.startsWith(QLatin1String("../")))
        return QString();
    return path;
}

QHash<QString, QString> ContentsNames(const QString &hhcText)
{
    QHash<QString, QString> names;
    LevelScanner scanner([&names](const QList<SitemapParam> &params, int) {
        QString name;
        for (const SitemapParam &param : params) {
            if (isParam(param, QLatin1StringView("Name")) && name.isEmpty())
                name = DecodeHtmlEntities(param.value).trimmed();
            else if (isParam(param, QLatin1StringView("Local"))) {
                const QString path = ReferenceToHelpPath(DecodeHtmlEntities(param.value)).toLower();
                if (!path.isEmpty() && !name.isEmpty() && !names.contains(path))
                    names.insert(path, name);
            }
        }
    });
    scanner.scan(hhcText);
    return names;
}

QList<Chm::HelpKeyword> IndexKeywords(const QString &hhkText, const std::function<int(const QString &)> &topicOf,
                                      int codePage)
{
    QList<Chm::HelpKeyword> keywords;
    LevelScanner scanner([&](const QList<SitemapParam> &params, int level) {
        Chm::HelpKeyword keyword;
        bool named = false;
        for (const SitemapParam &param : params) {
            if (isParam(param, QLatin1StringView("Name"))) {
                // The first name is the keyword; later ones name its topics.
                if (!named)
                    keyword.text = UnicodeToCodePage(DecodeHtmlEntities(param.value).trimmed(), codePage);
                named = true;
            } else if (isParam(param, QLatin1StringView("Local"))) {
                // A page whose name holds "#" or "%" may be named as it is.
                const QString local = DecodeHtmlEntities(param.value);
                int topic = topicOf(ReferenceToHelpPath(local));
                if (topic < 0)
                    topic = topicOf(FileNameToHelpPath(local));
                if (topic >= 0 && !keyword.topics.contains(topic))
                    keyword.topics.append(topic);
            } else if (isParam(param, QLatin1StringView("See Also"))) {
                keyword.seeAlso = UnicodeToCodePage(DecodeHtmlEntities(param.value).trimmed(), codePage);
            }
        }
        if (keyword.text.isEmpty())
            return;
        keyword.level = level;
        keywords.append(keyword);
    });
    scanner.scan(hhkText);
    return keywords;
}

} // namespace Orivel
