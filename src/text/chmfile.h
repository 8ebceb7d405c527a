#pragma once

#include <QString>

#include <memory>
#include <optional>

class QFile;
struct chmFile;

namespace Orivel {

// The directory header of a compiled help file, as its first headers give it.
struct ChmDirectoryHeader
{
    quint64 directoryOffset = 0; // of the directory header
    quint32 headerLength = 0;    // the listing chunks follow it
    quint32 chunkSize = 0;
    quint32 chunkCount = 0;
    qint32 indexRoot = -1; // the chunk a search by name starts in; -1: none
    qint32 indexHead = -1; // the first listing chunk
    quint64 dataOffset = 0; // where the objects stored as they are begin

    // Where chunk `page` lies; chunk numbers are signed and the sum wraps,
    // as in chmlib.
    quint64 ChunkOffset(qint32 page) const
    {
        return directoryOffset + headerLength + quint64(qint64(page)) * chunkSize;
    }
};

// Reads and checks the headers; nullopt for a file that is not a compiled
// help file or whose directory header is damaged (a chunk size chmlib would
// allocate gigabytes for).
std::optional<ChmDirectoryHeader> ReadChmDirectoryHeader(QFile &file);

struct ChmFileCloser
{
    void operator()(struct chmFile *file) const;
};
using ChmFileHandle = std::unique_ptr<struct chmFile, ChmFileCloser>;

// Opens the file with chmlib once its headers are checked: chmlib trusts the
// sizes it reads. Null when the file is missing, not a compiled help file or
// damaged.
ChmFileHandle OpenChmFile(const QString &chmFile);

} // namespace Orivel
