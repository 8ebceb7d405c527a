#pragma once

#include "text/textfiles.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace Orivel {

// A page or style sheet of a help system as the import reads it. Help files
// often carry pages without a charset declaration, written in the help
// file's code page; on a UTF-8 system reading them as "the system's code
// page" would turn their text into replacement characters.
struct ImportedText
{
    QString text;
    bool read = false;     // the file could be read
    bool lossless = true;  // the text encodes back to the file's bytes
    int encoding = 0;      // what the bytes are in (TextEncoding or a code page)
    bool declarationAdded = false; // the text differs from the file by a charset declaration
};

// Reads a file: a byte-order mark decides; for a page, then its charset
// declaration; then UTF-8 when the bytes are valid UTF-8; else
// fallbackCodePage (0: the system's). A page that declared nothing but holds
// more than ASCII gets the declaration of what it was read in, so that saving
// it keeps its text and later readers decode it alike. Quiet: a missing file
// gives read = false.
ImportedText ReadImportedFile(const QString &fileName, int fallbackCodePage, bool isPage);

// The folder of an import: which paths lie inside it (links and names from
// the help system must never lead a write out of it), and files found
// without regard to letter case (help systems were written on systems that
// ignore it) through listings read once per folder.
class ImportFolder
{
public:
    explicit ImportFolder(const QString &folder = QString());
    const QString &path() const { return m_folder; }

    // Whether the file (existing or not) lies inside the folder, links
    // resolved.
    bool Contains(const QString &fileName) const;
    // The existing file that fileName names, its letter case as on disk;
    // empty when there is none.
    QString FindFile(const QString &fileName);
    // Forgets the listings (after files were added).
    void Refresh()
    {
        m_listings.clear();
        m_canonicalFolders.clear();
    }

private:
    const QHash<QString, QString> &listing(const QString &folder);
    QString canonicalFolder(const QString &folder) const;

    QString m_folder;    // with a trailing "/"
    QString m_canonical; // resolved, with a trailing "/"
    QHash<QString, QHash<QString, QString>> m_listings; // folder -> lower name -> name
    mutable QHash<QString, QString> m_canonicalFolders; // folder -> its path, links resolved
};

} // namespace Orivel
