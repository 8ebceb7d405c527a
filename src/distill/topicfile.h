#pragma once

#include "distill/htmlblock.h"
#include "distill/topicbookmarks.h"
#include "distill/topicscan.h"
#include "text/packedtext.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Orivel {

class TCHMDistill;

// One HTML page while the distiller works on it: the page split at its body,
// block scans from the top and the bottom that find the shared header and
// footer, the extraction of the main content between them, its anchors, and
// the pieces cut at the bookmarks contents entries point to.
// Scan positions (i, SamePointL, SamePointH, bookmark positions) count from 1.
class TChmTopicFile
{
public:
    // Reads and splits the page; a page that cannot be read has an empty body.
    TChmTopicFile(const QString &topicFile, const QString &title, TCHMDistill *owner);

    TCHMDistill *Owner = nullptr;
    QString Filename;
    QStringList Anchors; // sorted, letter case ignored, no duplicates
    TBookmarks Bookmarks;
    int QuoteCount = 0;
    QString BeforeBody;
    QString Body;
    QString AfterBody;
    QString Title1;
    QString Title2;
    QString Title3;
    bool InTag = false;
    bool IsTagName = false;
    bool IsStartTag = false;
    bool FindText = false;
    QString TagAll;
    QString TagName;
    QString Text;
    int CurrentIndex = 0;
    int i = 1;
    int L = 0;
    int h = 0;
    int SamePointH = 0;
    int SamePointL = 0;
    bool TitleFound = false;
    THtmlTags Tags;

    // Empties Tags and pushes the root sentinel.
    void IniticalizeTags();
    // The next block below the scan position, in Text; moves SamePointL.
    int SearchDown();
    // The next block above the scan position, in Text; moves SamePointH.
    int SearchUp();
    static bool IsSimilar(const QString &s1, const QString &s2);
    // Whether the current Text looks like the page's title (the argument is unused).
    bool IsTitle(const QString &str) const;
    // The page's main content between the header and footer marks.
    QString Distiller();
    void FindAnchors();
    void ProcessBookmarks();
    void SplitFileByBookmark();
    static QString PreprocessForSpecialHelpAuthoringTools(const QString &source);

    // Between the steps that read it, the page's text (BeforeBody, Body,
    // AfterBody) can wait compressed, so that thousands of pages fit. Park
    // compresses the text; Unpark brings it back and keeps the compressed
    // copy, which ParkUnchanged takes again when the text was only read.
    void Park();
    void Unpark();
    void ParkUnchanged();
    // Frees what a scan gathered (the marks it set stay).
    void ReleaseScan();
    // Frees the page's text and the state of its scans once the page is
    // written; what later steps read (anchors, bookmarks, titles) stays.
    void ReleaseText();
    int BodyLength() const { return m_parked ? m_parkedBody : int(Body.size()); }

private:
    bool HandleDownTag();
    void FinishDownBlockTag();
    bool HandleUpTag();
    void AddAnchor(const QString &name);

    OpenElements m_open{Tags};
    bool m_parked = false;
    PackedText m_parkedText;
    int m_parkedBefore = 0;
    int m_parkedBody = 0;
    QString m_upText; // SearchUp gathers its text reversed, so each character costs O(1)
    QString m_upTagAll;
    QString m_upTagName;
};

// Owning list of the pages of one distillation.
class TChmTopicFileList
{
public:
    int Count() const { return int(m_items.size()); }
    TChmTopicFile *Items(int index) const { return m_items.at(std::size_t(index)).get(); }
    TChmTopicFile *operator[](int index) const { return Items(index); }
    TChmTopicFile *Add(std::unique_ptr<TChmTopicFile> page);
    void Clear();
    // The first page whose file name matches ignoring letter case, or none.
    TChmTopicFile *GetItemByFilename(const QString &fileName) const;

private:
    std::vector<std::unique_ptr<TChmTopicFile>> m_items;
    // Lower-case file name to the first page: thousands of lookups stay linear.
    QHash<QString, TChmTopicFile *> m_byName;
};

// Content of one bookmark piece of a page: the smallest element holding more
// than five visible characters, after dropping a leading title block.
QString DistillPiece(const QString &piece, const QString &title);
// Same text ignoring case, or one containing the other with lengths close enough.
bool IsTitleLike(const QString &s, const QString &title);
// Wraps a piece that begins or ends inside a table row or cell in the table
// tags it lacks.
QString RepairTableFragment(const QString &text);

} // namespace Orivel
