#pragma once

#include "text/fileresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Orivel {

// Where the custom dictionary is kept: shared by every user of the machine
// ("Quenrid/Orivel/custom.dic" in the per-machine data folder) when that can
// be written; otherwise in the user's own data folder, and Note says so.
// Words are read from both, so nothing the machine's list holds is lost.
struct CustomDictionaryPlace
{
    QString WriteFile;
    QStringList ReadFiles;
    QString Note;
};
CustomDictionaryPlace FindCustomDictionaryPlace();

// The words an author added: kept in lower case, sorted, each once, and
// compared without regard to letter case.
class CustomDictionary
{
public:
    bool Contains(const QString &word) const;
    // False when the word was there already.
    bool Add(const QString &word);
    const QStringList &Words() const { return m_words; }
    void Clear() { m_words.clear(); }

    // Adds the words of the file's text to the list. Any line ending, blank
    // lines, mixed case and repeats are taken; UTF-8 (with or without a
    // byte-order mark) and UTF-16 with a mark are read as such, anything else
    // as the 8-bit Western code page, so no byte of an older file is lost.
    void AddText(const QByteArray &bytes);
    // Reads the files that exist (a missing file is an empty list).
    FileResult Load(const QStringList &files);
    // Writes the whole list: UTF-8, CR LF, sorted, one word a line, through
    // a temporary file that replaces the old one; the folder is made first.
    FileResult Save(const QString &file) const;
    QByteArray ToBytes() const;

private:
    QStringList m_words; // sorted, lower case
};

} // namespace Orivel
