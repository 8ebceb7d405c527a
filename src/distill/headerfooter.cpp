// The distiller's removal of what most pages share: the navigation header
// and footer, found by comparing the pages' blocks from the top and from the
// bottom, and the cutting of each page to its main content.

#include "distill/chmdistill.h"

#include "text/pathforms.h"
#include "text/stringutils.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Orivel {

namespace {

// A page's current block, prepared once per block so that the many
// comparisons of a pass can reject most pairs without the full similarity
// test. Every shortcut here is a necessary condition of IsSimilarText, so the
// answers are the same.
class BlockKey
{
public:
    void Set(const QString &text)
    {
        m_text = text;
        m_lower = text.toLower();
        m_histogram.fill(0);
        for (const QChar c : std::as_const(m_lower))
            ++m_histogram[c.unicode() % m_histogram.size()];
    }
    const QString &text() const { return m_text; }
    const QString &lower() const { return m_lower; }

    bool SimilarTo(const BlockKey &other) const
    {
        if (m_text.isEmpty() || other.m_text.isEmpty())
            return false;
        if (m_lower == other.m_lower)
            return true;
        const qsizetype a = m_lower.size();
        const qsizetype b = other.m_lower.size();
        if (a < 5 || b < 5 || std::abs(a - b) > 50)
            return false;
        // Each matched character pairs two equal characters, so no more can
        // match than the two texts have in common.
        qsizetype common = 0;
        for (std::size_t k = 0; k < m_histogram.size(); ++k)
            common += std::min(m_histogram[k], other.m_histogram[k]);
        if (common * 5 <= std::min(a, b) * 4)
            return false;
        return IsSimilarText(m_text, other.m_text);
    }

private:
    QString m_text;
    QString m_lower;
    std::array<int, 64> m_histogram{};
};

class SharedBlocks
{
public:
    SharedBlocks(TChmTopicFileList &pages, int tocCount, int threshold, bool up)
        : m_pages(pages)
        , m_threshold(threshold)
        , m_up(up)
        , m_keys(std::size_t(pages.Count()))
        , m_isReference(std::size_t(pages.Count()), false)
    {
        // A block is shared when enough contents pages have it. A large help
        // compares against an even sample of its contents pages, with the
        // threshold scaled to it: each page then costs what it costs in a
        // help of the sample's size, where all pages together would cost the
        // square of their number.
        tocCount = std::min(tocCount, pages.Count());
        const int references = std::min(tocCount, ReferencePages);
        for (int r = 0; r < references; ++r)
            m_references.push_back(int(std::int64_t(r) * tocCount / references));
        for (int k : m_references)
            m_isReference[std::size_t(k)] = true;
        if (references < tocCount)
            m_threshold = int(std::lround(double(threshold) * references / tocCount));
        int longest = 0;
        for (int k : m_references)
            longest = std::max(longest, pages[k]->BodyLength());
        // Room for blocks that grow when lower-cased.
        m_lengths.assign(std::size_t(longest) * 2 + 64, 0);
    }

    void Start()
    {
        for (int k = 0; k < m_pages.Count(); ++k) {
            TChmTopicFile *page = m_pages[k];
            page->IniticalizeTags();
            page->InTag = false;
            page->IsTagName = false;
            page->TagAll.clear();
            page->TagName.clear();
            if (m_up) {
                page->i = page->BodyLength();
            } else {
                page->i = 1;
                page->FindText = false;
            }
            Advance(k);
        }
    }

    // Moves every block that enough contents pages share into the header
    // (or footer) of the pages that have it.
    void Run()
    {
        for (int j = 0; j < m_pages.Count(); ++j) {
            while (Shared(j)) {
                for (int k = 0; k < m_pages.Count(); ++k) {
                    if (k != j && m_keys[std::size_t(k)].SimilarTo(m_keys[std::size_t(j)]))
                        Advance(k);
                }
                Advance(j);
            }
        }
    }

    void Advance(int k)
    {
        TChmTopicFile *page = m_pages[k];
        page->Unpark();
        if (m_up)
            page->SearchUp();
        else
            page->SearchDown();
        page->ParkUnchanged();
        BlockKey &key = m_keys[std::size_t(k)];
        if (m_isReference[std::size_t(k)])
            Count(key, -1);
        key.Set(page->Text);
        if (m_isReference[std::size_t(k)])
            Count(key, +1);
    }

private:
    // How many contents pages have each block, and how many blocks of each
    // length: a block can only be similar to one of nearly its length, so
    // most blocks are found unshared without a single comparison.
    void Count(const BlockKey &key, int step)
    {
        if (key.text().isEmpty())
            return;
        m_exact[key.lower()] += step;
        for (std::size_t n = std::size_t(key.lower().size()) + 1; n < m_lengths.size(); n += n & (~n + 1))
            m_lengths[n] += step;
    }
    int LengthsUpTo(qsizetype length) const
    {
        int sum = 0;
        for (std::size_t n = std::size_t(std::clamp<qsizetype>(length + 1, 0, qsizetype(m_lengths.size()) - 1)); n > 0;
             n -= n & (~n + 1))
            sum += m_lengths[n];
        return sum;
    }

    bool Shared(int j) const
    {
        const BlockKey &key = m_keys[std::size_t(j)];
        if (key.text().isEmpty() || m_threshold < 1)
            return false;
        const int self = m_isReference[std::size_t(j)] ? 1 : 0;
        if (m_exact.value(key.lower()) - self >= m_threshold)
            return true;
        const qsizetype length = key.lower().size();
        if (length < 5)
            return false;
        if (LengthsUpTo(length + 50) - LengthsUpTo(length - 51) - self < m_threshold)
            return false;
        int count = 0;
        int left = int(m_references.size()) - self;
        for (int c : m_references) {
            if (c == j)
                continue;
            --left;
            if (m_keys[std::size_t(c)].SimilarTo(key) && ++count >= m_threshold)
                return true;
            // The rest could not reach the threshold any more.
            if (count + left < m_threshold)
                return false;
        }
        return false;
    }

    static constexpr int ReferencePages = 1000;

    TChmTopicFileList &m_pages;
    int m_threshold;
    bool m_up;
    std::vector<BlockKey> m_keys;
    std::vector<int> m_references;   // the contents pages compared against, ascending
    std::vector<bool> m_isReference; // by page
    QHash<QString, int> m_exact;  // lower-case block of reference pages -> pages
    std::vector<int> m_lengths;   // Fenwick tree over the reference pages' block lengths
};

} // namespace

void TCHMDistill::RemoveSame()
{
    // 1. One topic file per page: the contents pages first, then the others.
    TopicList.Clear();
    // Each waits compressed until it is read again.
    Files.ForEach([this](const DistillFileList::Item &item) {
        TopicList.Add(std::make_unique<TChmTopicFile>(item.Path, item.Entry ? item.Entry->Topic : QString(), this))->Park();
    });
    NonTocicFiles.ForEach([this](const DistillFileList::Item &item) {
        TopicList.Add(std::make_unique<TChmTopicFile>(item.Path, QString(), this))->Park();
    });

    // 2, 3. Bookmarks that contents entries point to; a page named once
    // needs no pieces.
    struct Named
    {
        TTitleList *entry;
        TChmTopicFile *topic;
        QString file;
    };
    std::vector<Named> named;
    for (int index = 0; index < List.Count(); ++index) {
        TTitleList *entry = List[index];
        QString file;
        QString bookmark;
        SplitUrlBookmark(entry->Url, file, bookmark);
        if (file.isEmpty() || entry->Status == 3)
            continue;
        TChmTopicFile *topic = TopicList.GetItemByFilename(ContentsPagePath(file));
        if (!topic)
            continue;
        if (!bookmark.isEmpty() && !topic->Bookmarks.GetItemByName(bookmark)) {
            TBookmark *added = topic->Bookmarks.Add();
            added->Name = bookmark;
            added->Title = entry->Topic;
        }
        ++topic->QuoteCount;
        named.push_back({entry, topic, file});
    }
    for (const Named &n : named) {
        if (n.topic->QuoteCount == 1)
            n.entry->Url = n.file;
    }

    // 4, 5. The footer, from the bottom; its scan's state goes before the
    // header's is made.
    {
        SharedBlocks footer(TopicList, TocCount(), Threshold(), true);
        footer.Start();
        footer.Run();
    }
    for (int k = 0; k < TopicList.Count(); ++k)
        TopicList[k]->ReleaseScan();

    // 6, 7. The header, from the top, and a title block most pages begin with.
    SharedBlocks header(TopicList, TocCount(), Threshold(), false);
    header.Start();
    header.Run();
    int titles = 0;
    for (int k = 0; k < TocCount() && k < TopicList.Count(); ++k) {
        if (TopicList[k]->IsTitle(QString()))
            ++titles;
    }
    if (titles > TocCount() * 0.8) {
        for (int k = 0; k < TopicList.Count(); ++k) {
            TChmTopicFile *page = TopicList[k];
            if (page->IsTitle(QString()))
                page->TitleFound = true;
            page->Title3 = page->Text;
            header.Advance(k);
        }
        header.Run();
    }

    // 8. Each page keeps its main content, and its pieces when several
    // entries point into it.
    for (int k = 0; k < TopicList.Count(); ++k) {
        TChmTopicFile *page = TopicList[k];
        page->Unpark();
        // A frame set has no content of its own: distilled it would be
        // empty; kept, it makes its entry a heading later.
        const bool frames = page->Body.contains(QLatin1String("<frameset"), Qt::CaseInsensitive)
                            || page->BeforeBody.contains(QLatin1String("<frameset"), Qt::CaseInsensitive);
        if (!frames) {
            page->Body = page->Distiller();
            page->FindAnchors();
            if (page->QuoteCount > 1 && !IsKeptAsRead(page->Filename)) {
                page->ProcessBookmarks();
                page->Bookmarks.Sort();
                page->SplitFileByBookmark();
            }
            WritePage(page->BeforeBody + page->Body + page->AfterBody, page->Filename);
        }
        page->ReleaseText();
    }
}

} // namespace Orivel
