#pragma once

#include <QString>

namespace Orivel {

// Replaces & " < > and the copyright sign by their named references.
QString EncodeHtmlEntities(const QString &text);

// Decodes named and decimal character references in one pass; anything that
// is not a known reference is kept as written.
QString DecodeHtmlEntities(const QString &text);

// Whether the text is plain ASCII made of references and words, as titles in
// some compiled files are written (the references then stand for code-page bytes).
bool IsEntityEscapedText(const QString &text);

} // namespace Orivel
