#include "distill/chmdecompile.h"

#include "distill/casepaths.h"
#include "distill/distilllinks.h"
#include "distill/sitemapitems.h"
#include "text/codepages.h"
#include "text/htmlentities.h"
#include "text/pathforms.h"
#include "text/textfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace Orivel {

namespace {

constexpr int ArabicCodePage = 1256;
constexpr int FirstContextNumber = 1000;
// Real index files nest keywords two or three deep; a file nested thousands
// deep would otherwise give every keyword a prefix of its whole depth.
constexpr qsizetype MaxKeywordDepth = 64;
// Keywords of one entry are joined by these two characters.
const QString KeywordSeparator = QStringLiteral("`\\");

bool isParam(const SitemapParam &param, QLatin1StringView name)
{
    return param.name.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

// A page reference as the list keeps it: blanks for "%20", and "/" between
// folders, since the pages are looked for on this system's disk.
QString pageReference(const QString &local)
{
    QString url = local;
    url.replace(QLatin1String("%20"), QLatin1String(" "), Qt::CaseInsensitive);
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return url;
}

class ContentsReader : public SitemapScanner
{
public:
    explicit ContentsReader(TCHMDecompile &owner) : m_owner(owner)
    {
        // The map is looked up once per entry; large help files have
        // thousands of both.
        for (const QString &row : std::as_const(owner.Context)) {
            const qsizetype colon = row.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            const QString page = pageKey(row.left(colon));
            if (!m_context.contains(page))
                m_context.insert(page, row.mid(colon + 1));
        }
    }

protected:
    void listStart(const QString &text) override
    {
        item(text);
        ++m_level;
    }
    void listEnd(const QString &text) override
    {
        item(text);
        --m_level;
    }
    void item(const QString &text) override;

private:
    QString decodeName(const QString &value) const
    {
        if (m_owner.CodePage == ArabicCodePage && IsEntityEscapedText(value))
            return ByteCharsToUnicode(DecodeHtmlEntities(value), ArabicCodePage);
        return DecodeHtmlEntities(value);
    }
    // Level of the new entry: a list that skips levels, or an item outside
    // any list, must not give an entry deeper than one below the one before.
    int entryLevel() const
    {
        const int previous = m_owner.List.Count() > 0 ? m_owner.List[m_owner.List.Count() - 1]->Level : -1;
        return qBound(0, m_level, previous + 1);
    }
    QString diskSpelling(const QString &url) const;
    static QString pageKey(QString page) { return page.replace(QLatin1Char('\\'), QLatin1Char('/')).toLower(); }

    TCHMDecompile &m_owner;
    QHash<QString, QString> m_context;
    int m_level = -1;
    int m_index = 0;
    int m_nextContext = FirstContextNumber;
};

void ContentsReader::item(const QString &text)
{
    if (text.isEmpty())
        return;
    QString name;
    bool named = false;
    QStringList locals;
    int image = 0;
    for (const SitemapParam &param : SitemapParams(text)) {
        if (isParam(param, QLatin1StringView("Name"))) {
            if (!named)
                name = decodeName(param.value);
            named = true;
        } else if (isParam(param, QLatin1StringView("Local"))) {
            locals.append(DecodeHtmlEntities(param.value));
        } else if (isParam(param, QLatin1StringView("ImageNumber"))) {
            // A number that is not one gives no image rather than ending the import.
            image = param.value.trimmed().toInt();
        }
    }
    if (QString(name).remove(QLatin1Char('-')).isEmpty())
        return; // separator lines
    const int level = entryLevel();
    TTitleList *entry = m_owner.List.Add();
    entry->Topic = name;
    entry->Level = level;
    entry->Index = m_index++;
    entry->Icon = image;
    if (!locals.isEmpty() && !locals.first().isEmpty()) {
        entry->Url = diskSpelling(pageReference(locals.first()));
        entry->Status = 0;
    } else {
        entry->Status = 2;
    }
    entry->ContextNumber = entry->Url.isEmpty() ? QString() : m_context.value(pageKey(entry->Url));
    if (entry->ContextNumber.isEmpty())
        entry->ContextNumber = QString::number(m_nextContext++);
}

// A page named in another letter case than the disk has takes the disk's
// spelling, so that later steps find the file.
QString ContentsReader::diskSpelling(const QString &url) const
{
    QString file;
    QString bookmark;
    SplitUrlBookmark(url, file, bookmark);
    if (file.isEmpty() || file.contains(QLatin1Char(':')) || file.startsWith(QLatin1Char('/'))
        || m_owner.rootFolder.isEmpty() || QFileInfo::exists(m_owner.rootFolder + file))
        return url;
    const QString found = FindPathIgnoringCase(m_owner.rootFolder, file);
    if (found.isEmpty())
        return url;
    const QString relative = found.mid(m_owner.rootFolder.size());
    return bookmark.isEmpty() && !url.endsWith(QLatin1Char('#')) ? relative : relative + QLatin1Char('#') + bookmark;
}

class IndexReader : public SitemapScanner
{
public:
    // An index entry leads to a page, not to a contents entry: it goes to
    // the first topic of its page only, so that a page under two contents
    // entries does not list its keywords twice when built again.
    explicit IndexReader(TCHMDecompile &owner) : m_owner(owner)
    {
        for (int i = 0; i < owner.List.Count(); ++i) {
            const QString url = owner.List[i]->Url.toLower();
            if (!m_byUrl.contains(url))
                m_byUrl.insert(url, owner.List[i]);
        }
    }

protected:
    void listStart(const QString &text) override
    {
        // Every list level is recorded, with or without a parent keyword,
        // so that a list that skips a level pops its own level only.
        const QString parent = text.isEmpty() ? QString() : finish(text);
        m_prefixLengths.append(m_prefix.size());
        if (!parent.isEmpty() && m_prefixLengths.size() <= MaxKeywordDepth)
            m_prefix += parent + QLatin1Char('/');
    }
    void listEnd(const QString &text) override
    {
        item(text);
        if (!m_prefixLengths.isEmpty())
            m_prefix.truncate(m_prefixLengths.takeLast());
    }
    void item(const QString &text) override { finish(text); }

private:
    QString finish(const QString &text);
    void addKeyword(const QString &local, const QString &prefix, const QString &name);

    TCHMDecompile &m_owner;
    QHash<QString, TTitleList *> m_byUrl;
    // The parent keywords, each followed by "/", and where each list level
    // began in it; kept whole so that deep nesting costs no rebuilding.
    QString m_prefix;
    QList<qsizetype> m_prefixLengths;
};

// Finishes an index item; returns its keyword name.
QString IndexReader::finish(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const QList<SitemapParam> params = SitemapParams(text);
    if (params.isEmpty())
        return QString();
    const QString name = DecodeHtmlEntities(params.first().value).replace(QLatin1Char('/'), QLatin1String("//"));
    for (qsizetype i = 1; i < params.size(); ++i) {
        if (isParam(params.at(i), QLatin1StringView("Local")))
            addKeyword(DecodeHtmlEntities(params.at(i).value), m_prefix, name);
    }
    return name;
}

void IndexReader::addKeyword(const QString &local, const QString &prefix, const QString &name)
{
    QString file;
    QString bookmark;
    SplitUrlBookmark(pageReference(local), file, bookmark);
    QString keyword = prefix + name;
    if (!bookmark.isEmpty())
        keyword += QLatin1Char('#') + bookmark;
    const auto append = [&keyword](QString &keywords) {
        if (!keywords.isEmpty())
            keywords += KeywordSeparator;
        keywords += keyword;
    };
    if (TTitleList *entry = m_byUrl.value(file.toLower())) {
        append(entry->Keywords);
        return;
    }
    // Kept aside for a page that becomes a topic later (distilling adds the
    // pages the contents' pages link to).
    if (file.isEmpty() || HasUrlScheme(file))
        return;
    TCHMDecompile::PageKeywords &unplaced = m_owner.UnplacedKeywords[TCHMDecompile::UnplacedKey(file)];
    append(unplaced.keywords);
    ++unplaced.entries;
}

} // namespace

QString TCHMDecompile::UnplacedKey(const QString &page)
{
    QString key = QDir::cleanPath(QString(page).replace(QLatin1Char('\\'), QLatin1Char('/')));
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    return key.toLower();
}

int TCHMDecompile::UnplacedIndexEntryCount() const
{
    int count = 0;
    for (const PageKeywords &page : UnplacedKeywords)
        count += page.entries;
    return count;
}

void TCHMDecompile::ReadContentsFile()
{
    if (hhcFile.isEmpty())
        return;
    ContentsReader reader(*this);
    reader.scan(ReadTextFileWithBom(hhcFile, QString::number(CodePage)));
}

void TCHMDecompile::ReadIndexFile()
{
    UnplacedKeywords.clear();
    if (hhkFile.isEmpty())
        return;
    IndexReader reader(*this);
    reader.scan(ReadTextFileWithBom(hhkFile, QString::number(CodePage)));
}

} // namespace Orivel
