#pragma once

#include "distill/chmdecompile.h"
#include "distill/distillfiles.h"
#include "distill/topicfile.h"
#include "text/packedtext.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

namespace Orivel {

// A case-insensitive, sorted set of full paths, each with the title-list
// entry it was first named by (or none).
class DistillFileList
{
public:
    struct Item
    {
        QString Path;
        TTitleList *Entry = nullptr;
    };
    int Count() const { return int(m_items.size()); }
    bool Contains(const QString &path) const { return m_items.count(path.toLower()) > 0; }
    // Adds the path unless it is there already; returns its item.
    Item &Add(const QString &path, TTitleList *entry = nullptr);
    void Clear() { m_items.clear(); }
    Item *Find(const QString &path);
    // In sorted order.
    template<typename F>
    void ForEach(F f) const
    {
        for (const auto &[key, item] : m_items)
            f(item);
    }

private:
    std::map<QString, Item> m_items; // key: the lower-case path
};

// Turns a decompiled help system into a clean, self-contained set of pages:
// follows the links of the contents pages to the other pages and style
// sheets, rewrites links into compiled files or out of the help folder, makes
// hidden content visible, cuts off the navigation header and footer most
// pages share, keeps each page's main content, splits pages where several
// contents entries point to bookmarks inside them, appends the pages that are
// not in the contents, numbers the entries as chapters and names a bookmark
// for each. Pages are changed in place, never outside rootFolder.
class TCHMDistill : public TCHMDecompile
{
public:
    TCHMDistill() = default;

    DistillFileList Files;
    bool AddHint = false;
    QString HintFormat; // "[Title No.]" stands for the target's chapter number
    bool Discard = false;
    QString Addenda;
    DistillFileList NonTocicFiles;
    DistillFileList CSSFiles;
    TChmTopicFileList TopicList;
    // Freshly unpacked pages are written straight; a help project's own pages
    // safely (temporary file and rename).
    WriteMode PageWriteMode = WriteMode::Safe;
    // An export distils the project's own pages: what would be written is
    // kept here instead, and nothing under rootFolder is changed.
    bool KeepChangesInMemory = false;

    // The whole distillation for a single-document export / for an import.
    void Execute();
    void Execute2();

    void ProcessTocLink();
    void FillFileList();
    bool GetLinkPages(const QString &f);
    QString ProcessSCR(const QString &s, const QString &currentUrl);
    QString ProcessDecompiledUrl(const QString &url, const QString &currentUrl);
    bool IsOutOfRootfolder(const QString &url) const;
    void ChangeCSS();
    void RemoveSame();
    void NonTocFileToToc();
    void GetChapterNumber();
    void GetBookmark();
    void DistillPages(bool urlToBookmark);
    QString ChangeUrlBookmark(const QString &str, const TTitleList &base);
    void ProcessTocLink2();

    int TocCount() const { return Files.Count(); }
    int Threshold() const;

    // The full path of a page named relative to rootFolder.
    QString PagePath(const QString &relativeUrl) const;
    // The same as the file on disk spells it, when it exists in another
    // letter case; the lists and topic files key pages by it.
    QString ContentsPagePath(const QString &relativeUrl);
    // Whether the file could not be read without loss and is left as it is.
    bool IsKeptAsRead(const QString &fileName) const { return m_keepAsRead.contains(fileName.toLower()); }
    // A page as the distillation left it: its changed text when the changes
    // are kept in memory, else the file.
    TextFileContent ReadPage(const QString &fileName) const;
    bool PageExists(const QString &fileName) const;
    // Writes a page's text (its charset decides the encoding), or keeps it in memory.
    bool SavePage(const QString &text, const QString &fileName);

protected:
    // Reads a page or style sheet in the help system's code page; remembers
    // the files that could not be read without loss, which are never written.
    ImportedText ReadFile(const QString &fileName, bool isPage);
    // Writes a page (its charset decides the encoding) when it lies inside
    // the help folder and was read without loss.
    bool WritePage(const QString &text, const QString &fileName);
    ImportFolder &Folder();

private:
    void RunSteps(bool urlToBookmark);
    QString UnpackLinkedHelpFile(const QString &name, const QString &rest);
    QString OtherHelpFileLink(const QString &url, int nameStart);
    void CollectLinks(const QString &f, const QString &text, QStringList &pending);

    ImportFolder m_folder;
    QSet<QString> m_keepAsRead; // lower-case paths read with loss
    QHash<QString, PackedText> m_changed; // cleaned path -> text, when kept in memory
};

} // namespace Orivel
