#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace Orivel {

// One reference in a page: an href, src or background value as written.
struct PageLink
{
    QString tag;   // the tag's name as written ("a", "img", ...)
    QString value; // trimmed
    int line = 0;  // 1-based
};

struct PageLinks
{
    QList<PageLink> links;  // in the order of the page
    QSet<QString> anchors;  // the names and ids a bookmark can lead to
};

// The references and anchors of a page. Values with template tags in them
// ("($prev$)") are no references yet and are left out.
PageLinks ScanPageLinks(const QString &html);

// The url(...) references of a style sheet, or of the <style> blocks of a
// page when inPage; tag is "url".
QList<PageLink> ScanStyleUrls(const QString &text, bool inPage);

// A link value's file part, its "?query" dropped and %XX decoded, backslashes
// turned into slashes; and its bookmark.
void SplitLinkTarget(const QString &value, QString &file, QString &bookmark);

// Whether a link with a scheme leads to the web (http, https, ftp).
bool IsWebAddress(const QString &value);

} // namespace Orivel
