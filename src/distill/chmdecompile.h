#pragma once

#include "distill/titlelist.h"
#include "text/fileresult.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace Orivel {

// Reads an existing help system into a flat title list: a compiled help file
// (unpacked into rootFolder) or a help project whose pages lie beside it.
// Calling order for a compiled file: LoadFromCHM, set rootFolder (and
// optionally Title), decompile. For a project: LoadFromHHP.
class TCHMDecompile
{
public:
    TCHMDecompile() = default;
    virtual ~TCHMDecompile() = default;
    TCHMDecompile(const TCHMDecompile &) = delete;
    TCHMDecompile &operator=(const TCHMDecompile &) = delete;

    TTitleLists List;
    QByteArray rTitle;       // as stored in the compiled file, in its code page
    QByteArray rDefaultPage;
    int rCodePage = 0;
    QString LangID;          // "0x0804"
    QString Title;
    QString DefaultPage;
    int CodePage = 0;        // for the contents and index files; 0 the system's
    QString hhcFile;
    QString hhkFile;
    QString rootFolder;      // ends with a delimiter
    QString DefaultWindow;
    QStringList Context;     // "page:id" rows
    QString chmFile;
    QString FileName;        // base name of the compiled file or project
    TProcEvent OnChange;
    QStringList Skipped;     // entries decompile did not write (unsafe names, unreadable objects)

    // Index keywords whose pages are not in the contents, by page (lower
    // case, "/" between folders, relative to rootFolder): joined as in
    // Keywords, with the number of index entries they came from. A page
    // that becomes a topic later takes its keywords from here.
    struct PageKeywords
    {
        QString keywords;
        int entries = 0;
    };
    QHash<QString, PageKeywords> UnplacedKeywords;
    int UnplacedIndexEntryCount() const;
    static QString UnplacedKey(const QString &page);

    // Reads the compiled file's system data; unpacks nothing. False when the
    // file cannot be opened as a compiled help file.
    bool LoadFromCHM(const QString &ChmFile);
    // Unpacks chmFile into rootFolder and reads its contents and index. A
    // failure (folder not created, file not readable) names the file; the
    // contents and index are then not read.
    FileResult decompile();
    // Reads a help project in place. Fails, naming the project, when it
    // cannot be read or names no contents file that exists.
    FileResult LoadFromHHP(const QString &HHPFile);

    // The steps, for the descendants and tests.
    void ReadAliasMap(const QString &hhpFile);
    void ReadContentsFile();
    void ReadIndexFile();

protected:
    void progress(const QString &info, int percent) const
    {
        if (OnChange)
            OnChange(info, percent);
    }
};

// The first file below folder whose extension (".hhc") matches, ignoring
// case; subfolders are searched where they are met. Empty when none.
QString FindFileByExt(const QString &folder, const QString &extension);

} // namespace Orivel
