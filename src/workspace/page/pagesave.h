#pragma once

#include <QString>

namespace Orivel {

// The lines (each ending with CR LF) naming the template tags that a
// template's text lacks; empty when "($title$)" and "($content$)" are there.
QString MissingTemplateTags(const QString &text);
// The question before a template with missing tags is saved. Saved from the
// editor, the question adds how tags come apart when they are formatted.
QString TemplateSaveQuestion(const QString &missingTags, bool fromEditor);

// A topic page as it is written: its title element carries the topic's
// title, its charset declaration the project's encoding, and the empty
// formatting the editor leaves behind is gone. Templates are written as
// they stand and never pass through here.
QString PreparePageForSave(const QString &html, const QString &title, const QString &encoding);

// The file proposed for a topic's first save: its title as a file name in
// the project folder, numbered when the name is taken.
QString ProposedPageFileName(const QString &rootDir, const QString &title);

// The Url of a page saved as file: relative to the project folder when it
// lies inside, else the full path.
QString UrlOfPageFile(const QString &rootDir, const QString &file);

} // namespace Orivel
