#include "export/htmltodocx.h"

#include "export/docxhtmltokens.h"
#include "export/docxresources.h"
#include "export/docxrunstyle.h"
#include "export/cssvalues.h"
#include "export/docxtable.h"
#include "export/picturesize.h"
#include "text/htmlentities.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Orivel {

namespace {

using namespace DocxHtml;

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::HtmlToDocx)
};

constexpr int EmuPerTwip = 635;
constexpr int EmuPerPixel = 9525; // at 96 pixels per inch

// ---------------------------------------------------------------- converter

struct Frame
{
    QString name;
    RunStyle style;
    QString align;
    int listId = 0;          // ul/ol: its numbering
    bool listItemNumbered = false; // li: its first paragraph got the number
    bool preformatted = false;
    int indent = 0;          // twips, blockquote and dd
    QString paragraphStyle;  // a style from the style sheets' rules for the element's class
};

class Converter
{
public:
    Converter(DocxResources &resources, const QString &pageFolder, int textWidth, QStringList &leftOut)
        : m_resources(resources), m_pageFolder(pageFolder), m_textWidth(textWidth), m_leftOut(leftOut)
    {
        m_containers.emplace_back();
        m_frames.push_back(Frame{});
    }

    QString run(const QString &body)
    {
        Tokenizer tokenizer(body);
        while (const auto token = tokenizer.next()) {
            switch (token->kind) {
            case Token::Text:
                text(token->text);
                break;
            case Token::StartTag:
                if (isSkippedTag(token->name)) {
                    reportEmbedded(*token);
                    if (!token->selfClosing)
                        tokenizer.skipRawText(token->name);
                    break;
                }
                if (token->name == QLatin1String("embed"))
                    reportEmbedded(*token);
                start(*token);
                break;
            case Token::EndTag:
                end(token->name);
                break;
            }
        }
        closeTo(1);
        flushParagraph();
        return m_containers.front();
    }

private:
    Frame &top() { return m_frames.back(); }

    // ---- paragraphs

    bool preformatted() const { return m_frames.back().preformatted; }

    void openParagraph()
    {
        if (m_paragraphOpen)
            return;
        m_paragraphOpen = true;
        m_runs.clear();
        m_openLink.clear();
        m_lastWasSpace = true;
        QString pPr;
        int headingHalf = 0;
        QString align;
        int indent = 0;
        Frame *item = nullptr;
        int listLevel = -1;
        int listId = 0;
        QString paragraphStyle;
        for (Frame &frame : m_frames) {
            if (!frame.paragraphStyle.isEmpty())
                paragraphStyle = frame.paragraphStyle;
            if (isHeadingTag(frame.name))
                headingHalf = 1;
            if (!frame.align.isEmpty())
                align = frame.align;
            indent += frame.indent;
            if (frame.listId != 0) {
                ++listLevel;
                listId = frame.listId;
            }
            if (frame.name == QLatin1String("li"))
                item = &frame;
        }
        if (!paragraphStyle.isEmpty())
            pPr += QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(paragraphStyle);
        if (headingHalf)
            pPr += QLatin1String("<w:keepNext/>");
        if (item && listId != 0) {
            const int level = std::clamp(listLevel, 0, 8);
            if (!item->listItemNumbered) {
                item->listItemNumbered = true;
                pPr += QStringLiteral("<w:numPr><w:ilvl w:val=\"%1\"/><w:numId w:val=\"%2\"/></w:numPr>").arg(level).arg(listId);
            } else {
                indent += 360 * (level + 1) + 360;
            }
        }
        if (preformatted())
            pPr += QLatin1String("<w:spacing w:before=\"0\" w:after=\"0\"/>");
        else if (headingHalf)
            pPr += QLatin1String("<w:spacing w:before=\"240\" w:after=\"120\"/>");
        else if (item)
            pPr += QLatin1String("<w:spacing w:after=\"60\"/>");
        if (indent > 0)
            pPr += QStringLiteral("<w:ind w:left=\"%1\"/>").arg(indent);
        if (!align.isEmpty())
            pPr += QStringLiteral("<w:jc w:val=\"%1\"/>").arg(align);
        m_pPr = pPr;
    }

    void flushParagraph()
    {
        if (!m_paragraphOpen)
            return;
        closeLink();
        m_paragraphOpen = false;
        if (m_runs.isEmpty())
            return;
        QString &out = m_containers.back();
        out += QLatin1String("<w:p>");
        if (!m_pPr.isEmpty())
            out += QLatin1String("<w:pPr>") + m_pPr + QLatin1String("</w:pPr>");
        out += m_runs + QLatin1String("</w:p>");
        m_runs.clear();
    }

    void closeLink()
    {
        if (!m_openLink.isEmpty())
            m_runs += QLatin1String("</w:hyperlink>");
        m_openLink.clear();
    }

    // Opens or closes the hyperlink around the next run.
    void linkFor(const RunStyle &style)
    {
        const QString key = !style.linkAnchor.isEmpty() ? u'#' + style.linkAnchor : style.linkId;
        if (key == m_openLink)
            return;
        closeLink();
        if (key.isEmpty())
            return;
        if (!style.linkAnchor.isEmpty())
            m_runs += QStringLiteral("<w:hyperlink w:anchor=\"%1\" w:history=\"1\">").arg(XmlEscaped(style.linkAnchor));
        else
            m_runs += QStringLiteral("<w:hyperlink r:id=\"%1\" w:history=\"1\">").arg(style.linkId);
        m_openLink = key;
    }

    void addRun(const QString &content)
    {
        openParagraph();
        const RunStyle &style = top().style;
        linkFor(style);
        m_runs += QLatin1String("<w:r>") + style.xml() + content + QLatin1String("</w:r>");
    }

    void text(const QString &raw)
    {
        if (preformatted()) {
            const QStringList lines = QString(raw).remove(u'\r').split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    addRun(QStringLiteral("<w:br/>"));
                if (!lines[i].isEmpty())
                    addRun(QStringLiteral("<w:t xml:space=\"preserve\">%1</w:t>").arg(XmlEscaped(lines[i])));
            }
            return;
        }
        QString collapsed;
        collapsed.reserve(raw.size());
        bool space = m_paragraphOpen ? m_lastWasSpace : true;
        for (const QChar c : raw) {
            if (c.isSpace() && c != QChar(0xA0)) {
                if (!space)
                    collapsed += u' ';
                space = true;
            } else {
                collapsed += c;
                space = false;
            }
        }
        if (collapsed.isEmpty())
            return;
        addRun(QStringLiteral("<w:t xml:space=\"preserve\">%1</w:t>").arg(XmlEscaped(collapsed)));
        m_lastWasSpace = space;
    }

    void bookmark(const QString &name)
    {
        if (name.isEmpty())
            return;
        openParagraph();
        const int id = m_resources.NextBookmarkId();
        m_runs += QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/><w:bookmarkEnd w:id=\"%1\"/>")
                      .arg(id)
                      .arg(XmlEscaped(name));
    }

    // Content a document cannot carry (frames, plug-ins, form fields) is
    // named, so that nothing is lost unsaid.
    void reportEmbedded(const Token &token)
    {
        static const QSet<QString> embedded = {QStringLiteral("iframe"), QStringLiteral("object"), QStringLiteral("embed"),
                                                QStringLiteral("select"), QStringLiteral("textarea")};
        if (!embedded.contains(token.name))
            return;
        QString source = token.attributes.value(QStringLiteral("src"), token.attributes.value(QStringLiteral("data")));
        source = source.trimmed().left(200);
        const QString what = QLatin1Char('<') + token.name + QLatin1Char('>') + (source.isEmpty() ? QString() : u' ' + source);
        m_leftOut.push_back(QStringLiteral("%1 (%2)").arg(what, Texts::tr("embedded content and form fields are not carried")));
    }

    // ---- pictures

    // A picture in a table cell is fitted to its cell when the table is laid out.
    int availableWidth() const { return m_textWidth; }

    void picture(const Token &token)
    {
        const QString source = token.attributes.value(QStringLiteral("src")).trimmed();
        const QString alt = token.attributes.value(QStringLiteral("alt"));
        if (source.isEmpty())
            return;
        // What cannot be placed is named, so that no picture is lost unsaid.
        const auto leaveOut = [&](const QString &reason) {
            m_leftOut.push_back(QStringLiteral("%1 (%2)").arg(source.left(200), reason));
        };
        if (source.contains(QLatin1String("://"))) {
            leaveOut(Texts::tr("a picture on the web is not embedded"));
            return;
        }
        if (source.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
            leaveOut(Texts::tr("a picture written into the page is not embedded"));
            return;
        }
        QString path = QUrl::fromPercentEncoding(source.section(u'#', 0, 0).section(u'?', 0, 0).toUtf8());
        path.replace(u'\\', u'/');
        const QString full = QFileInfo(m_pageFolder + u'/' + path).absoluteFilePath();
        QFile file(full);
        if (!file.open(QIODevice::ReadOnly)) {
            leaveOut(Texts::tr("the file is missing"));
            return;
        }
        const QByteArray bytes = file.readAll();
        const PictureInfo info = ReadPictureInfo(bytes);
        if (!info.valid()) {
            leaveOut(Texts::tr("not a PNG, JPEG, GIF, BMP or SVG picture"));
            return;
        }
        // The page's own size in pixels, else the picture's; a missing side
        // keeps the aspect ratio.
        double width = info.size.width();
        double height = info.size.height();
        bool ok = false;
        const double givenWidth = token.attributes.value(QStringLiteral("width")).toDouble(&ok);
        const bool hasWidth = ok && givenWidth > 0;
        const double givenHeight = token.attributes.value(QStringLiteral("height")).toDouble(&ok);
        const bool hasHeight = ok && givenHeight > 0;
        if (hasWidth && hasHeight) {
            width = givenWidth;
            height = givenHeight;
        } else if (hasWidth) {
            height = height * givenWidth / width;
            width = givenWidth;
        } else if (hasHeight) {
            width = width * givenHeight / height;
            height = givenHeight;
        }
        qint64 cx = qint64(std::llround(width * EmuPerPixel));
        qint64 cy = qint64(std::llround(height * EmuPerPixel));
        const qint64 maxWidth = qint64(availableWidth()) * EmuPerTwip;
        if (cx > maxWidth) {
            cy = cy * maxWidth / cx;
            cx = maxWidth;
        }
        cy = std::max<qint64>(cy, 1);
        const QString id = m_resources.Picture(full, bytes, info.extension);
        const int drawing = m_resources.NextDrawingId();
        const QString name = XmlEscaped(QFileInfo(full).fileName());
        addRun(QStringLiteral(
                   "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
                   "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"%3\" name=\"Picture %3\" descr=\"%4\"/>"
                   "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
                   "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                   "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                   "<pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"%5\"/><pic:cNvPicPr/></pic:nvPicPr>"
                   "<pic:blipFill><a:blip r:embed=\"%6\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
                   "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
                   "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
                   "</a:graphicData></a:graphic></wp:inline></w:drawing>")
                   .arg(cx)
                   .arg(cy)
                   .arg(drawing)
                   .arg(XmlEscaped(alt), name, id));
        m_lastWasSpace = false;
    }

    // ---- elements

    void start(const Token &token)
    {
        const QString &name = token.name;
        if (name == QLatin1String("br")) {
            addRun(QStringLiteral("<w:br/>"));
            m_lastWasSpace = true;
            return;
        }
        if (name == QLatin1String("img")) {
            picture(token);
            return;
        }
        if (name == QLatin1String("hr")) {
            flushParagraph();
            m_containers.back() += QLatin1String(
                "<w:p><w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"6\" w:space=\"1\" w:color=\"808080\"/>"
                "</w:pBdr></w:pPr></w:p>");
            return;
        }
        if (name == QLatin1String("body") || name == QLatin1String("html"))
            return;
        // Elements that an open sibling of theirs ends.
        if (name == QLatin1String("p") || isHeadingTag(name))
            closeOpen({QStringLiteral("p")}, {QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("li"),
                                              QStringLiteral("div"), QStringLiteral("table"), QStringLiteral("blockquote")});
        else if (name == QLatin1String("li"))
            closeOpen({QStringLiteral("li")}, {QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("table")});
        else if (name == QLatin1String("td") || name == QLatin1String("th"))
            closeOpen({QStringLiteral("td"), QStringLiteral("th")}, {QStringLiteral("tr"), QStringLiteral("table")});
        else if (name == QLatin1String("tr"))
            closeOpen({QStringLiteral("tr")}, {QStringLiteral("table")});

        const bool block = isBlockTag(name);
        if (block)
            flushParagraph();

        Frame frame;
        frame.name = name;
        frame.style = top().style;
        frame.preformatted = top().preformatted;
        RunStyle &style = frame.style;
        if (name == QLatin1String("b") || name == QLatin1String("strong") || name == QLatin1String("th"))
            style.bold = true;
        else if (name == QLatin1String("i") || name == QLatin1String("em") || name == QLatin1String("cite")
                 || name == QLatin1String("var") || name == QLatin1String("dfn"))
            style.italic = true;
        else if (name == QLatin1String("u") || name == QLatin1String("ins"))
            style.underline = true;
        else if (name == QLatin1String("s") || name == QLatin1String("strike") || name == QLatin1String("del"))
            style.strike = true;
        else if (name == QLatin1String("sup"))
            style.superscript = true;
        else if (name == QLatin1String("sub"))
            style.subscript = true;
        else if (name == QLatin1String("code") || name == QLatin1String("tt") || name == QLatin1String("kbd")
                 || name == QLatin1String("samp"))
            style.font = QStringLiteral("Courier New");
        else if (name == QLatin1String("pre")) {
            style.font = QStringLiteral("Courier New");
            frame.preformatted = true;
        } else if (isHeadingTag(name)) {
            style.bold = true;
            style.halfPoints = headingHalfPoints(name);
        } else if (name == QLatin1String("blockquote") || name == QLatin1String("dd")) {
            frame.indent = 720;
        } else if (name == QLatin1String("ul") || name == QLatin1String("ol") || name == QLatin1String("menu")
                   || name == QLatin1String("dir")) {
            frame.listId = m_resources.NewList(name == QLatin1String("ol"));
        } else if (name == QLatin1String("font")) {
            const QString color = ParseCssColor(token.attributes.value(QStringLiteral("color")));
            if (!color.isEmpty())
                style.color = color;
            const QString face = token.attributes.value(QStringLiteral("face")).split(u',').first().trimmed();
            if (!face.isEmpty())
                style.font = face;
            bool ok = false;
            const int size = token.attributes.value(QStringLiteral("size")).trimmed().toInt(&ok);
            static const int halfPoints[] = {16, 20, 24, 28, 36, 48, 72};
            if (ok && !token.attributes.value(QStringLiteral("size")).trimmed().startsWith(u'+')
                && !token.attributes.value(QStringLiteral("size")).trimmed().startsWith(u'-'))
                style.halfPoints = halfPoints[std::clamp(size, 1, 7) - 1];
        } else if (name == QLatin1String("a")) {
            const QString href = token.attributes.value(QStringLiteral("href")).trimmed();
            style.linkAnchor.clear();
            style.linkId.clear();
            if (href.startsWith(u'#') && href.size() > 1) {
                style.linkAnchor = href.mid(1);
            } else if (href.contains(u':') && !href.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive)) {
                style.linkId = m_resources.ExternalLink(href);
            }
            bookmark(token.attributes.value(QStringLiteral("name")).trimmed());
        }
        if (block) {
            frame.align = alignmentOf(token);
            static const QSet<QString> styled = {QStringLiteral("p"),  QStringLiteral("div"), QStringLiteral("pre"),
                                                 QStringLiteral("blockquote"), QStringLiteral("li"), QStringLiteral("dt"),
                                                 QStringLiteral("dd")};
            if (styled.contains(name))
                frame.paragraphStyle = m_resources.Classes().StyleFor(name, token.attributes.value(QStringLiteral("class")));
        }
        applyCss(ParseCssDeclarations(token.attributes.value(QStringLiteral("style"))), style);
        // An element's id is a link target; it stands in the element's own paragraph.
        const QString id = name == QLatin1String("a") ? QString() : token.attributes.value(QStringLiteral("id")).trimmed();

        if (name == QLatin1String("table"))
            startTable(token);
        else if (name == QLatin1String("tr"))
            startRow(token);
        else if (name == QLatin1String("td") || name == QLatin1String("th"))
            startCell(token, name == QLatin1String("th"));

        if (isVoidTag(name) || token.selfClosing) {
            if (block)
                flushParagraph();
            bookmark(id);
            if (name == QLatin1String("td") || name == QLatin1String("th") || name == QLatin1String("table")) {
                m_frames.push_back(std::move(frame));
                closeTo(m_frames.size() - 1);
            }
            return;
        }
        m_frames.push_back(std::move(frame));
        bookmark(id);
    }

    // Closes the innermost open element named one of names unless one of
    // the barrier elements lies between it and the top.
    void closeOpen(std::initializer_list<QString> names, std::initializer_list<QString> barriers)
    {
        for (std::size_t i = m_frames.size(); i-- > 1;) {
            const QString &name = m_frames[i].name;
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                closeTo(i);
                return;
            }
            if (std::find(barriers.begin(), barriers.end(), name) != barriers.end())
                return;
        }
    }

    void end(const QString &name)
    {
        for (std::size_t i = m_frames.size(); i-- > 1;) {
            if (m_frames[i].name == name) {
                closeTo(i);
                return;
            }
            // An end tag never reaches out of a table cell.
            if (m_frames[i].name == QLatin1String("td") || m_frames[i].name == QLatin1String("th")
                || m_frames[i].name == QLatin1String("table"))
                if (name != QLatin1String("table") && name != QLatin1String("tr"))
                    return;
        }
    }

    // Pops the frames from the top down to (and with) the frame at depth.
    void closeTo(std::size_t depth)
    {
        while (m_frames.size() > depth && m_frames.size() > 1) {
            const Frame frame = std::move(m_frames.back());
            m_frames.pop_back();
            if (isBlockTag(frame.name))
                flushParagraph();
            if (frame.name == QLatin1String("td") || frame.name == QLatin1String("th"))
                endCell();
            else if (frame.name == QLatin1String("table"))
                endTable();
        }
    }

    // ---- tables

    void startTable(const Token &token)
    {
        DocxTable table;
        // A nested table is fitted to its cell when the outer table is laid out.
        const int outer = m_textWidth;
        table.width = std::min(outer, widthTwips(token, outer).value_or(outer));
        const QString border = token.attributes.value(QStringLiteral("border"), QStringLiteral("1")).trimmed();
        table.borders = border != QLatin1String("0");
        table.fill = ParseCssColor(token.attributes.value(QStringLiteral("bgcolor")));
        table.frameDepth = m_frames.size();
        m_tables.push_back(std::move(table));
    }

    void startRow(const Token &token)
    {
        if (m_tables.empty())
            return;
        DocxRow row;
        row.fill = ParseCssColor(token.attributes.value(QStringLiteral("bgcolor")));
        m_tables.back().rows.push_back(std::move(row));
    }

    void startCell(const Token &token, bool header)
    {
        if (m_tables.empty())
            return;
        DocxTable &table = m_tables.back();
        if (table.rows.empty())
            table.rows.emplace_back();
        DocxCell cell;
        cell.header = header;
        bool ok = false;
        const int colspan = token.attributes.value(QStringLiteral("colspan")).toInt(&ok);
        cell.colspan = ok && colspan > 0 ? colspan : 1;
        const int rowspan = token.attributes.value(QStringLiteral("rowspan")).toInt(&ok);
        cell.rowspan = ok && rowspan > 0 ? rowspan : 1;
        cell.width = widthTwips(token, table.width);
        cell.fill = ParseCssColor(token.attributes.value(QStringLiteral("bgcolor")));
        const QString background = ParseCssDeclarations(token.attributes.value(QStringLiteral("style"))).value(QStringLiteral("background-color"));
        if (!background.isEmpty() && !ParseCssColor(background).isEmpty())
            cell.fill = ParseCssColor(background);
        const QString valign = token.attributes.value(QStringLiteral("valign")).toLower();
        if (valign == QLatin1String("middle") || valign == QLatin1String("center"))
            cell.verticalAlign = QStringLiteral("center");
        else if (valign == QLatin1String("bottom"))
            cell.verticalAlign = QStringLiteral("bottom");
        table.rows.back().cells.push_back(std::move(cell));
        m_containers.emplace_back();
    }

    void endCell()
    {
        if (m_tables.empty() || m_containers.size() < 2)
            return;
        flushParagraph();
        DocxTable &table = m_tables.back();
        if (!table.rows.empty() && !table.rows.back().cells.empty())
            table.rows.back().cells.back().content = std::move(m_containers.back());
        m_containers.pop_back();
    }

    void endTable()
    {
        if (m_tables.empty())
            return;
        flushParagraph();
        const DocxTable table = std::move(m_tables.back());
        m_tables.pop_back();
        m_containers.back() += RenderDocxTable(table);
    }

    DocxResources &m_resources;
    QString m_pageFolder;
    int m_textWidth;
    QStringList &m_leftOut;
    std::vector<Frame> m_frames;
    std::vector<QString> m_containers; // the body, then one per open table cell
    std::vector<DocxTable> m_tables;
    bool m_paragraphOpen = false;
    QString m_pPr;
    QString m_runs;
    QString m_openLink;
    bool m_lastWasSpace = true;
};

} // namespace

HtmlToDocx::HtmlToDocx(DocxResources &resources, const QString &pageFolder, int textWidth)
    : m_resources(resources), m_pageFolder(pageFolder), m_textWidth(textWidth)
{
}

QString HtmlToDocx::Convert(const QString &body)
{
    m_leftOut.clear();
    return Converter(m_resources, m_pageFolder, m_textWidth, m_leftOut).run(body);
}

} // namespace Orivel
