#include "text/htmlrefer.h"

#include "text/fileoperations.h"
#include "text/pathforms.h"
#include "text/textfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace Orivel {

namespace {

// Per-character lower case: QString::toLower may change the length (U+0130),
// and positions found in the lower-case copy must fit the original.
QString lowerSameLength(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar ch : text)
        *out++ = ch.toLower();
    return result;
}

QString folderOf(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool isExistingFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

void sortUnique(QStringList &list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

int longestExtension()
{
    qsizetype longest = 0;
    for (const QString &extension : FileExtensions().Items())
        longest = qMax(longest, extension.size());
    return int(longest);
}

// No file's path is longer (PATH_MAX); a longer name is text, not a
// reference. The bound also keeps a page that opens a quote early and never
// closes it from producing ever longer names.
constexpr qsizetype LongestPathName = 4096;

// Ends an extension candidate in GetFiles's scan.
bool isCandidateEnd(QChar ch)
{
    switch (ch.unicode()) {
    case u'\t': case u'\n': case u'\r': case u' ': case u'"': case u'#': case u'\'':
    case u')': case u'>': case u'?':
        return true;
    default:
        return false;
    }
}

// The last places, before the current character, of the characters that end
// GetFiles's walk back from a candidate. Keeping them while scanning forward
// gives each walk's stop at once, so the scan stays linear on large pages
// where a walk back would otherwise run far.
struct WalkStops
{
    qsizetype refusal = -1;  // "#", "*", ":", "?" or "|": no reference
    qsizetype doubleQuote = -1;
    qsizetype singleQuote = -1;
    qsizetype openParen = -1;
    qsizetype unquoted = -1; // TAB, LF, CR, double quote, "'", "(", "<" or "="

    void see(QChar ch, qsizetype at)
    {
        switch (ch.unicode()) {
        case u'#': case u'*': case u':': case u'?': case u'|':
            refusal = at;
            break;
        case u'"':
            doubleQuote = unquoted = at;
            break;
        case u'\'':
            singleQuote = unquoted = at;
            break;
        case u'(':
            openParen = unquoted = at;
            break;
        case u'\t': case u'\n': case u'\r': case u'<': case u'=':
            unquoted = at;
            break;
        default:
            break;
        }
    }

    // Where the name before the candidate ended at `end` starts: one after
    // the stop (0 when the walk reaches the start of the text); -1 when the
    // walk meets a refusing character first or the name is too long for a path.
    qsizetype nameStart(QChar endChar, qsizetype end) const
    {
        qsizetype stop = unquoted;
        if (endChar == u'"')
            stop = doubleQuote;
        else if (endChar == u'\'')
            stop = singleQuote;
        else if (endChar == u')')
            stop = openParen;
        if (refusal > stop || end - stop - 1 > LongestPathName)
            return -1;
        return stop + 1;
    }
};

// GetFiles's scan of text: calls found(name) with the trimmed name of each
// reference, in text order, repeats included.
template<typename Found>
void scanReferences(QStringView text, Found found)
{
    const int longest = longestExtension();
    WalkStops stops;
    qsizetype dot = -1; // start of the current extension candidate
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (isCandidateEnd(ch)) {
            if (dot >= 0 && i - dot <= longest
                && FileExtensions().Contains(text.mid(dot, i - dot).toString())) {
                const qsizetype start = stops.nameStart(ch, i);
                if (start >= 0)
                    found(text.mid(start, i - start).trimmed());
            }
            dot = -1;
        } else if (ch == u'.') {
            dot = i;
        }
        stops.see(ch, i);
    }
}

// GetTemplate's walk back from `from` (the character before an extension)
// down to `limit` (the end of the previous occurrence), chosen by the
// character after the extension. Returns the index of the opening mark, or -1.
qsizetype templateNameStop(QStringView text, qsizetype from, qsizetype limit, QChar after)
{
    const auto walk = [&](auto isStop, auto isAccepted) -> qsizetype {
        for (qsizetype i = from; i >= limit; --i) {
            if (isStop(text.at(i)))
                return isAccepted(text.at(i)) ? i : -1;
        }
        return -1;
    };
    const auto isLineOrTag = [](QChar ch) {
        return ch == u'\r' || ch == u'\n' || ch == u'<' || ch == u'>';
    };
    const auto walkToMark = [&](QChar mark) {
        return walk([&](QChar ch) { return ch == mark || isLineOrTag(ch) || ch == u'"'; },
                    [&](QChar ch) { return ch == mark; });
    };
    switch (after.unicode()) {
    case u'"':
        return walk([&](QChar ch) { return ch == u'"' || isLineOrTag(ch); },
                    [](QChar ch) { return ch == u'"'; });
    case u'>': case u' ': case u'#': case u'?':
        return walk(
            [&](QChar ch) { return ch == u'=' || ch == u'\'' || ch == u'"' || isLineOrTag(ch); },
            [](QChar ch) { return ch == u'=' || ch == u'\'' || ch == u'"'; });
    case u'\'':
        return walkToMark(u'\'');
    case u')':
        return walkToMark(u'(');
    default:
        return -1;
    }
}

} // namespace

bool InsertSortedUnique(QStringList &list, const QString &item)
{
    const auto at = std::lower_bound(list.begin(), list.end(), item);
    if (at != list.end() && *at == item)
        return false;
    list.insert(at, item);
    return true;
}

void THTMLRefer::GetFiles(const QString &FileName, QStringList &List)
{
    const QString page = QDir::cleanPath(QFileInfo(FileName).absoluteFilePath());
    Source = LoadTextFile(FileName);
    Source2 = Source;
    Path = folderOf(page);

    // Only existing files are kept while scanning: a large page can hold many
    // names that are no files, and the result keeps existing files only.
    QSet<QString> existing;
    scanReferences(Source2, [&](QStringView name) {
        const QString path = ResolvePathKeepUnc(Path + name.toString());
        if (!existing.contains(path) && isExistingFile(path))
            existing.insert(path);
    });
    List.reserve(List.size() + existing.size() + 1);
    List.append(page);
    for (const QString &path : std::as_const(existing))
        List.append(path);
    sortUnique(List);
    // Files found by the scan were just checked; only the others are looked at.
    List.removeIf([&existing](const QString &entry) {
        return !existing.contains(entry) && !isExistingFile(entry);
    });
}

void THTMLRefer::GetTemplate(const QString &FileName, QStringList &Temp)
{
    GetTemplate(LoadTextFile(FileName), folderOf(FileName), Temp);
}

void THTMLRefer::GetTemplate(const QString &Str, const QString &Basepath, QStringList &Temp)
{
    Source = Str;
    Path = Basepath;
    LS = lowerSameLength(Str);
    Positions.clear();
    for (const QString &extension : FileExtensions().Items())
        ExtractFiles(extension);
    // In text order; of names starting at the same place the longer comes first.
    std::sort(Positions.begin(), Positions.end(),
              [](const TReferPosition &a, const TReferPosition &b) {
                  return a.First != b.First ? a.First < b.First : a.After > b.After;
              });

    Temp.clear();
    qsizetype done = 0; // 0-based end of the last piece taken
    for (const TReferPosition &reference : std::as_const(Positions)) {
        const qsizetype start = reference.First - 1;
        const qsizetype end = reference.After - 1;
        // Two extensions can claim overlapping names; cutting both would
        // repeat text, so the one that starts later stays in the literal.
        if (start < done)
            continue;
        Temp.append(Source.mid(done, start - done));
        Temp.append(Source.mid(start, end - start));
        done = end;
    }
    Temp.append(Source.mid(done));
}

void THTMLRefer::ExtractFiles(const QString &extension)
{
    // An empty extension would match between every two characters.
    if (extension.isEmpty())
        return;
    const QString needle = lowerSameLength(extension);
    // Templates repeat their pictures; each name is looked up once.
    QHash<QString, bool> exists;
    qsizetype previousEnd = 0;
    qsizetype at;
    while ((at = LS.indexOf(needle, previousEnd)) >= 0) {
        const qsizetype end = at + needle.size();
        if (end < LS.size()) {
            const qsizetype stop = templateNameStop(LS, at - 1, previousEnd, LS.at(end));
            if (stop >= 0) {
                const QString name = Source.mid(stop + 1, end - stop - 1);
                auto known = exists.find(name);
                if (known == exists.end())
                    known = exists.insert(name, isExistingFile(ResolvePathKeepUnc(Path + name)));
                if (known.value())
                    Positions.append({int(stop + 2), int(end + 1)});
            }
        }
        previousEnd = end;
    }
}

void THTMLRefer::ExtractFiles(QStringList &List)
{
    scanReferences(Source2, [&](QStringView name) { List.append(Path + name.toString()); });
    sortUnique(List);
}

} // namespace Orivel
