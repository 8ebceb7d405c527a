#pragma once

#include "export/classstyles.h"
#include "export/zippackage.h"

#include <QHash>
#include <QString>

#include <vector>

namespace Orivel {

// Text for WordprocessingML: the XML specials escaped and the characters XML
// cannot hold (control characters, lone surrogates) dropped, so a damaged
// page can never make the whole document unreadable.
QString XmlEscaped(const QString &text);

// The character styles of link text: outside and in-text links look like
// links; the contents entries keep the look of their paragraph.
inline QString HyperlinkStyleId() { return QStringLiteral("Hyperlink"); }
inline QString ContentsLinkStyleId() { return QStringLiteral("ContentsLink"); }

// What the document's parts share while the body is written: relationships
// (outside links, pictures), the pictures' bytes, list numbering and the
// running numbers of bookmarks and drawings.
class DocxResources
{
public:
    struct Relationship
    {
        QString id;
        QString type; // the last part of the relationship type URI: "hyperlink", "image"
        QString target;
        bool external = false;
    };

    // The relationship id of an outside link (the same id for the same address).
    QString ExternalLink(const QString &url);
    // The relationship id of a picture (read once per file path).
    QString Picture(const QString &path, const QByteArray &bytes, const QString &extension);
    // A new list numbering; ordered lists count from 1 again in each list.
    int NewList(bool ordered);

    // Paragraph styles from the project's style sheets.
    ClassStyles &Classes() { return m_classes; }
    const ClassStyles &Classes() const { return m_classes; }

    int NextBookmarkId() { return m_bookmarkId++; }
    int NextDrawingId() { return ++m_drawingId; }

    // Relationship ids the document part keeps for its own parts.
    static QString StylesId() { return QStringLiteral("rIdStyles"); }

    const std::vector<Relationship> &Relationships() const { return m_relationships; }
    const ZipParts &Media() const { return m_media; }
    QString NumberingXml() const;
    QStringList MediaExtensions() const;

private:
    QString add(const QString &type, const QString &target, bool external);

    std::vector<Relationship> m_relationships;
    QHash<QString, QString> m_links;
    QHash<QString, QString> m_pictures;
    ZipParts m_media;
    std::vector<bool> m_lists; // ordered, by numbering id - 1
    ClassStyles m_classes;
    int m_bookmarkId = 0;
    int m_drawingId = 0;
};

} // namespace Orivel
