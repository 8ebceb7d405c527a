#include "distill/topicdistiller.h"

#include "distill/blocktext.h"
#include "distill/htmlblock.h"
#include "distill/tagclasses.h"
#include "distill/topicfile.h"
#include "distill/topicscan.h"
#include "text/stringutils.h"

#include <algorithm>
#include <utility>

namespace Orivel {

namespace {

// The visible text of markup, tags removed and blanks collapsed.
QString TextOfMarkup(const QString &markup)
{
    QString text;
    bool inTag = false;
    for (const QChar c : markup) {
        if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('>'))
            inTag = false;
        else if (!inTag)
            text += c.isSpace() ? QLatin1Char(' ') : c;
    }
    return text.simplified();
}

// Whether text holds a sentence: three words or more before a full stop,
// or a Chinese or Japanese full stop.
bool HoldsSentence(const QString &text)
{
    static const QString cjkEnds = QStringLiteral("\u3002\uFF01\uFF1F");
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (cjkEnds.contains(c))
            return true;
        if (c != QLatin1Char('.') && c != QLatin1Char('!') && c != QLatin1Char('?'))
            continue;
        if (i + 1 < text.size() && !text.at(i + 1).isSpace())
            continue; // "file.htm", "3.2"
        if (text.mid(from, i - from).split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3)
            return true;
        from = i + 1;
    }
    return false;
}

// The text of the whole that lies outside the chosen part, when the part is
// found in it.
QString TextOutside(const QString &whole, const QString &part)
{
    QString text = TextOfMarkup(whole);
    const QString inner = TextOfMarkup(part);
    const qsizetype at = text.indexOf(inner);
    if (inner.isEmpty() || at < 0)
        return QString();
    return text.remove(at, inner.size());
}

class ContentScanner
{
public:
    ContentScanner(const QString &body, const ContentScanOptions &options)
        : m_body(body)
        , m_options(options)
        , m_threshold(options.Piece ? 5 : 100)
    {
        m_open.Reset();
        if (options.Piece) {
            m_low = 0;
            m_high = int(body.size());
        } else {
            m_low = options.HeaderMark;
            m_high = options.FooterMark;
        }
    }

    ContentScanResult Run();

private:
    THtmlTag &At(int index) { return *m_tags[index]; }
    int Innermost() const { return m_open.Innermost(); }
    bool InMarks(int p) const { return m_low <= p && p <= m_high; }
    void Character(int p, QChar c);
    void TagComplete(int p);
    void BlockTag();
    void EmptyTag(int p);
    void StartTag(int p);
    void EndTag(int p);
    void Merge(int k, bool withTags);
    void Choose(const QString &content, int count);
    void CloseRange(int top, int bottom, int x);
    void Finish();

    const QString &m_body;
    const ContentScanOptions &m_options;
    THtmlTags m_tags;
    OpenElements m_open{m_tags};
    int m_low = 0;
    int m_high = 0;
    int m_threshold;
    int m_titleIndex = -1;
    bool m_contentFound = false;
    bool m_titleRuleDone = false; // pieces look at their first block only
    bool m_titleFound = false;
    // Sum of CharCount over the open elements, kept up to date so that deep
    // nestings do not make every tag walk the stack.
    qint64 m_openCount = 0;
    QString m_block;
    QString m_result;
    bool m_inTag = false;
    bool m_isTagName = false;
    QString m_tagName;
    QString m_tagAll;
};

ContentScanResult ContentScanner::Run()
{
    const int size = int(m_body.size());
    for (int p = 1; p <= size; ++p)
        Character(p, m_body.at(p - 1));
    Finish();
    return {m_result, m_titleFound};
}

void ContentScanner::Character(int p, QChar c)
{
    if (c == QLatin1Char('<')) {
        // An unfinished tag was text after all.
        if (!m_tagAll.isEmpty() && (m_options.Piece || m_low < p))
            At(Innermost()).Inner += m_tagAll;
        m_inTag = true;
        m_isTagName = true;
        m_tagName.clear();
        m_tagAll = QStringLiteral("<");
    } else if (c == QLatin1Char('>')) {
        m_inTag = false;
        m_isTagName = false;
        m_tagAll += c;
        TagComplete(p);
        m_tagAll.clear();
        m_tagName.clear();
    } else if (m_inTag) {
        if (m_isTagName) {
            if (IsBlockWhiteSpace(c))
                m_isTagName = false;
            else
                m_tagName += c;
        }
        m_tagAll += c;
    } else if (m_options.Piece || (m_low <= p && p <= m_high)) {
        // The footer mark is the "<" of the footer's first tag, so no text sits
        // on it; taking the mark itself keeps a page's last character when
        // there is no footer (the mark is then the body's length).
        THtmlTag &element = At(Innermost());
        element.InnerText += c;
        element.Inner += c;
        if (!element.NonDoc) {
            m_block += c;
            if (!IsBlockWhiteSpace(c) && (m_options.Piece || !element.Hide)) {
                ++element.CharCount;
                ++m_openCount;
            }
        }
    }
}

void ContentScanner::TagComplete(int p)
{
    if (m_tagName.isEmpty())
        return;
    bool isStart = true;
    if (m_options.Piece) {
        if (m_tagName.startsWith(QLatin1Char('/'))) {
            isStart = false;
            m_tagName.remove(0, 1);
        }
    } else {
        if (m_tagName == QLatin1String("/"))
            return;
        if (m_tagName.endsWith(QLatin1Char('/')))
            m_tagName.chop(1);
        isStart = !m_tagName.startsWith(QLatin1Char('/'));
        if (!isStart)
            m_tagName.remove(0, 1);
    }
    if (!m_contentFound && m_openCount > 200)
        m_contentFound = true;
    if (IsBlockTag(m_tagName))
        BlockTag();
    if (isStart && IsEmptyTag(m_tagName))
        EmptyTag(p);
    else if (isStart)
        StartTag(p);
    else
        EndTag(p);
}

void ContentScanner::BlockTag()
{
    const QString text = NormaliseBlockText(m_block);
    m_block.clear();
    if (text.isEmpty())
        return;
    if (m_options.Piece) {
        if (m_titleRuleDone)
            return;
        m_titleRuleDone = true;
        const bool shortLine = text.size() <= 49 && !text.endsWith(QLatin1Char('.'))
                               && !text.endsWith(QLatin1Char(':'));
        if (IsTitleLike(text, m_options.Title1) || shortLine) {
            m_titleFound = true;
            m_titleIndex = Innermost();
        }
        return;
    }
    if (m_titleFound || m_contentFound)
        return;
    if (IsSimilarText(text, m_options.Title1) || IsSimilarText(text, m_options.Title2)) {
        m_titleFound = true;
        m_titleIndex = Innermost();
        for (int k = 0; k <= Innermost(); ++k)
            At(k).Inner.clear();
    }
}

void ContentScanner::EmptyTag(int p)
{
    if (m_options.Piece) {
        At(Innermost()).Inner += m_tagAll;
        return;
    }
    if (!(m_low < p && p <= m_high))
        return;
    THtmlTag &element = At(Innermost());
    if (m_tagName.compare(QLatin1String("img"), Qt::CaseInsensitive) == 0 && !element.Hide
        && !IsNavigationImage(m_tagAll)) {
        element.CharCount += 150;
        m_openCount += 150;
    }
    element.Inner += m_tagAll;
}

void ContentScanner::StartTag(int p)
{
    const bool parentNonDoc = At(Innermost()).NonDoc;
    THtmlTag *element = m_open.Push(m_tagName);
    element->Start = m_tagAll;
    element->Block = IsContainerTag(m_tagName);
    element->NonDoc = parentNonDoc || IsNonDocTag(m_tagName);
    if (!m_options.Piece) {
        element->Hide = m_tagAll.contains(QLatin1String("display:none"), Qt::CaseInsensitive);
        element->NotCut = p < m_high;
        element->InTop = m_low < p;
    }
}

void ContentScanner::Merge(int k, bool withTags)
{
    THtmlTag &parent = At(k - 1);
    const int before = parent.CharCount;
    MergeIntoParent(std::move(At(k)), parent, withTags);
    m_openCount += parent.CharCount - before - At(k).CharCount;
    // Its count now lives in the parent; the removal below must not take it again.
    At(k).CharCount = 0;
}

void ContentScanner::Choose(const QString &content, int count)
{
    m_result = content;
    if (m_options.Piece)
        m_threshold = count + 5;
    else
        m_threshold = count + (count <= 300 ? 10 : 60);
    m_contentFound = true;
    m_titleIndex = -1;
}

// Merges the elements from top down to bottom into their parents, except that
// the title element's content is dropped with everything before it in its
// parent. x is the element its end tag closes.
void ContentScanner::CloseRange(int top, int bottom, int x)
{
    for (int k = top; k >= bottom; --k) {
        if (k == m_titleIndex) {
            At(k - 1).Inner.clear();
            m_titleIndex = k - 1;
        } else {
            Merge(k, m_options.Piece || At(k).InTop || k == x);
        }
    }
}

void ContentScanner::EndTag(int p)
{
    const int x = m_open.FindOpen(m_tagName);
    if (x < 1) {
        if (!m_options.Piece)
            At(Innermost()).Inner += m_tagAll;
        return;
    }
    THtmlTag &closed = At(x);
    closed.Tail = m_tagAll;
    if (m_options.Piece) {
        CloseRange(Innermost(), x + 1, x);
        if (closed.CharCount > m_threshold)
            Choose(closed.Start + closed.Inner + closed.Tail, closed.CharCount);
        CloseRange(x, x, x);
    } else if (p >= m_low && closed.NotCut) {
        if (closed.CharCount > m_threshold)
            Choose(closed.Start + closed.Inner + closed.Tail, closed.CharCount);
        CloseRange(Innermost(), x, x);
    }
    for (int k = x; k <= Innermost(); ++k)
        m_openCount -= At(k).CharCount;
    m_open.CloseFrom(x);
}

void ContentScanner::Finish()
{
    for (int k = Innermost(); k >= 1; --k) {
        THtmlTag &element = At(k);
        if (!m_options.Piece && !element.NotCut)
            continue;
        const int count = element.CharCount;
        // Merging leaves the element as it was, so its content is taken first
        // and the merge may then move it.
        const bool eligible = m_options.Piece ? IsBlockTag(element.Name) : IsContainerTag(element.Name);
        QString chosen;
        if (eligible && count > m_threshold)
            chosen = element.Start + element.Inner + QStringLiteral("</") + element.Name + QLatin1Char('>');
        MergeIntoParent(std::move(element), At(k - 1), m_options.Piece || element.InTop);
        if (!chosen.isNull())
            Choose(chosen, count);
    }
    const THtmlTag &root = At(0);
    if (root.CharCount > m_threshold)
        m_result = root.Inner;
    // Within the threshold lies page furniture ("Back to top", "Next"); a
    // whole sentence there is the page's own text, such as the lead-in
    // before a list, and keeps the whole content.
    else if (!m_options.Piece && !m_result.isEmpty() && HoldsSentence(TextOutside(root.Inner, m_result)))
        m_result = root.Inner;
    if (TrimWhitespace(m_result).isEmpty())
        m_result = root.Inner;
    if (TrimWhitespace(m_result).isEmpty()) {
        if (m_options.Piece) {
            m_result = m_body;
        } else {
            const int start = std::max(m_low, 1);
            m_result = m_body.mid(start - 1, std::max(0, m_high - m_low));
        }
    }
}

} // namespace

ContentScanResult ScanContent(const QString &body, const ContentScanOptions &options)
{
    return ContentScanner(body, options).Run();
}

} // namespace Orivel
