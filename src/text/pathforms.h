#pragma once

#include <QString>

namespace Orivel {

// Stored paths use "\" (file form) or "/" (URL form). These routines work on
// the stored forms; a single leading "/" counts as absolute like a drive
// letter, so native paths pass through them too. "\\x" and "//x" are network
// paths.

QString BackslashToSlash(const QString &path);
QString SlashToBackslash(const QString &path);

// Paths as stored in project files ("\") and as held in memory (native).
QString StoredPathToNative(const QString &path);
QString NativePathToStored(const QString &path);

// Normalises a file path: "/" -> "\", "%20" -> blank, "." and ".." folded,
// doubled separators dropped; ResolvePath drops leading separators, while
// ResolvePathKeepUnc keeps a leading "\\". A native absolute path (a single
// leading "/") keeps that "/" and comes back with "/" throughout; every
// other path comes back in file form with "\".
QString ResolvePath(const QString &path);
QString ResolvePathKeepUnc(const QString &path);

// Expands "<Project_Folder>" and puts rootDir before a relative path; the
// result is normalised, so a native rootDir gives a native path. rootDir ends
// with a path delimiter.
QString ExpandProjectPath(const QString &rootDir, const QString &path);
// The same without the network-path case: "\\x" gets rootDir in front too.
QString ExpandProjectPathSimple(const QString &rootDir, const QString &path);

// The target relative to the folder of baseFile, in URL form; a target on
// another drive comes back whole. Folder names are compared without regard to
// letter case, except between two native absolute paths.
QString MakeRelativeUrl(const QString &baseFile, const QString &target);

// Splits "page.htm#sec" at its last "#", unless the "#" belongs to a file name.
void SplitUrlBookmark(const QString &url, QString &fileName, QString &bookmark);
// The part before the first "#".
QString StripUrlBookmark(const QString &url);

// "<My Documents>" placeholder for the user's documents folder, and back.
QString CollapseMyDocuments(const QString &path);
QString ExpandMyDocuments(const QString &path);

} // namespace Orivel
