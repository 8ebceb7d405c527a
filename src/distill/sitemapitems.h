#pragma once

#include <QList>
#include <QString>

namespace Orivel {

// One <param> of a sitemap item: its name and value attributes as written
// (value not decoded). Quotes may be double, single or missing, and a quote
// left open ends at the end of the tag, as messy files need.
struct SitemapParam
{
    QString name;
    QString value;
};

// The <param> tags of one contents or index item, in order. Each tag runs
// from "<param" (any letter case) to the next ">".
QList<SitemapParam> SitemapParams(const QString &itemText);

// The list structure of a sitemap file: calls back at "<UL>", "</UL" and
// "<LI>" (any letter case; a list tag with attributes is plain text) with the
// text collected since the last "<LI>" (empty when none is being collected).
// The text left at the end counts as a last item.
class SitemapScanner
{
public:
    virtual ~SitemapScanner() = default;
    void scan(const QString &text);

protected:
    virtual void listStart(const QString &itemText) = 0;
    virtual void listEnd(const QString &itemText) = 0;
    virtual void item(const QString &itemText) = 0; // finishes an item
};

} // namespace Orivel
