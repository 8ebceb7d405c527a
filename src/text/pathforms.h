#pragma once

#include <QString>

namespace Orivel {

// Stored paths use "\" (file form) or "/" (URL form). These routines work on
// the stored forms; a leading "/" counts as absolute like a drive letter, so
// native Linux paths pass through them too.

QString BackslashToSlash(const QString &path);
QString SlashToBackslash(const QString &path);

// Normalises a file path: "/" -> "\", "%20" -> blank, "." and ".." folded,
// doubled separators dropped. ResolvePathKeepUnc keeps a leading "\\".
QString ResolvePath(const QString &path);
QString ResolvePathKeepUnc(const QString &path);

// Expands "<Project_Folder>" and puts rootDir before a relative path; the
// result is normalised. rootDir ends with a path delimiter.
QString ExpandProjectPath(const QString &rootDir, const QString &path);
// The same without the network-path case: "\\x" gets rootDir in front too.
QString ExpandProjectPathSimple(const QString &rootDir, const QString &path);

// The target relative to the folder of baseFile, in URL form.
QString MakeRelativeUrl(const QString &baseFile, const QString &target);

// Splits "page.htm#sec" at its last "#", unless the "#" belongs to a file name.
void SplitUrlBookmark(const QString &url, QString &fileName, QString &bookmark);
// The part before the first "#".
QString StripUrlBookmark(const QString &url);

// "<My Documents>" placeholder for the user's documents folder, and back.
QString CollapseMyDocuments(const QString &path);
QString ExpandMyDocuments(const QString &path);

} // namespace Orivel
