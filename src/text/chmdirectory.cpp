#include "text/chmdirectory.h"

#include "text/chmbytes.h"
#include "text/chmfile.h"

#include <QFile>

namespace Orivel {

namespace {

constexpr qsizetype ListingHeaderSize = 0x14;

} // namespace

QList<ChmDirectoryEntry> ReadChmListingChunk(const QByteArray &chunk)
{
    QList<ChmDirectoryEntry> entries;
    const quint32 freeSpace = ChmLe32(chunk, 4);
    const qsizetype end = freeSpace < quint32(chunk.size()) ? chunk.size() - qsizetype(freeSpace) : 0;
    qsizetype pos = ListingHeaderSize;
    // An entry starts before the free space; like chmlib, read it to its end
    // even where it runs into the free space.
    const qsizetype limit = chunk.size();
    while (pos < end) {
        quint64 nameLength = 0;
        if (!ReadChmEncInt(chunk, pos, limit, nameLength) || nameLength == 0
            || nameLength > quint64(limit - pos))
            return entries;
        ChmDirectoryEntry entry;
        entry.name = chunk.mid(pos, qsizetype(nameLength));
        pos += qsizetype(nameLength);
        if (!ReadChmEncInt(chunk, pos, limit, entry.section) || !ReadChmEncInt(chunk, pos, limit, entry.offset)
            || !ReadChmEncInt(chunk, pos, limit, entry.length))
            return entries;
        entries.append(entry);
    }
    return entries;
}

QList<ChmDirectoryEntry> ReadChmDirectory(const QString &chmFile)
{
    QList<ChmDirectoryEntry> entries;
    QFile file(chmFile);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const std::optional<ChmDirectoryHeader> header = ReadChmDirectoryHeader(file);
    if (!header)
        return entries;
    const quint32 chunkSize = header->chunkSize;
    const quint32 chunkCount = header->chunkCount;
    const quint64 firstChunk = header->directoryOffset + header->headerLength;
    // Every chunk is visited rather than following the chain of links
    // between listing chunks, so a broken link loses nothing.
    for (quint32 i = 0; i < chunkCount; ++i) {
        const quint64 offset = firstChunk + quint64(i) * chunkSize;
        if (offset + chunkSize > quint64(file.size()) || !file.seek(qint64(offset)))
            break;
        const QByteArray chunk = file.read(chunkSize);
        if (chunk.size() == qsizetype(chunkSize) && chunk.startsWith("PMGL"))
            entries += ReadChmListingChunk(chunk);
    }
    return entries;
}

} // namespace Orivel
