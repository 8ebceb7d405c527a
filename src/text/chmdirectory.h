#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Orivel {

// One object named in the directory of a compiled help file.
struct ChmDirectoryEntry
{
    QByteArray name; // as stored: UTF-8, usually starting with "/"
    quint64 section = 0; // 0 stored as is, 1 compressed
    quint64 offset = 0;  // within its section
    quint64 length = 0;
};

// Every entry of the listing chunks of a compiled help file, read from the
// file itself. chmlib's enumeration skips entries of some valid files, so the
// unpacker does not rely on it alone. A file that is not in the format, or
// whose directory is damaged, gives the entries that could be read (none for
// a file that is not a compiled help file).
QList<ChmDirectoryEntry> ReadChmDirectory(const QString &chmFile);

// The entries of one listing chunk ("PMGL"); as many as can be read.
QList<ChmDirectoryEntry> ReadChmListingChunk(const QByteArray &chunk);

} // namespace Orivel
