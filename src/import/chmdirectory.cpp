/*
 * Lists the entries of a CHM file's directory straight from its bytes. ReadChmDirectory finds the
 * chunks through the header, reads them one after another and hands each listing chunk to
 * readListingChunk, which adds its entries to the common list. Damage shortens the list instead of
 * raising an error, so an empty list may also mean that the file could not be opened or has no
 * valid header.
 */
#include "import/chmdirectory.h"

#include "text/chmfile.h"

#include <QFile>

namespace Orivel {

namespace {

constexpr qsizetype ListingHeaderSize = 0x14;

// Reads low byte first; an offset outside the data gives 0.
quint32 le32(const QByteArray &data, qsizetype offset)
{
    if (offset < 0 || offset + 4 > data.size())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData() + offset);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// A variable-length number: seven bits a byte, most significant first, the
// high bit set on every byte but the last. False when it runs past end.
bool readEncInt(const QByteArray &chunk, qsizetype &pos, qsizetype end, quint64 &value)
{
    value = 0;
    // The bytes 81 00 give 128: the first leaves 1 and says more follows, the second shifts it by
    // seven bits. Ten bytes are enough for 64 bits, so a longer run is refused.
    for (int bytes = 0; pos < end && bytes < 10; ++bytes) {
        const quint8 byte = quint8(chunk.at(pos++));
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

void readListingChunk(const QByteArray &chunk, QList<ChmDirectoryEntry> &entries)
{
    const quint32 freeSpace = le32(chunk, 4);
    // The free space lies at the end of the chunk. A value as large as the chunk itself gives end
    // 0, and nothing is read.
    const qsizetype end = freeSpace < quint32(chunk.size()) ? chunk.size() - qsizetype(freeSpace) : 0;
    qsizetype pos = ListingHeaderSize;
    while (pos < end) {
        quint64 nameLength = 0;
        // A bad length gives up the rest of this chunk only; entries already added stay.
        if (!readEncInt(chunk, pos, end, nameLength) || nameLength == 0
            || nameLength > quint64(end - pos))
            return;
        ChmDirectoryEntry entry;
        entry.name = chunk.mid(pos, qsizetype(nameLength));
        pos += qsizetype(nameLength);
        // The three numbers are stored in this order, and || keeps the reads in it.
        if (!readEncInt(chunk, pos, end, entry.section) || !readEncInt(chunk, pos, end, entry.offset)
            || !readEncInt(chunk, pos, end, entry.length))
            return;
        entries.append(entry);
    }
}

} // namespace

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
        // Stops at the first chunk that isn't wholly inside the file.
        if (offset + chunkSize > quint64(file.size()) || !file.seek(qint64(offset)))
            break;
        const QByteArray chunk = file.read(chunkSize);
        // "PMGL" marks listing chunks; index chunks hold no entries of their own and are passed
        // over.
        if (chunk.size() == qsizetype(chunkSize) && chunk.startsWith("PMGL"))
            readListingChunk(chunk, entries);
    }
    return entries;
}

} // namespace Orivel
