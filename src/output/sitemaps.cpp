// The contents, index and context-id texts of an HTML Help project.
#include "output/contents.h"

#include "project/ovp.h"
#include "text/codepages.h"
#include "text/htmlentities.h"
#include "text/pathforms.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>

namespace Orivel {

namespace {

const QLatin1String CrLf("\r\n");

// A title as the code page can hold it, "?" for what it lacks, so that the
// file written in that code page carries exactly these characters.
QString inCodePage(const QString &text, int codePage)
{
    return CodePageToUnicode(UnicodeToCodePage(text, codePage), codePage);
}

QString param(const char *name, const QString &value)
{
    return QLatin1String("<param name=\"") + QLatin1String(name) + QLatin1String("\" value=\"")
           + value + QLatin1String("\">") + CrLf;
}

QString repeated(const char *mark, int times)
{
    return times > 0 ? QString(QLatin1String(mark)).repeated(times) : QString();
}

bool pageExists(const TOvp *ovp, const TContentsItem &item)
{
    return item.Status == 0 && ovp && QFileInfo(ovp->RootDir + item.Url).isFile();
}

// One index keyword of one topic.
struct KeywordEntry
{
    QString keyword;
    const TContentsItem *item;
    QString sortKey;
};

// The levels of a keyword: "/" separates them, "//" is a "/" inside one.
QStringList keywordLevels(const QString &keyword)
{
    if (keyword.isEmpty())
        return {};
    const QChar slashInLevel(0xF8FF); // private use: never in a keyword
    QString text = keyword;
    text.replace(QLatin1String("//"), QString(slashInLevel));
    QStringList levels = text.split(u'/');
    for (QString &level : levels)
        level.replace(slashInLevel, u'/');
    return levels;
}

int commonLevels(const QStringList &a, const QStringList &b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    return i;
}

// The lists closed and opened between the previous keyword and this one; the
// headings of new upper levels point to themselves.
QString levelTransition(const QStringList &previous, const QStringList &current)
{
    const int equal = commonLevels(previous, current);
    QString text;
    if (previous.size() >= equal + 2)
        text += repeated("</UL>\r\n", int(previous.size()) - equal - 1);
    if (current.size() >= equal + 2) {
        for (int a = equal; a <= current.size() - 2; ++a) {
            text += QLatin1String("<LI> <OBJECT type=\"text/sitemap\">") + CrLf
                    + param("Name", current.at(a)) + param("See Also", current.at(a))
                    + QLatin1String("</OBJECT>") + CrLf + QLatin1String("<UL>") + CrLf;
        }
    }
    if (!previous.isEmpty() && current.size() == previous.size() + 1
        && equal == previous.size())
        text += QLatin1String("<UL>") + CrLf;
    return text;
}

std::vector<KeywordEntry> collectKeywords(const TContentsItems &items, const TOvp *ovp)
{
    std::vector<KeywordEntry> entries;
    for (const auto &item : items) {
        if (item->Keywords.trimmed().isEmpty() || !pageExists(ovp, *item))
            continue;
        for (const QString &line : item->Keywords.split(u'\n')) {
            const QString keyword = line.trimmed();
            if (keyword.isEmpty())
                continue;
            // Blanks sort after the other characters of a keyword and "\"
            // like a blank.
            QString key = keyword;
            key.replace(u' ', QLatin1String("``|")).replace(u'\\', u' ');
            entries.push_back({keyword, item.get(), key});
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const KeywordEntry &a, const KeywordEntry &b) {
                         return collator.compare(a.sortKey, b.sortKey) < 0;
                     });
    return entries;
}

// The name shown for a keyword's last level and the bookmark its link gets.
void splitLastLevel(const QString &level, QString &name, QString &bookmark)
{
    if (level.startsWith(u'#')) {
        name = level;
        bookmark.clear();
        return;
    }
    SplitUrlBookmark(level, name, bookmark);
}

} // namespace

QString TContents::MakeHHCList() const
{
    if (ContentsItems.empty())
        return {};
    QString result = QStringLiteral("<UL>");
    int level = ContentsItems.front()->Level;
    for (const auto &item : ContentsItems) {
        if (item->Level < level)
            result += repeated("</UL>", level - item->Level);
        else if (item->Level > level)
            result += repeated("<UL>", item->Level - level);
        result += QLatin1String("<LI><OBJECT type=\"text/sitemap\">") + CrLf;
        result += param("Name", EncodeHtmlEntities(inCodePage(item->Title, HtmlHelpCodepage)));
        result += param("Local", BackslashToSlash(EncodeHtmlEntities(item->Url)));
        if (item->Icon != -1)
            result += param("ImageNumber", QString::number(item->Icon));
        result += QLatin1String("</OBJECT>") + CrLf;
        level = item->Level;
    }
    result += repeated("</UL>", ContentsItems.back()->Level - 1);
    result += QLatin1String("</UL>");
    return result;
}

QString TContents::MakeHHKList() const
{
    const std::vector<KeywordEntry> entries = collectKeywords(ContentsItems, ovp);
    QString result = QStringLiteral("<UL>");
    QString previous;
    QStringList previousLevels;
    bool first = true;
    for (const KeywordEntry &entry : entries) {
        const bool differs = entry.keyword != previous;
        if (!first && differs)
            result += QLatin1String("</OBJECT>");
        const QStringList levels = keywordLevels(entry.keyword);
        result += levelTransition(previousLevels, levels);
        QString name;
        QString bookmark;
        splitLastLevel(levels.last(), name, bookmark);
        if (differs) {
            result += QLatin1String("<LI><OBJECT type=\"text/sitemap\">") + CrLf;
            result += param("Name", EncodeHtmlEntities(name));
        }
        const QString link = bookmark.isEmpty() ? entry.item->Url
                                                : entry.item->Url + u'#' + bookmark;
        result += param("Name", EncodeHtmlEntities(entry.item->Title));
        result += param("Local", BackslashToSlash(EncodeHtmlEntities(link)));
        previous = entry.keyword;
        previousLevels = levels;
        first = false;
    }
    result += QLatin1String("</OBJECT>");
    result += levelTransition(previousLevels, {});
    result += QLatin1String("</UL>");
    // The index file is written in the language's code page; what it cannot
    // hold is shown as "?" already here.
    return inCodePage(result, HtmlHelpCodepage);
}

void TContents::MakeContextSensitive(QString &alias, QString &map) const
{
    alias.clear();
    map.clear();
    for (const TContentsItems *items : {&ContentsItems, &NonContentsItems}) {
        for (const auto &item : *items) {
            if (!pageExists(ovp, *item))
                continue;
            const QString number = item->ContextNumber.trimmed();
            if (number.isEmpty())
                continue;
            // The compiler matches alias targets against its file list in URL form.
            alias += QLatin1String("IDH_ID") + number + u'=' + BackslashToSlash(item->Url) + CrLf;
            map += QLatin1String("#define IDH_ID") + number + u' ' + number + CrLf;
        }
    }
}

} // namespace Orivel
