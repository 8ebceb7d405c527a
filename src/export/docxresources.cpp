#include "export/docxresources.h"

#include <QFileInfo>
#include <QSet>

namespace Orivel {

QString XmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    const qsizetype count = text.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < count && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate() || (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            continue;
        switch (u) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString DocxResources::add(const QString &type, const QString &target, bool external)
{
    const QString id = QStringLiteral("rId%1").arg(m_relationships.size() + 1);
    m_relationships.push_back({id, type, target, external});
    return id;
}

QString DocxResources::ExternalLink(const QString &url)
{
    const auto found = m_links.constFind(url);
    if (found != m_links.cend())
        return found.value();
    const QString id = add(QStringLiteral("hyperlink"), url, true);
    m_links.insert(url, id);
    return id;
}

QString DocxResources::Picture(const QString &path, const QByteArray &bytes, const QString &extension)
{
    const auto found = m_pictures.constFind(path);
    if (found != m_pictures.cend())
        return found.value();
    const QString name = QStringLiteral("media/image%1%2").arg(m_media.size() + 1).arg(extension);
    // The picture's own file goes into the package when it is written: a
    // large document holds no picture in memory.
    if (QFileInfo(path).isFile())
        m_media.push_back({QStringLiteral("word/") + name, QByteArray(), path});
    else
        m_media.push_back({QStringLiteral("word/") + name, bytes, QString()});
    const QString id = add(QStringLiteral("image"), name, false);
    m_pictures.insert(path, id);
    return id;
}

int DocxResources::NewList(bool ordered)
{
    m_lists.push_back(ordered);
    return int(m_lists.size());
}

QStringList DocxResources::MediaExtensions() const
{
    QSet<QString> extensions;
    for (const ZipPart &part : m_media)
        extensions.insert(part.name.mid(part.name.lastIndexOf(u'.') + 1));
    QStringList sorted(extensions.cbegin(), extensions.cend());
    sorted.sort();
    return sorted;
}

QString DocxResources::NumberingXml() const
{
    // Two patterns, bullets (0) and numbers (1); each list is an instance of
    // one, and every numbered list restarts at 1.
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">");
    static const char16_t *bullets[] = {u"\u2022", u"\u25E6", u"\u25AA"};
    for (int pattern = 0; pattern < 2; ++pattern) {
        xml += QStringLiteral("<w:abstractNum w:abstractNumId=\"%1\"><w:multiLevelType w:val=\"hybridMultilevel\"/>")
                   .arg(pattern);
        for (int level = 0; level < 9; ++level) {
            const int indent = 360 * (level + 1) + 360;
            const QString format = pattern == 0 ? QStringLiteral("bullet") : QStringLiteral("decimal");
            const QString text = pattern == 0 ? QString::fromUtf16(bullets[level % 3])
                                              : QStringLiteral("%%1.").arg(level + 1);
            // The level text holds "%1" itself, so it goes in last, unformatted.
            xml += QStringLiteral("<w:lvl w:ilvl=\"%1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"%2\"/><w:lvlText w:val=\"")
                       .arg(level)
                       .arg(format)
                   + text
                   + QStringLiteral("\"/><w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"%1\" w:hanging=\"360\"/></w:pPr></w:lvl>")
                         .arg(indent);
        }
        xml += QLatin1String("</w:abstractNum>");
    }
    for (std::size_t n = 0; n < m_lists.size(); ++n) {
        xml += QStringLiteral("<w:num w:numId=\"%1\"><w:abstractNumId w:val=\"%2\"/>").arg(n + 1).arg(m_lists[n] ? 1 : 0);
        if (m_lists[n]) {
            for (int level = 0; level < 9; ++level)
                xml += QStringLiteral("<w:lvlOverride w:ilvl=\"%1\"><w:startOverride w:val=\"1\"/></w:lvlOverride>").arg(level);
        }
        xml += QLatin1String("</w:num>");
    }
    return xml + QLatin1String("</w:numbering>");
}

} // namespace Orivel
