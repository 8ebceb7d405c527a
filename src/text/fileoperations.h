#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

// folder + name + suffix, or with "1", "2", ... after name until no file or
// folder of that name exists. Nothing is created.
QString MakeUniqueFolderName(const QString &folder, const QString &name, const QString &suffix);
QString MakeUniqueFileName(const QString &folder, const QString &name, const QString &extension);

// True when the file exists but cannot be opened for reading.
bool IsFileLocked(const QString &fileName);
// Deletes the folder with everything in it; true on success. Refuses "" and
// "/"; a missing folder is a failure. A symbolic link is removed, not followed.
bool DeleteFolderTree(const QString &folder);
// Copies to destination, creating folders and overwriting files; true when
// everything was copied. The source is one of:
//  - a folder: it becomes destination, or lands inside it as destination/name
//    when destination already exists;
//  - a file: copied to destination, or into it when it is a folder;
//  - a wildcard such as "dir/*.*" or "dir\*.*": the matching files and
//    folders are copied into destination.
// A destination inside the source is never copied into itself; linked
// folders are copied as links, not followed.
bool CopyFolderTree(const QString &source, const QString &destination);
// Copies a file's bytes over target (replacing it) without a temporary file
// or a flush to disk: for the files a build makes in its working folder.
bool CopyFileReplacing(const QString &source, const QString &target);

// True at the first ".htm" or ".html" file in the folder or below it.
bool ContainsHtmlFiles(const QString &folder);

// A list of file extensions (".gif"), kept sorted and without repeats, both
// without regard to letter case.
class TFileExtensions
{
public:
    void Add(const QString &extension);
    void Clear() { m_items.clear(); }
    bool Contains(const QString &extension) const;
    int Count() const { return int(m_items.size()); }
    const QString &Item(int index) const { return m_items.at(index); }
    const QStringList &Items() const { return m_items; }

private:
    QStringList m_items;
};

// The one shared list of the run.
TFileExtensions &FileExtensions();
// Adds to FileExtensions the lower-case extension (with its dot; "" for none)
// of every file in the folder and below it.
void CollectFileExtensions(const QString &folder);

} // namespace Orivel
