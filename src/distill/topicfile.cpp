/*
 * Splits a help page at its body and steps through the body one text block at a time, from the top
 * or the bottom. A search stops on the block tag that ends a non-empty block; the next call
 * finishes that tag and moves SamePointL or SamePointH past the block. Both directions share i,
 * FindText, Text and the tag fields, so a caller that changes direction has to set i and FindText
 * anew. The text can be parked compressed between steps and must be unparked before a search reads
 * Body.
 */
#include "distill/topicfile.h"

#include "distill/blocktext.h"
#include "distill/tagclasses.h"
#include "distill/chmdistill.h"
#include "text/blockremoval.h"
#include "text/htmlentities.h"
#include "text/htmlparts.h"
#include "text/stringutils.h"
#include "text/textfiles.h"

#include <algorithm>

namespace Orivel {

TChmTopicFile::TChmTopicFile(const QString &topicFile, const QString &title, TCHMDistill *owner)
    : Owner(owner)
    , Filename(topicFile)
    , Title1(title)
{
    // A page that cannot be read has an empty body; the distiller says nothing about it.
    const HtmlBodyParts parts =
        SplitHtmlBody(PreprocessForSpecialHelpAuthoringTools((owner ? owner->ReadPage(topicFile) : ReadTextFile(topicFile)).text));
    BeforeBody = parts.BeforeBody;
    Body = parts.Body;
    AfterBody = parts.AfterBody;
    Title2 = TrimWhitespace(DecodeHtmlEntities(ExtractHtmlTitle(BeforeBody)));
    h = int(Body.size());
    SamePointH = h;
    IniticalizeTags();
}

void TChmTopicFile::Park()
{
    if (m_parked)
        return;
    // The three parts are packed as one string, and Unpark cuts it by these two lengths: with 120
    // and 800, Body is characters 120 to 919 and AfterBody starts at 920, counting from 0.
    m_parkedBefore = int(BeforeBody.size());
    m_parkedBody = int(Body.size());
    m_parkedText = PackedText(BeforeBody + Body + AfterBody);
    BeforeBody = QString();
    Body = QString();
    AfterBody = QString();
    m_parked = true;
}

void TChmTopicFile::Unpark()
{
    if (!m_parked)
        return;
    const QString text = m_parkedText.text();
    BeforeBody = text.left(m_parkedBefore);
    Body = text.mid(m_parkedBefore, m_parkedBody);
    AfterBody = text.mid(m_parkedBefore + m_parkedBody);
    m_parked = false;
}

void TChmTopicFile::ParkUnchanged()
{
    if (m_parked)
        return;
    // The total length alone decides whether the packed copy is reused, so after an edit, even one
    // that keeps the length, the caller must use Park.
    if (m_parkedText.size() != BeforeBody.size() + Body.size() + AfterBody.size()) {
        Park();
        return;
    }
    BeforeBody = QString();
    Body = QString();
    AfterBody = QString();
    m_parked = true;
}

void TChmTopicFile::ReleaseScan()
{
    Text = QString();
    TagAll = QString();
    TagName = QString();
    m_upText = QString();
    m_upTagAll = QString();
    m_upTagName = QString();
    IniticalizeTags();
}

void TChmTopicFile::ReleaseText()
{
    ReleaseScan();
    BeforeBody = QString();
    Body = QString();
    AfterBody = QString();
    m_parkedText = PackedText();
    m_parked = false;
}

QString TChmTopicFile::PreprocessForSpecialHelpAuthoringTools(const QString &source)
{
    QString text = RemoveMarkedBlocks(source, QStringLiteral("<!-- Script version of NavHeader -->"),
                                      QStringLiteral("<!-- End script navheader version -->"));
    text = RemoveMarkedBlocks(text, QStringLiteral("<!-- NoScript version of navheader -->"),
                              QStringLiteral("<!-- End noscript navheader version -->"));
    // The digit 1 for the letters l keeps Word from reading an outline level.
    text.replace(QStringLiteral("mso-outline-level:"), QStringLiteral("mso-out1ine-1evel:"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("class=\"ph uicontrol\""), QStringLiteral("class=\"uicontrol\""),
                 Qt::CaseInsensitive);
    return text;
}

void TChmTopicFile::IniticalizeTags()
{
    m_open.Reset();
    CurrentIndex = 0;
}

bool TChmTopicFile::IsSimilar(const QString &s1, const QString &s2)
{
    return IsSimilarText(s1, s2);
}

bool TChmTopicFile::IsTitle(const QString &) const
{
    return IsSimilar(Text, Title1) || IsSimilar(Text, Title2);
}

int TChmTopicFile::SearchDown()
{
    if (Tags.Count() == 0)
        IniticalizeTags();
    // FindText still set means the last call stopped on a block tag. i, TagAll, TagName and
    // IsStartTag must be as that call left them, since the tag is handled only now and reading
    // goes on after it.
    if (FindText) {
        FindText = false;
        FinishDownBlockTag();
        TagAll.clear();
        ++i;
    } else {
        Text.clear();
    }
    if (i < 1)
        i = 1;
    const int end = std::min(h, int(Body.size()));
    for (; i <= end; ++i) {
        const QChar c = Body.at(i - 1);
        if (c == QLatin1Char('<')) {
            InTag = true;
            IsTagName = true;
            TagName.clear();
            TagAll = QStringLiteral("<");
        } else if (c == QLatin1Char('>')) {
            // A ">" in the text must not handle the previous tag again.
            const bool endsTag = InTag;
            InTag = false;
            IsTagName = false;
            TagAll += c;
            if (endsTag && !TagName.isEmpty() && HandleDownTag())
                return 0;
            TagAll.clear();
        } else if (InTag) {
            if (IsTagName) {
                if (IsBlockWhiteSpace(c))
                    IsTagName = false;
                else
                    TagName += c;
            }
            TagAll += c;
        } else if (!Tags[CurrentIndex]->NonDoc) {
            Text += c;
        }
    }
    // Reaching the end returns 0 just as a found block does; FindText tells them apart, and Text
    // may then hold leftover text that was not normalised.
    return 0;
}

// True when a block has been found and the scan stops on this tag.
bool TChmTopicFile::HandleDownTag()
{
    if (TagName.endsWith(QLatin1Char('/')))
        TagName.chop(1);
    IsStartTag = !TagName.startsWith(QLatin1Char('/'));
    if (!IsStartTag)
        TagName.remove(0, 1);
    if (TagName.compare(QLatin1String("img"), Qt::CaseInsensitive) == 0)
        Text += ImageTextName(TagAll);
    if (IsBlockTag(TagName)) {
        Text = NormaliseBlockText(Text);
        if (!Text.isEmpty()) {
            FindText = true;
            return true;
        }
    }
    FinishDownBlockTag();
    return false;
}

// The rest of a tag's handling, also where a call resumes after a block.
void TChmTopicFile::FinishDownBlockTag()
{
    if (IsBlockTag(TagName)) {
        // i stands on the tag's last character, so this is the position of its first: a
        // three-character tag ending at 12 gives 12 - 3 + 1 = 10.
        SamePointL = i - int(TagAll.size()) + 1;
        Text.clear();
    }
    if (IsStartTag) {
        if (!IsEmptyTag(TagName)) {
            // The flag is inherited, so a bold tag inside NOSCRIPT does not bring its text back
            // into the block.
            const bool parentNonDoc = Tags[CurrentIndex]->NonDoc;
            m_open.Push(TagName)->NonDoc = parentNonDoc || IsNonDocTag(TagName);
            CurrentIndex = m_open.Innermost();
        }
        return;
    }
    const int open = m_open.FindOpen(TagName);
    // Index 0 is the root and must stay open. An end tag without an open partner is ignored, and a
    // match also closes elements left open inside it.
    if (open >= 1) {
        m_open.CloseFrom(open);
        CurrentIndex = m_open.Innermost();
    }
}

namespace {

QString Reversed(const QString &text)
{
    QString result(text);
    std::reverse(result.begin(), result.end());
    return result;
}

} // namespace

int TChmTopicFile::SearchUp()
{
    m_upText.clear();
    if (FindText) {
        // Once a block was returned every later call resumes after its tag.
        SamePointH = i;
        --i;
    }
    Text.clear();
    if (i > int(Body.size()))
        i = int(Body.size());
    for (; i >= 1; --i) {
        const QChar c = Body.at(i - 1);
        if (c == QLatin1Char('>')) {
            InTag = true;
            IsTagName = true;
            m_upTagName.clear();
            m_upTagAll = QStringLiteral(">");
        } else if (c == QLatin1Char('<')) {
            if (HandleUpTag())
                return 0;
        } else if (InTag) {
            // Read backwards, a tag shows its attributes before its name. Each blank drops the
            // word gathered so far, so what remains at the "<" is the name: for a td tag with a
            // class, the attribute is dropped at the blank and "dt" is left to be reversed.
            if (IsBlockWhiteSpace(c))
                m_upTagName.clear();
            else
                m_upTagName += c;
            m_upTagAll += c;
        } else {
            m_upText += c;
        }
    }
    Text = Reversed(m_upText);
    return 0;
}

// True when a block has been found and the scan stops on this "<".
bool TChmTopicFile::HandleUpTag()
{
    InTag = false;
    IsTagName = false;
    m_upTagAll += QLatin1Char('<');
    TagAll = Reversed(m_upTagAll);
    TagName = Reversed(m_upTagName);
    // A stray "<" in the text must not handle the previous tag again.
    m_upTagName.clear();
    m_upTagAll.clear();
    if (TagName.isEmpty())
        return false;
    if (TagName.endsWith(QLatin1Char('/')))
        TagName.chop(1);
    IsStartTag = !TagName.startsWith(QLatin1Char('/'));
    if (!IsStartTag)
        TagName.remove(0, 1);
    // m_upText runs backwards, so the image's text goes in backwards too: "logo" is stored as
    // "ogol" and reads correctly once the block is reversed.
    if (TagName.compare(QLatin1String("img"), Qt::CaseInsensitive) == 0)
        m_upText += Reversed(ImageTextName(TagAll));
    if (!IsBlockTag(TagName))
        return false;
    // Reversing comes first, because an entity can be decoded only in reading order.
    const QString block = TrimWhitespace(DecodeHtmlEntities(CollapseWhitespace(Reversed(m_upText))));
    if (!block.isEmpty()) {
        Text = block;
        FindText = true;
        return true;
    }
    // No text lies between this tag and the block tag below it, so the mark moves up at once;
    // after a found block it waits for the next call.
    SamePointH = i;
    m_upText.clear();
    return false;
}

TChmTopicFile *TChmTopicFileList::Add(std::unique_ptr<TChmTopicFile> page)
{
    m_items.push_back(std::move(page));
    TChmTopicFile *added = m_items.back().get();
    // The key is taken once, so lookups do not follow a later change of Filename. Pages added as
    // Index.htm and then index.htm are both listed, but a lookup gives the first.
    const QString key = added->Filename.toLower();
    if (!m_byName.contains(key))
        m_byName.insert(key, added);
    return added;
}

void TChmTopicFileList::Clear()
{
    m_byName.clear();
    m_items.clear();
}

TChmTopicFile *TChmTopicFileList::GetItemByFilename(const QString &fileName) const
{
    return m_byName.value(fileName.toLower(), nullptr);
}

} // namespace Orivel
