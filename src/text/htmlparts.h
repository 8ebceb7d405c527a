#pragma once

#include <QString>

namespace Orivel {

// The parts of a page, found by text search without regard to letter case.

// Text between the first "<title>" and "</title>", CR/LF removed, entities decoded.
QString ExtractHtmlTitle(const QString &html);
// Replaces the title text, or adds a title after "<head>" when there is none;
// the title is entity-encoded either way.
QString ReplaceHtmlTitle(const QString &html, const QString &title);
// Text between the end of the first "<body" tag and the first "</body".
QString ExtractHtmlBody(const QString &html);
// The whole first body start tag.
QString ExtractBodyTag(const QString &html);
// Text between the end of the first "<head" tag and the first "</head".
QString ExtractHtmlHead(const QString &html);
// The page with text inserted after the first body start tag; empty when the
// page has no body start tag.
QString InsertAfterBodyTag(const QString &html, const QString &text);
// The first level-one heading's text, or "No title".
QString ExtractH1Title(const QString &html);

} // namespace Orivel
