/*
 * Prepares the pages of a help system for being merged into one document or kept as separate
 * pages. The links of the contents are brought to one form first, then followed from page to page
 * to find linked pages and style sheets outside the contents. Unless discarded, those pages join
 * the list before chapter numbers and bookmarks are given out, and only then are the page texts
 * rewritten. Edits go to disk or, when KeepChangesInMemory is set, into a store that later reads
 * consult first, so each step sees the result of the one before.
 */
#include "distill/chmdistill.h"

#include "distill/blocktext.h"
#include "distill/tagclasses.h"
#include "distill/casepaths.h"
#include "distill/distilllinks.h"
#include "text/htmlparts.h"
#include "text/pathforms.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace Orivel {

namespace {

// Accepts both delimiters; without one, -1 + 1 gives 0 and the whole text is returned.
QString fileNameOf(const QString &path)
{
    const qsizetype delimiter = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(delimiter + 1);
}

// Keeps the last delimiter, so a relative link can be appended directly; a bare file name gives an
// empty text.
QString folderOf(const QString &path)
{
    const qsizetype delimiter = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.left(delimiter + 1);
}

} // namespace

// Paths are keyed in lower case. If the path is already there, try_emplace leaves its item alone,
// so the first spelling and entry stay.
DistillFileList::Item &DistillFileList::Add(const QString &path, TTitleList *entry)
{
    const auto [at, added] = m_items.try_emplace(path.toLower(), Item{path, entry});
    return at->second;
}

DistillFileList::Item *DistillFileList::Find(const QString &path)
{
    const auto at = m_items.find(path.toLower());
    return at == m_items.end() ? nullptr : &at->second;
}

// rootFolder can be set from outside between calls, so the cached folder is compared with it on
// each use and rebuilt when they differ.
ImportFolder &TCHMDistill::Folder()
{
    if (m_folder.path().isEmpty() || m_folder.path() != QDir::cleanPath(rootFolder) + u'/')
        m_folder = ImportFolder(rootFolder);
    return m_folder;
}

ImportedText TCHMDistill::ReadFile(const QString &fileName, bool isPage)
{
    if (!m_changed.isEmpty()) {
        // The key is the cleaned path, as in SavePage and ChangeCSS, so "x/../a.htm" and "a.htm"
        // below one folder meet in the same stored page.
        const auto changed = m_changed.constFind(QDir::cleanPath(fileName));
        if (changed != m_changed.cend()) {
            ImportedText kept;
            kept.text = changed->text();
            kept.read = true;
            kept.encoding = GetPageEncoding(kept.text);
            return kept;
        }
    }
    ImportedText read = ReadImportedFile(fileName, CodePage, isPage);
    // Text that could not be decoded without loss would damage the file if saved, so the path is
    // remembered here.
    if (read.read && !read.lossless)
        m_keepAsRead.insert(fileName.toLower());
    return read;
}

// Returns false without saving for empty text, for a file kept as read and for a path outside the
// help folder. SavePage itself makes none of these checks.
bool TCHMDistill::WritePage(const QString &text, const QString &fileName)
{
    if (text.isEmpty() || IsKeptAsRead(fileName) || !Folder().Contains(fileName))
        return false;
    return SavePage(text, fileName);
}

bool TCHMDistill::SavePage(const QString &text, const QString &fileName)
{
    if (KeepChangesInMemory) {
        m_changed.insert(QDir::cleanPath(fileName), PackedText(text));
        return true;
    }
    return SavePageFile(text, fileName, PageWriteMode);
}

// Unsaved changes come before the file on disk, so callers get the current text in both modes.
TextFileContent TCHMDistill::ReadPage(const QString &fileName) const
{
    const auto changed = m_changed.constFind(QDir::cleanPath(fileName));
    if (changed == m_changed.cend())
        return ReadTextFile(fileName);
    TextFileContent kept;
    kept.text = changed->text();
    return kept;
}

bool TCHMDistill::PageExists(const QString &fileName) const
{
    return m_changed.contains(QDir::cleanPath(fileName)) || QFileInfo(fileName).isFile();
}

// Joins the two parts as they are, so rootFolder has to end with a delimiter.
QString TCHMDistill::PagePath(const QString &relativeUrl) const
{
    return ResolvePath(rootFolder + relativeUrl);
}

// Prefers the path as found in the folder; otherwise the resolved path is returned, so the caller
// gets a path even for a missing file.
QString TCHMDistill::ContentsPagePath(const QString &relativeUrl)
{
    const QString resolved = PagePath(relativeUrl);
    const QString found = Folder().FindFile(resolved);
    return found.isEmpty() ? resolved : found;
}

// Eighty percent of the contents count, rounded to the nearest whole number: 7 gives 5.6 and so 6.
int TCHMDistill::Threshold() const
{
    return int(std::lround(TocCount() * 0.8));
}

// Turns links between pages into bookmark links, for output as one document.
void TCHMDistill::Execute()
{
    RunSteps(true);
}

// Runs the same steps but leaves the links between pages as links to files.
void TCHMDistill::Execute2()
{
    RunSteps(false);
}

// The order matters. Files are collected from links already converted, pages from outside the
// contents are added before numbering so that they get numbers and bookmarks too, and bookmarks
// must exist before DistillPages writes them into links. ProcessTocLink2 comes after the pages are
// done.
void TCHMDistill::RunSteps(bool urlToBookmark)
{
    progress(QStringLiteral("Analyzing..."), 5);
    ProcessTocLink();
    FillFileList();
    ChangeCSS();
    progress(QStringLiteral("Preparing to distill pages..."), 10);
    RemoveSame();
    NonTocFileToToc();
    GetChapterNumber();
    GetBookmark();
    List.initializeUrls();
    progress(QStringLiteral("Distilling pages..."), 15);
    DistillPages(urlToBookmark);
    ProcessTocLink2();
}

void TCHMDistill::ProcessTocLink()
{
    for (int index = 0; index < List.Count(); ++index) {
        TTitleList *entry = List[index];
        if (entry->Status != 0)
            continue;
        // Every web address, not only "http://", stays as it is: as a page
        // link it would name a file that cannot exist.
        if (HasUrlScheme(entry->Url.trimmed()) && !entry->Url.trimmed().startsWith(u"ms-its:", Qt::CaseInsensitive)
            && !entry->Url.trimmed().startsWith(u"mk:@msitstore:", Qt::CaseInsensitive)) {
            // Status 3 marks a web address; the later steps here that open pages pass over it.
            entry->Status = 3;
            continue;
        }
        // The root folder serves as the current page, so contents links become relative to the
        // root.
        entry->Url = BackslashToSlash(ProcessDecompiledUrl(entry->Url, rootFolder));
    }
}

bool TCHMDistill::IsOutOfRootfolder(const QString &url) const
{
    // Both paths are resolved first, so ".." parts cannot hide that a link leaves the folder.
    return !ResolvePath(url).startsWith(ResolvePath(rootFolder), Qt::CaseInsensitive);
}

// Brings a link to a form relative to currentUrl. A link into a compiled file is reduced first and
// then runs through the rules below: "ms-its:own.chm::/html/a.htm" in own.chm becomes
// "/html/a.htm", which is then treated as a rooted link.
QString TCHMDistill::ProcessDecompiledUrl(const QString &url, const QString &currentUrl)
{
    QString result = url.trimmed();
    // 7 and 14 are the lengths of the two prefixes, where the help file's name starts.
    if (result.startsWith(u"ms-its:", Qt::CaseInsensitive))
        result = OtherHelpFileLink(result, 7);
    else if (result.startsWith(u"mk:@msitstore:", Qt::CaseInsensitive))
        result = OtherHelpFileLink(result, 14);
    // Web addresses are never converted.
    if (result.size() <= 2 || HasUrlScheme(result))
        return result;
    // A rooted link counts from the help folder, not from the disk. If it leads out of that
    // folder, only its file name is kept.
    if (result.startsWith(u'/') || result.startsWith(u'\\')) {
        const QString inRoot = result.mid(1);
        if (IsOutOfRootfolder(rootFolder + inRoot))
            return fileNameOf(inRoot);
        return MakeRelativeUrl(currentUrl, rootFolder + inRoot);
    }
    // A drive path means nothing in the unpacked folder: "C:\docs\a.htm" becomes "a.htm".
    if (result.at(1) == u':')
        return fileNameOf(result);
    if (result.contains(QLatin1String("..")) && IsOutOfRootfolder(folderOf(currentUrl) + result))
        return fileNameOf(result);
    return result;
}

// A link into a compiled file: into this one it becomes the path inside it;
// into another one beside it, that file is unpacked into a subfolder of the
// help folder (once) and the link leads there; otherwise the link is empty.
QString TCHMDistill::OtherHelpFileLink(const QString &url, int nameStart)
{
    const qsizetype separator = url.indexOf(QLatin1String("::"), nameStart);
    if (separator < 0)
        return url;
    const QString name = fileNameOf(url.mid(nameStart, separator - nameStart).trimmed());
    const QString rest = url.mid(separator + 2);
    // A project has no compiled file, so its base name with ".chm" stands for its own name.
    const QString ownName = chmFile.isEmpty() ? FileName + QStringLiteral(".chm") : fileNameOf(chmFile);
    if (name.compare(ownName, Qt::CaseInsensitive) == 0)
        return rest;
    return UnpackLinkedHelpFile(name, rest);
}

QString TCHMDistill::UnpackLinkedHelpFile(const QString &name, const QString &rest)
{
    // "." and ".." would make the target the help folder itself or its parent.
    if (name.isEmpty() || name == u'.' || name == QLatin1String(".."))
        return QString();
    const QString besideFolder = chmFile.isEmpty() ? rootFolder : QFileInfo(chmFile).absolutePath() + u'/';
    const QString source = FindFileIgnoringCase(besideFolder + name);
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return QString();
    const QString target = rootFolder + name + u'/';
    // An existing folder of that name counts as unpacked already, so further links to the same
    // file cost no second run.
    if (!QFileInfo(target).isDir()) {
        if (KeepChangesInMemory)
            return QString(); // never unpacked into the project itself
        TCHMDecompile linked;
        if (!linked.LoadFromCHM(source))
            return QString();
        linked.rootFolder = target;
        if (!linked.decompile().ok())
            return QString();
        // The cached folder does not know the files just unpacked; without this, lookups could
        // miss them.
        Folder().Refresh();
    }
    const bool rooted = rest.startsWith(u'/') || rest.startsWith(u'\\');
    return u'/' + name + (rooted ? rest : u'/' + rest);
}

// Besides the links, media="screen" becomes "all", since styles limited to screens would not apply
// in print.
QString TCHMDistill::ProcessSCR(const QString &s, const QString &currentUrl)
{
    return ReplaceAttributeValues(s, [&](const QString &, const QString &name, const QString &value) {
        if (IsLinkAttribute(name))
            return ProcessDecompiledUrl(value, currentUrl);
        if (name.compare(QLatin1String("media"), Qt::CaseInsensitive) == 0
            && value.compare(QLatin1String("screen"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("all");
        return value;
    });
}

void TCHMDistill::FillFileList()
{
    Files.Clear();
    CSSFiles.Clear();
    for (int index = 0; index < List.Count(); ++index) {
        TTitleList *entry = List[index];
        if (entry->Status != 0)
            continue;
        QString file;
        QString bookmark;
        SplitUrlBookmark(entry->Url, file, bookmark);
        if (file.isEmpty())
            continue;
        const QString path = ContentsPagePath(file);
        // A contents entry that leads out of the help folder is never touched.
        if (Folder().Contains(path))
            Files.Add(path, entry);
    }
    // All contents pages are in Files before the first is followed, so a link from one to another
    // does not count it as a page outside the contents.
    QStringList contentsPages;
    Files.ForEach([&contentsPages](const DistillFileList::Item &item) { contentsPages.append(item.Path); });
    for (const QString &page : std::as_const(contentsPages))
        GetLinkPages(page);
}

bool TCHMDistill::GetLinkPages(const QString &f)
{
    // Depth first through a list of its own: a long chain of linked pages
    // must not exhaust the stack.
    QStringList pending{f};
    // The walk ends even when pages link in circles: CollectLinks returns a page only when it
    // first enters NonTocicFiles.
    while (!pending.isEmpty()) {
        const QString page = pending.takeLast();
        const ImportedText read = ReadFile(page, true);
        if (!read.read)
            continue;
        const QString text = ProcessSCR(read.text, page);
        if (text != read.text || read.declarationAdded)
            WritePage(text, page);
        QStringList found;
        // Works on the converted text, so links that were "ms-its:" addresses are followed as
        // files too.
        CollectLinks(page, text, found);
        // Pages are taken from the end, so adding them in reverse lets the first link be visited
        // first.
        for (auto it = found.crbegin(); it != found.crend(); ++it)
            pending.append(*it);
    }
    return false;
}

// The pages and style sheets a page links to; new pages are added to
// NonTocicFiles and returned in found.
void TCHMDistill::CollectLinks(const QString &f, const QString &text, QStringList &found)
{
    AttributeScan scan;
    scan.OnAttribute = [&](const TagAttribute &attribute) {
        if (!IsLinkAttribute(attribute.Name))
            return;
        const QString value = text.mid(attribute.Start, attribute.End - attribute.Start).trimmed();
        if (value.isEmpty() || HasUrlScheme(value))
            return;
        const QString extension = LinkExtension(value);
        const bool page = IsPageExtension(extension);
        if (!page && extension.compare(QLatin1String(".css"), Qt::CaseInsensitive) != 0)
            return;
        // Links are relative to the linking page. One whose file is missing or lies outside the
        // help folder is dropped.
        const QString path = Folder().FindFile(ResolvePath(folderOf(f) + value));
        if (path.isEmpty() || !Folder().Contains(path))
            return;
        if (!page) {
            CSSFiles.Add(path);
        } else if (!Files.Contains(path) && !NonTocicFiles.Contains(path)) {
            NonTocicFiles.Add(path);
            found.append(path);
        }
    };
    ScanAttributes(text, scan);
}

void TCHMDistill::ChangeCSS()
{
    CSSFiles.ForEach([this](const DistillFileList::Item &item) {
        const ImportedText read = ReadFile(item.Path, false);
        const QString text = UnhideStyles(read.text);
        // A style sheet is saved only when changed and read without loss, as it is written back in
        // the encoding it was read in.
        if (text == read.text || !read.lossless || !Folder().Contains(item.Path))
            return;
        if (KeepChangesInMemory)
            m_changed.insert(QDir::cleanPath(item.Path), PackedText(text));
        else
            (void)SaveTextFile(text, item.Path, read.encoding, PageWriteMode);
    });
}

void TCHMDistill::NonTocFileToToc()
{
    if (Discard || NonTocicFiles.Count() == 0)
        return;
    // The pages go under one heading of level 0 at the end of the list. It has no URL, and its
    // status 2 keeps it out of the steps that handle entries of status 0.
    TTitleList *heading = List.Add();
    heading->Topic = Addenda;
    heading->Level = 0;
    heading->Status = 2;
    const QDir root(rootFolder);
    NonTocicFiles.ForEach([&](const DistillFileList::Item &item) {
        TTitleList *entry = List.Add();
        entry->Topic = TrimWhitespace(ExtractHtmlTitle(ReadFile(item.Path, true).text));
        // A page without a title takes Title3 of its topic, if there is one.
        if (entry->Topic.isEmpty()) {
            if (const TChmTopicFile *topic = TopicList.GetItemByFilename(item.Path))
                entry->Topic = topic->Title3;
        }
        entry->Level = 1;
        entry->Url = root.relativeFilePath(item.Path);
        entry->Status = 0;
        // The index entries of a page outside the contents come with it.
        entry->Keywords = UnplacedKeywords.take(UnplacedKey(entry->Url)).keywords;
        // The callback gets a read-only item, so the entry is set through a fresh lookup.
        NonTocicFiles.Find(item.Path)->Entry = entry;
    });
}

// Counts entries per level and restarts all deeper levels at each entry. Levels 0, 1, 2, 2, 0 give
// "1.", "1.1", "1.1.1", "1.1.2", "2.". A level outside 0 to 8 changes no counter, so that entry
// repeats the number before it.
void TCHMDistill::GetChapterNumber()
{
    int counters[9] = {};
    for (int index = 0; index < List.Count(); ++index) {
        TTitleList *entry = List[index];
        const int level = entry->Level;
        if (level >= 0 && level <= 8) {
            ++counters[level];
            for (int deeper = level + 1; deeper <= 8; ++deeper)
                counters[deeper] = 0;
        }
        QString number;
        if (counters[0] > 0)
            number += QString::number(counters[0]);
        number += u'.';
        if (counters[1] > 0)
            number += QString::number(counters[1]);
        for (int depth = 2; depth <= 8; ++depth) {
            if (counters[depth] > 0)
                number += u'.' + QString::number(counters[depth]);
        }
        entry->ChapterNumber = number;
    }
}

void TCHMDistill::GetBookmark()
{
    // The index makes each name unique, the fifth entry getting "Bookmark4". Entries added later
    // would have none.
    for (int index = 0; index < List.Count(); ++index)
        List[index]->Bookmark = QStringLiteral("Bookmark") + QString::number(index);
}

void TCHMDistill::DistillPages(bool urlToBookmark)
{
    // Keeps the first entry for each URL, ignoring case, so entries sharing a URL cause one
    // rewrite. A second pass over the same page would prefix its anchor names again.
    std::map<QString, TTitleList *> pages;
    for (int index = 0; index < List.Count(); ++index) {
        TTitleList *entry = List[index];
        if (!entry->Url.isEmpty())
            pages.try_emplace(entry->Url.toLower(), entry);
    }
    for (const auto &[url, entry] : pages) {
        if (entry->Status == 3)
            continue;
        // A URL with a bookmark part names no file and reads as empty.
        const QString path = Folder().FindFile(PagePath(entry->Url));
        if (path.isEmpty())
            continue;
        const ImportedText read = ReadFile(path, true);
        if (read.text.isEmpty())
            continue;
        // A frameset page only arranges other pages; status 2 takes it out of the steps for
        // ordinary entries.
        if (read.text.contains(QLatin1String("<frameset"), Qt::CaseInsensitive))
            entry->Status = 2;
        QString text = urlToBookmark ? ChangeUrlBookmark(read.text, *entry) : read.text;
        text = UnhideStyles(text);
        // An added declaration alone is reason enough to save, even when the text was not changed
        // here.
        if (text != read.text || read.declarationAdded)
            WritePage(text, path);
    }
}

// Points contents entries with a bookmark at the separate file that holds that part of the page.
// Entries whose page, topic or bookmark is not found keep their URL.
void TCHMDistill::ProcessTocLink2()
{
    for (int index = 0; index < List.Count(); ++index) {
        TTitleList *entry = List[index];
        if (entry->Status != 0)
            continue;
        QString file;
        QString bookmark;
        SplitUrlBookmark(entry->Url, file, bookmark);
        if (bookmark.isEmpty())
            continue;
        const QString path = Folder().FindFile(PagePath(file));
        const TChmTopicFile *topic = path.isEmpty() ? nullptr : TopicList.GetItemByFilename(path);
        const int piece = topic ? topic->Bookmarks.GetItemIdByName(bookmark) : -1;
        if (piece < 0)
            continue;
        const QString extension = LinkExtension(file);
        // The number goes before the extension: "a.htm#sec" with piece 2 becomes "a_2.htm", and
        // the bookmark is dropped.
        const QString renamed = file.left(file.size() - extension.size()) + u'_' + QString::number(piece) + extension;
        // Only a piece that was written may take the entry.
        if (PageExists(PagePath(renamed)))
            entry->Url = renamed;
    }
}

} // namespace Orivel
