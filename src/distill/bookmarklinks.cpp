// Links of a single-document export: every link to a contents page becomes a
// reference to that page's bookmark in the one document.

#include "distill/chmdistill.h"

#include "distill/distilllinks.h"
#include "text/pathforms.h"

namespace Orivel {

namespace {

// Compares the whole name, so a closing "/a" is not taken for an anchor.
bool isAnchorTag(const QString &tag)
{
    return tag.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0;
}

QString folderOfUrl(const QString &url)
{
    const qsizetype delimiter = std::max(url.lastIndexOf(u'/'), url.lastIndexOf(u'\\'));
    return url.left(delimiter + 1);
}

} // namespace

// Makes one pass over str and copies it piece by piece into out, so markup that is not replaced
// keeps its exact text. base is the contents entry of the page itself: its Bookmark prefixes the
// page's own anchor names, and its Url is the base for relative links.
QString TCHMDistill::ChangeUrlBookmark(const QString &str, const TTitleList &base)
{
    // Two pages may use the same anchor name, so links carry the target page's Bookmark as prefix.
    // The part after it is added only when the target topic lists that anchor; otherwise the link
    // leads to the page's bookmark alone.
    const auto anchorSuffix = [this](const QString &pageUrl, const QString &bookmark) {
        if (bookmark.isEmpty())
            return QString();
        const TChmTopicFile *topic = TopicList.GetItemByFilename(ContentsPagePath(pageUrl));
        if (topic && topic->Anchors.contains(bookmark, Qt::CaseInsensitive))
            return u'_' + bookmark;
        return QString();
    };

    QString out;
    qsizetype copied = 0;
    qsizetype currentAnchor = -1;
    QString chapter; // of the contents entry the open link leads to
    const auto copyUpTo = [&](qsizetype end) {
        out += QStringView(str).mid(copied, end - copied);
        copied = end;
    };

    AttributeScan scan;
    scan.QuotedEndsAtTagEnd = false;
    scan.OnAttribute = [&](const TagAttribute &a) {
        if (!isAnchorTag(a.Tag))
            return;
        // A new tag start means another link, so the chapter of an earlier one must not reach its
        // hint.
        if (a.TagStart != currentAnchor) {
            currentAnchor = a.TagStart;
            chapter.clear();
        }
        const QString value = str.mid(a.Start, a.End - a.Start);
        QString replaced = value;
        if (a.Name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) {
            const QString name = value.startsWith(u'#') ? value.mid(1) : value;
            if (!value.isEmpty())
                replaced = base.Bookmark + u'_' + name;
        } else if (a.Name.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0) {
            QString file;
            QString bookmark;
            SplitUrlBookmark(value, file, bookmark);
            if (!file.isEmpty()) {
                // A colon marks a web address or a drive path, which has no bookmark in the
                // document.
                if (file.contains(u':'))
                    return;
                const QString target = BackslashToSlash(
                    file.startsWith(u'/') ? file.mid(1) : ResolvePath(folderOfUrl(base.Url) + file));
                if (const TTitleList *entry = List.GetItemByUrl(target)) {
                    // With an entry whose Bookmark is "Bookmark3", "b.htm#sec" becomes
                    // "#Bookmark3_sec", or "#Bookmark3" if "sec" is unknown there.
                    replaced = u'#' + entry->Bookmark + anchorSuffix(target, bookmark);
                    chapter = entry->ChapterNumber;
                }
            } else if (!bookmark.isEmpty()) {
                replaced = u'#' + base.Bookmark + anchorSuffix(base.Url, bookmark);
            }
        }
        if (replaced == value)
            return;
        copyUpTo(a.Start);
        out += replaced;
        copied = a.End;
    };
    scan.OnTagEnd = [&](const QString &tag, qsizetype tagStart, qsizetype at) {
        if (isAnchorTag(tag)) {
            // An anchor without attributes never reaches OnAttribute, so the chapter is reset here
            // as well.
            if (tagStart != currentAnchor) {
                currentAnchor = tagStart;
                chapter.clear();
            }
            return;
        }
        if (tag.compare(QLatin1String("/a"), Qt::CaseInsensitive) != 0)
            return;
        if (AddHint && !chapter.isEmpty()) {
            // Copying through position at puts the hint behind the closing tag, outside the link.
            copyUpTo(at + 1);
            QString hint = HintFormat;
            hint.replace(QLatin1String("[Title No.]"), chapter, Qt::CaseInsensitive);
            out += u'(' + hint + u')';
        }
        chapter.clear();
    };
    ScanAttributes(str, scan);
    if (copied == 0)
        return str;
    copyUpTo(str.size());
    return out;
}

} // namespace Orivel
