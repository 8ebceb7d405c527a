#include "export/docxdocument.h"

#include "project/docpdfsettings.h"
#include "export/keywordindex.h"
#include "distill/titlelist.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace Orivel {

namespace {

const QString XmlDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
const QString WordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString RelationshipNamespace = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// The package writer's context, whose texts this file shares.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ZipPackage)
};

// Header and footer distances from the page edge, in twips.
constexpr int HeaderDistance = 709;
// Body text in memory (UTF-16 units) beyond which it goes to the spool file.
constexpr qsizetype SpoolFrom = 1 << 20;

QString colorOf(int color)
{
    return QStringLiteral("%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString fontProperties(const TDocFont &font)
{
    QString pr;
    if (!font.Name.isEmpty())
        pr += QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\"/>").arg(XmlEscaped(font.Name));
    pr += font.Bold ? QStringLiteral("<w:b/><w:bCs/>") : QStringLiteral("<w:b w:val=\"0\"/><w:bCs w:val=\"0\"/>");
    if (font.Italic)
        pr += QLatin1String("<w:i/><w:iCs/>");
    if (font.StrikeOut)
        pr += QLatin1String("<w:strike/>");
    pr += QStringLiteral("<w:color w:val=\"%1\"/>").arg(colorOf(font.Color));
    if (font.Size > 0)
        pr += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(font.Size * 2);
    if (font.Underline)
        pr += QLatin1String("<w:u w:val=\"single\"/>");
    return pr;
}

QString textRun(const QString &text, const QString &runProperties = QString())
{
    const QString pr = runProperties.isEmpty() ? QString() : QLatin1String("<w:rPr>") + runProperties + QLatin1String("</w:rPr>");
    return QLatin1String("<w:r>") + pr + QLatin1String("<w:t xml:space=\"preserve\">") + XmlEscaped(text)
           + QLatin1String("</w:t></w:r>");
}

// A complex field: its instruction and the result shown until it is computed.
QString field(const QString &instruction, const QString &cachedResult, const QString &runProperties = QString())
{
    const QString pr = runProperties.isEmpty() ? QString() : QLatin1String("<w:rPr>") + runProperties + QLatin1String("</w:rPr>");
    QString xml = QStringLiteral("<w:r>%2<w:fldChar w:fldCharType=\"begin\"/></w:r>"
                                 "<w:r>%2<w:instrText xml:space=\"preserve\"> %1 </w:instrText></w:r>")
                      .arg(XmlEscaped(instruction), pr);
    if (!cachedResult.isEmpty())
        xml += QLatin1String("<w:r>") + pr + QLatin1String("<w:fldChar w:fldCharType=\"separate\"/></w:r>")
               + textRun(cachedResult, runProperties);
    return xml + QLatin1String("<w:r>") + pr + QLatin1String("<w:fldChar w:fldCharType=\"end\"/></w:r>");
}

QString relationshipType(const QString &type)
{
    return RelationshipNamespace + u'/' + type;
}

QString contentTypeOfExtension(const QString &extension)
{
    if (extension == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (extension == QLatin1String("svg"))
        return QStringLiteral("image/svg+xml");
    return QStringLiteral("image/") + extension;
}

QByteArray bytesOf(const QString &xml)
{
    return xml.toUtf8();
}

} // namespace

int MillimetresToTwips(int millimetres)
{
    return int(std::lround(millimetres * 2.85)) * 20;
}

QSize PaperTwips(const TDocPDFSettings &settings)
{
    switch (settings.PaperSize) {
    case 2: // Letter
        return QSize(12240, 15840);
    case 23: // Tabloid
        return QSize(15840, 24480);
    case 4: // Legal
        return QSize(12240, 20160);
    case 6: // A3
        return QSize(16838, 23811);
    case 11: // B5
        return QSize(10318, 14570);
    case 41:
        if (settings.Width > 0 && settings.Height > 0)
            return QSize(MillimetresToTwips(settings.Width), MillimetresToTwips(settings.Height));
        break;
    default:
        break;
    }
    return QSize(11906, 16838); // A4
}

bool StartsNewPage(int startNewPage, int level)
{
    switch (startNewPage) {
    case 0:
        return false;
    case 1:
        return level == 0;
    case 2:
        return true;
    default:
        return startNewPage >= 3 && level < startNewPage - 1;
    }
}

QString EntryHeadingText(const TTitleList &entry, bool titleNumber)
{
    return titleNumber && !entry.ChapterNumber.isEmpty() ? entry.ChapterNumber + u' ' + entry.Topic : entry.Topic;
}

DocxDocument::DocxDocument(const TDocPDFSettings &settings, const QString &title)
    : m_settings(settings), m_title(title), m_page(PaperTwips(settings))
{
}

int DocxDocument::TextWidth() const
{
    // A page narrower than its margins still gets a usable column.
    return std::max(1440, m_page.width() - MillimetresToTwips(m_settings.Left) - MillimetresToTwips(m_settings.Right));
}

QString DocxDocument::paragraphProperties(const QString &inner)
{
    QString pr = inner;
    if (m_breakBefore) {
        // pageBreakBefore follows pStyle and keepNext in the schema's order.
        const qsizetype afterStyle = pr.indexOf(QLatin1String("/>"), pr.indexOf(QLatin1String("<w:pStyle")));
        const qsizetype at = pr.startsWith(QLatin1String("<w:pStyle")) ? afterStyle + 2 : 0;
        pr.insert(at, QLatin1String("<w:pageBreakBefore/>"));
        m_breakBefore = false;
    }
    return pr.isEmpty() ? QString() : QLatin1String("<w:pPr>") + pr + QLatin1String("</w:pPr>");
}

void DocxDocument::AddCover(const QString &subtitle, const QString &pictureXml)
{
    m_hasCover = true;
    for (int i = 0; i < 6; ++i)
        m_body += QLatin1String("<w:p/>");
    m_body += QLatin1String("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>")
              + textRun(m_title, QStringLiteral("<w:sz w:val=\"72\"/><w:szCs w:val=\"72\"/>")) + QLatin1String("</w:p>");
    m_body += pictureXml;
    if (!subtitle.trimmed().isEmpty()) {
        m_body += QLatin1String("<w:p><w:pPr><w:spacing w:before=\"240\"/><w:jc w:val=\"center\"/></w:pPr>")
                  + textRun(subtitle.trimmed(), QStringLiteral("<w:sz w:val=\"36\"/><w:szCs w:val=\"36\"/>"))
                  + QLatin1String("</w:p>");
    }
    // The date of the build below the title, as the document's language writes it.
    const QLocale locale(QString(m_language).replace(u'-', u'_'));
    m_body += QLatin1String("<w:p><w:pPr><w:pBdr><w:top w:val=\"single\" w:sz=\"8\" w:space=\"12\" w:color=\"808080\"/>"
                            "</w:pBdr><w:spacing w:before=\"480\"/><w:jc w:val=\"center\"/></w:pPr>")
              + textRun(locale.toString(QDate::currentDate(), QLocale::LongFormat),
                        QStringLiteral("<w:color w:val=\"595959\"/><w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/>"))
              + QLatin1String("</w:p>");
    m_body += QLatin1String("<w:p/><w:p/>");
    // The cover is a section of its own: no header, no page number.
    m_body += QLatin1String("<w:p><w:pPr>") + sectionProperties(false, false) + QLatin1String("</w:pPr></w:p>");
}

void DocxDocument::AddTableOfContents(const TTitleLists &list)
{
    m_body += QLatin1String("<w:p>") + paragraphProperties(QString())
              + textRun(m_settings.TOCCaption, QStringLiteral("<w:sz w:val=\"56\"/><w:szCs w:val=\"56\"/>"))
              + QLatin1String("</w:p>");
    const int lowest = std::clamp(m_settings.ShowLevel, 1, 9);
    for (int i = 0; i < list.Count(); ++i) {
        const TTitleList &entry = *list[i];
        if (entry.Level + 1 > lowest || entry.Level < 0)
            continue;
        const QString bookmark = XmlEscaped(entry.Bookmark);
        m_body += QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"TOC%1\"/></w:pPr>").arg(entry.Level + 1);
        m_body += QStringLiteral("<w:hyperlink w:anchor=\"%1\" w:history=\"1\">").arg(bookmark);
        // Clickable, but with the look of the contents, not of a link.
        const QString linkStyle = QStringLiteral("<w:rStyle w:val=\"%1\"/><w:color w:val=\"auto\"/><w:u w:val=\"none\"/>")
                                      .arg(ContentsLinkStyleId());
        m_body += textRun(EntryHeadingText(entry, m_settings.TitleNumber), linkStyle);
        m_body += QLatin1String("<w:r><w:rPr>") + linkStyle + QLatin1String("</w:rPr><w:tab/></w:r>");
        m_body += field(QStringLiteral("PAGEREF %1 \\h").arg(entry.Bookmark), QStringLiteral("1"), linkStyle);
        m_body += QLatin1String("</w:hyperlink></w:p>");
        spoolIfLarge();
    }
    AddPageBreak();
}

void DocxDocument::AddHeading(const TTitleList &entry, const QString &indexKeywords)
{
    const int level = std::clamp(entry.Level + 1, 1, 9);
    const int id = m_resources.NextBookmarkId();
    m_body += QLatin1String("<w:p>") + paragraphProperties(QStringLiteral("<w:pStyle w:val=\"Heading%1\"/>").arg(level));
    m_body += QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>").arg(id).arg(XmlEscaped(entry.Bookmark));
    m_body += textRun(EntryHeadingText(entry, m_settings.TitleNumber));
    m_body += QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(id);
    if (!indexKeywords.isEmpty()) {
        QString lines = indexKeywords;
        lines.replace(QStringLiteral("`\\"), QStringLiteral("\n"));
        lines.replace(u'/', u':');
        for (QString line : lines.split(u'\n', Qt::SkipEmptyParts)) {
            line.remove(u'"');
            m_body += field(QStringLiteral("XE \"%1\"").arg(line), QString());
        }
    }
    m_body += QLatin1String("</w:p>");
    spoolIfLarge();
}

void DocxDocument::AddContent(const QString &bodyXml)
{
    if (bodyXml.isEmpty())
        return;
    if (m_breakBefore) {
        m_body += QLatin1String("<w:p>") + paragraphProperties(QString()) + QLatin1String("</w:p>");
    }
    m_body += bodyXml;
    static const QRegularExpression font(QStringLiteral("<w:rFonts w:ascii=\"([^\"]+)\""));
    for (auto it = font.globalMatch(bodyXml); it.hasNext();) {
        const QString family = it.next().captured(1);
        if (!m_contentFonts.contains(family))
            m_contentFonts += family;
    }
    spoolIfLarge();
}

void DocxDocument::AddWebAddress(const QString &url)
{
    const QString address = url.trimmed();
    if (address.isEmpty())
        return;
    // A script address is shown, never made a link a reader would follow.
    if (address.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive)) {
        m_body += QLatin1String("<w:p>") + paragraphProperties(QString()) + textRun(address) + QLatin1String("</w:p>");
        return;
    }
    const QString id = m_resources.ExternalLink(address);
    m_body += QLatin1String("<w:p>") + paragraphProperties(QString())
              + QStringLiteral("<w:hyperlink r:id=\"%1\" w:history=\"1\">").arg(id)
              + textRun(address, QStringLiteral("<w:rStyle w:val=\"%1\"/>").arg(HyperlinkStyleId()))
              + QLatin1String("</w:hyperlink></w:p>");
}

void DocxDocument::AddKeywordIndex(const std::vector<IndexTerm> &terms, const QString &caption)
{
    if (terms.empty())
        return;
    // The body so far is a section of its own; the heading begins a page,
    // and the terms below it flow in two columns.
    m_body += QLatin1String("<w:p><w:pPr>") + sectionProperties(true, m_hasCover) + QLatin1String("</w:pPr></w:p>");
    m_breakBefore = false;
    const int id = m_resources.NextBookmarkId();
    m_body += QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/>%1</w:pPr>"
                             "<w:bookmarkStart w:id=\"%2\" w:name=\"KeywordIndex\"/>%3<w:bookmarkEnd w:id=\"%2\"/></w:p>")
                  .arg(sectionProperties(true, false), QString::number(id), textRun(caption));
    QChar letter;
    for (const IndexTerm &term : terms) {
        const QChar first = term.main.front().toUpper();
        if (term.sub.isEmpty() && first != letter) {
            letter = first;
            m_body += QLatin1String("<w:p><w:pPr><w:pStyle w:val=\"IndexHeading\"/></w:pPr>") + textRun(QString(letter))
                      + QLatin1String("</w:p>");
        }
        m_body += QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Index%1\"/></w:pPr>").arg(term.sub.isEmpty() ? 1 : 2);
        m_body += textRun(term.sub.isEmpty() ? term.main : term.sub);
        for (qsizetype i = 0; i < term.bookmarks.size(); ++i) {
            m_body += textRun(i == 0 ? QStringLiteral("  ") : QStringLiteral(", "));
            m_body += field(QStringLiteral("PAGEREF %1 \\h").arg(term.bookmarks.at(i)), QStringLiteral("1"));
        }
        m_body += QLatin1String("</w:p>");
        spoolIfLarge();
    }
    // The columns end with a section of their own, so that they are
    // balanced on the index's last page.
    m_body += QLatin1String("<w:p><w:pPr>") + sectionProperties(true, false, 2, true) + QLatin1String("</w:pPr></w:p>");
    m_hasIndex = true;
}

QString DocxDocument::sectionProperties(bool withHeaderFooter, bool restartNumbering, int columns, bool continuous) const
{
    QString xml = QLatin1String("<w:sectPr>");
    if (withHeaderFooter && m_settings.Header)
        xml += QLatin1String("<w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/>");
    if (withHeaderFooter && m_settings.Footer)
        xml += QLatin1String("<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>");
    if (continuous)
        xml += QLatin1String("<w:type w:val=\"continuous\"/>");
    xml += QStringLiteral("<w:pgSz w:w=\"%1\" w:h=\"%2\"/>").arg(m_page.width()).arg(m_page.height());
    xml += QStringLiteral("<w:pgMar w:top=\"%1\" w:right=\"%2\" w:bottom=\"%3\" w:left=\"%4\" w:header=\"%5\" "
                          "w:footer=\"%5\" w:gutter=\"0\"/>")
               .arg(MillimetresToTwips(m_settings.Top))
               .arg(MillimetresToTwips(m_settings.Right))
               .arg(MillimetresToTwips(m_settings.Bottom))
               .arg(MillimetresToTwips(m_settings.Left))
               .arg(HeaderDistance);
    if (restartNumbering)
        xml += QLatin1String("<w:pgNumType w:start=\"1\"/>");
    if (columns > 1)
        xml += QStringLiteral("<w:cols w:num=\"%1\" w:space=\"567\"/>").arg(columns);
    return xml + QLatin1String("</w:sectPr>");
}

QString DocxDocument::documentStart() const
{
    return XmlDeclaration
           + QStringLiteral("<w:document xmlns:w=\"%1\" xmlns:r=\"%2\" "
                            "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"><w:body>")
                 .arg(WordNamespace, RelationshipNamespace);
}

QString DocxDocument::documentEnd() const
{
    const QString last = m_hasIndex ? sectionProperties(true, false, 1, true) : sectionProperties(true, m_hasCover);
    return last + QLatin1String("</w:body></w:document>");
}

void DocxDocument::spoolIfLarge()
{
    if (m_body.size() < SpoolFrom || !m_spoolError.isEmpty())
        return;
    if (!m_spool) {
        m_spool = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/orivel-document-XXXXXX.xml"));
        if (!m_spool->open()) {
            m_spoolError = m_spool->errorString();
            m_spool.reset();
            return;
        }
        writeToSpool(documentStart());
    }
    writeToSpool(m_body);
    m_body.clear();
}

bool DocxDocument::writeToSpool(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (m_spool->write(bytes) != bytes.size() && m_spoolError.isEmpty())
        m_spoolError = m_spool->errorString();
    return m_spoolError.isEmpty();
}

QString DocxDocument::stylesXml() const
{
    QString xml = XmlDeclaration + QStringLiteral("<w:styles xmlns:w=\"%1\">").arg(WordNamespace);
    xml += QLatin1String(
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/>"
        "<w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/>");
    const QString language = XmlEscaped(m_language.isEmpty() ? QStringLiteral("en-US") : m_language);
    xml += QStringLiteral("<w:lang w:val=\"%1\"/>").arg(language);
    xml += QLatin1String(
        "</w:rPr></w:rPrDefault>"
        "<w:pPrDefault><w:pPr><w:spacing w:after=\"120\" w:line=\"264\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
        "</w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>");
    xml += QStringLiteral("<w:style w:type=\"character\" w:styleId=\"%1\"><w:name w:val=\"Hyperlink\"/><w:uiPriority w:val=\"99\"/>"
                          "<w:unhideWhenUsed/><w:rPr><w:color w:val=\"0563C1\"/><w:u w:val=\"single\"/></w:rPr></w:style>"
                          "<w:style w:type=\"character\" w:styleId=\"%2\"><w:name w:val=\"Contents Link\"/></w:style>")
               .arg(HyperlinkStyleId(), ContentsLinkStyleId());
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level) {
        xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"Heading%1\"><w:name w:val=\"heading %1\"/>"
                              "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:uiPriority w:val=\"9\"/><w:qFormat/>"
                              "<w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before=\"%2\" w:after=\"120\"/>"
                              "<w:outlineLvl w:val=\"%3\"/></w:pPr><w:rPr>%4</w:rPr></w:style>")
                   .arg(level)
                   .arg(level <= 2 ? 360 : 240)
                   .arg(level - 1)
                   .arg(fontProperties(m_settings.HeadingFont(level)));
    }
    for (int level = 1; level <= 9; ++level) {
        xml += QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"TOC%1\"><w:name w:val=\"toc %1\"/>"
                              "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:pPr>"
                              "<w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"%2\"/></w:tabs>"
                              "<w:spacing w:after=\"60\"/><w:ind w:left=\"%3\"/></w:pPr></w:style>")
                   .arg(level)
                   .arg(TextWidth())
                   .arg((level - 1) * 240);
    }
    xml += QLatin1String(
        "<w:style w:type=\"paragraph\" w:styleId=\"IndexHeading\"><w:name w:val=\"index heading\"/><w:basedOn w:val=\"Normal\"/>"
        "<w:next w:val=\"Index1\"/><w:pPr><w:keepNext/><w:spacing w:before=\"200\" w:after=\"60\"/></w:pPr>"
        "<w:rPr><w:b/><w:bCs/><w:sz w:val=\"26\"/><w:szCs w:val=\"26\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Index1\"><w:name w:val=\"index 1\"/><w:basedOn w:val=\"Normal\"/>"
        "<w:pPr><w:spacing w:after=\"0\"/><w:ind w:left=\"240\" w:hanging=\"240\"/></w:pPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Index2\"><w:name w:val=\"index 2\"/><w:basedOn w:val=\"Normal\"/>"
        "<w:pPr><w:spacing w:after=\"0\"/><w:ind w:left=\"480\" w:hanging=\"240\"/></w:pPr></w:style>");
    xml += m_resources.Classes().StylesXml();
    return xml + QLatin1String("</w:styles>");
}

ZipParts DocxDocument::Parts()
{
    ZipParts parts;
    const bool header = m_settings.Header;
    const bool footer = m_settings.Footer;

    QString types = XmlDeclaration
                    + QLatin1String("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>");
    for (const QString &extension : m_resources.MediaExtensions())
        types += QStringLiteral("<Default Extension=\"%1\" ContentType=\"%2\"/>").arg(extension, contentTypeOfExtension(extension));
    const QString wordml = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
    const auto override = [&](const QString &part, const QString &type) {
        types += QStringLiteral("<Override PartName=\"%1\" ContentType=\"%2\"/>").arg(part, type);
    };
    override(QStringLiteral("/word/document.xml"), wordml + QStringLiteral("document.main+xml"));
    override(QStringLiteral("/word/styles.xml"), wordml + QStringLiteral("styles+xml"));
    override(QStringLiteral("/word/settings.xml"), wordml + QStringLiteral("settings+xml"));
    override(QStringLiteral("/word/numbering.xml"), wordml + QStringLiteral("numbering+xml"));
    if (header)
        override(QStringLiteral("/word/header1.xml"), wordml + QStringLiteral("header+xml"));
    if (footer)
        override(QStringLiteral("/word/footer1.xml"), wordml + QStringLiteral("footer+xml"));
    override(QStringLiteral("/docProps/core.xml"), QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"));
    types += QLatin1String("</Types>");
    parts.push_back({QStringLiteral("[Content_Types].xml"), bytesOf(types)});

    parts.push_back({
        QStringLiteral("_rels/.rels"),
        bytesOf(XmlDeclaration
                + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                 "<Relationship Id=\"rId1\" Type=\"%1\" Target=\"word/document.xml\"/>"
                                 "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
                                 "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
                                 "</Relationships>")
                      .arg(relationshipType(QStringLiteral("officeDocument"))))});

    parts.push_back({
        QStringLiteral("docProps/core.xml"),
        bytesOf(XmlDeclaration
                + QStringLiteral("<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/"
                                 "core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                                 "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                 "<dc:title>%1</dc:title><dcterms:created xsi:type=\"dcterms:W3CDTF\">%2</dcterms:created>"
                                 "</cp:coreProperties>")
                      .arg(XmlEscaped(m_title), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)))});

    QString rels = XmlDeclaration
                   + QLatin1String("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    const auto relationship = [&](const QString &id, const QString &type, const QString &target, bool external) {
        rels += QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"%4/>")
                    .arg(id, relationshipType(type), XmlEscaped(target),
                         external ? QStringLiteral(" TargetMode=\"External\"") : QString());
    };
    relationship(DocxResources::StylesId(), QStringLiteral("styles"), QStringLiteral("styles.xml"), false);
    relationship(QStringLiteral("rIdSettings"), QStringLiteral("settings"), QStringLiteral("settings.xml"), false);
    relationship(QStringLiteral("rIdNumbering"), QStringLiteral("numbering"), QStringLiteral("numbering.xml"), false);
    if (header)
        relationship(QStringLiteral("rIdHeader"), QStringLiteral("header"), QStringLiteral("header1.xml"), false);
    if (footer)
        relationship(QStringLiteral("rIdFooter"), QStringLiteral("footer"), QStringLiteral("footer1.xml"), false);
    for (const auto &r : m_resources.Relationships())
        relationship(r.id, r.type, r.target, r.external);
    rels += QLatin1String("</Relationships>");

    if (!m_spool) {
        parts.push_back({QStringLiteral("word/document.xml"), bytesOf(documentStart() + m_body + documentEnd()), {}});
    } else {
        if (!m_spoolFinished) {
            writeToSpool(m_body + documentEnd());
            m_spool->flush();
            m_body.clear();
            m_spoolFinished = true;
        }
        parts.push_back({QStringLiteral("word/document.xml"), {}, m_spool->fileName()});
    }
    parts.push_back({QStringLiteral("word/_rels/document.xml.rels"), bytesOf(rels)});
    parts.push_back({QStringLiteral("word/styles.xml"), bytesOf(stylesXml())});
    parts.push_back({QStringLiteral("word/settings.xml"),
                       bytesOf(XmlDeclaration
                               + QStringLiteral("<w:settings xmlns:w=\"%1\"><w:defaultTabStop w:val=\"720\"/>"
                                                "<w:characterSpacingControl w:val=\"doNotCompress\"/>"
                                                // Word shows the cached page numbers of the contents
                                                // until its fields are updated: it asks on opening.
                                                "<w:updateFields w:val=\"true\"/></w:settings>")
                                     .arg(WordNamespace))});
    parts.push_back({QStringLiteral("word/numbering.xml"), bytesOf(m_resources.NumberingXml())});
    if (header) {
        parts.push_back({QStringLiteral("word/header1.xml"),
                           bytesOf(XmlDeclaration
                                   + QStringLiteral("<w:hdr xmlns:w=\"%1\" xmlns:r=\"%2\"><w:p><w:pPr><w:jc w:val=\"center\"/>"
                                                    "</w:pPr>%3</w:p></w:hdr>")
                                         .arg(WordNamespace, RelationshipNamespace, textRun(m_title)))});
    }
    if (footer) {
        parts.push_back({QStringLiteral("word/footer1.xml"),
                           bytesOf(XmlDeclaration
                                   + QStringLiteral("<w:ftr xmlns:w=\"%1\" xmlns:r=\"%2\"><w:p><w:pPr><w:jc w:val=\"center\"/>"
                                                    "</w:pPr>%3</w:p></w:ftr>")
                                         .arg(WordNamespace, RelationshipNamespace, field(QStringLiteral("PAGE"), QStringLiteral("1"))))});
    }
    for (const auto &media : m_resources.Media())
        parts.push_back(media);
    return parts;
}

QStringList DocxDocument::FontsUsed() const
{
    QStringList fonts = {QStringLiteral("Calibri")};
    for (int level = 1; level <= TDocPDFSettings::HeadingCount; ++level) {
        if (!m_settings.HeadingFont(level).Name.isEmpty() && !fonts.contains(m_settings.HeadingFont(level).Name))
            fonts += m_settings.HeadingFont(level).Name;
    }
    for (const QString &family : m_contentFonts) {
        // The page's text escaped it for XML.
        const QString name = QString(family).replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&quot;"), QLatin1String("\""));
        if (!fonts.contains(name))
            fonts += name;
    }
    return fonts;
}

FileResult DocxDocument::Save(const QString &fileName)
{
    ZipParts parts = Parts();
    if (!m_spoolError.isEmpty())
        return FileResult::failure(Texts::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(fileName), m_spoolError));
    return WriteZipPackage(fileName, parts);
}

} // namespace Orivel
