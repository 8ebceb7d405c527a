#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

// folder + name + suffix, or with "1", "2", ... after name until the name is free.
QString MakeUniqueFolderName(const QString &folder, const QString &name, const QString &suffix);
QString MakeUniqueFileName(const QString &folder, const QString &name, const QString &extension);

// True when the file exists but cannot be opened for reading.
bool IsFileLocked(const QString &fileName);
// Deletes the folder with everything in it; true on success.
bool DeleteFolderTree(const QString &folder);
// Copies a folder, or the entries matching a wildcard such as "dir/*.*", to
// destination, creating folders and overwriting files; true on success.
bool CopyFolderTree(const QString &source, const QString &destination);
// True at the first ".htm" or ".html" file in the folder or below it.
bool ContainsHtmlFiles(const QString &folder);

// The shared list of file extensions: sorted, unique, letter case ignored.
QStringList &FileExtensions();
// Adds to FileExtensions the lower-case extension (with its dot; "" for none)
// of every file in the folder and below it.
void CollectFileExtensions(const QString &folder);

} // namespace Orivel
