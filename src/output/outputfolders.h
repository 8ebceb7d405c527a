#pragma once

#include <QSet>
#include <QString>

namespace Orivel {

// Path rules shared by the builds, which write only inside their own folder.

// The folder with one trailing "/".
QString WithTrailingSlash(QString folder);

// Whether the file is an HTML page by its extension (.htm, .html).
bool IsHtmlPageFile(const QString &fileName);

// Whether path lies inside folder once "." and ".." are folded.
bool IsInsideFolder(const QString &path, const QString &folder);

// Whether folder is path, holds it or is the file-system root; also through
// the folders that links lead to, so a linked folder cannot hide the project.
bool IsSameOrAncestorFolder(const QString &folder, const QString &path);

// "to" relative to "from", with a trailing "/", or empty for the same folder.
QString RelativeFolderPath(const QString &from, const QString &to);

// Creates folders once per build rather than asking the file system each time.
class FolderMaker
{
public:
    void make(const QString &folder);

private:
    QSet<QString> m_made;
};

} // namespace Orivel
