#include "text/chmlibguard.h"

#include "text/chmbytes.h"
#include "text/chmdirectory.h"
#include "text/chmfile.h"

#include <QFile>
#include <QHash>

#include <chm_lib.h>

#include <bit>
#include <optional>

namespace Orivel {

namespace {

const QByteArray ControlDataName = QByteArrayLiteral("::DataSpace/Storage/MSCompressed/ControlData");
const QByteArray ResetTableName = QByteArrayLiteral(
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable");
// chmlib reads the control block into a buffer of this size.
constexpr quint64 MaxControlDataLength = 256;
constexpr qsizetype ResetTableLength = 0x28;
constexpr quint64 MaxBlockLength = 1 << 20;
constexpr quint32 StoredSection = 0;
constexpr quint32 CompressedSection = 1;

class ChmReader
{
public:
    ChmReader(QFile &file, const ChmDirectoryHeader &header) : m_file(file), m_header(header) {}

    std::optional<QByteArray> chunk(qint32 page)
    {
        const quint64 offset = m_header.ChunkOffset(page);
        const quint64 size = quint64(m_file.size());
        if (offset > size || size - offset < m_header.chunkSize || !m_file.seek(qint64(offset)))
            return std::nullopt;
        return m_file.read(m_header.chunkSize);
    }

    // Up to `wanted` bytes of an object stored as it is, as chmlib reads it.
    QByteArray stored(const ChmDirectoryEntry &entry, quint64 wanted)
    {
        const quint64 length = std::min(wanted, entry.length);
        const quint64 offset = m_header.dataOffset + entry.offset;
        const quint64 size = quint64(m_file.size());
        if (offset > size || length > size - offset || !m_file.seek(qint64(offset)))
            return QByteArray();
        return m_file.read(qint64(length));
    }

private:
    QFile &m_file;
    const ChmDirectoryHeader &m_header;
};

// chmlib compares names as C strings, ignoring case.
bool isNamed(const ChmDirectoryEntry &entry, const QByteArray &name)
{
    const qsizetype end = entry.name.indexOf('\0');
    const QByteArray asCompared = end < 0 ? entry.name : entry.name.left(end);
    return asCompared.compare(name, Qt::CaseInsensitive) == 0;
}

// The control block must give a window chmlib can decompress with and a
// reset interval it can divide by.
bool controlDataUsable(const QByteArray &data, quint64 declaredLength)
{
    if (declaredLength > MaxControlDataLength || quint64(data.size()) != declaredLength || data.size() < 0x18)
        return false;
    const quint32 version = ChmLe32(data, 8);
    quint32 resetInterval = ChmLe32(data, 12);
    quint32 windowSize = ChmLe32(data, 16);
    const quint32 windowsPerReset = ChmLe32(data, 20);
    if (version == 2) {
        resetInterval *= 0x8000;
        windowSize *= 0x8000;
    }
    if (data.mid(4, 4) != "LZXC" || windowSize < 2 || resetInterval == 0
        || resetInterval % (windowSize / 2) != 0)
        return false;
    const quint32 blocksPerReset = resetInterval / (windowSize / 2) * windowsPerReset;
    const int windowBits = std::countr_zero(windowSize);
    return blocksPerReset != 0 && windowBits >= 15 && windowBits <= 21;
}

// A reset table chmlib accepts must give a block length it can divide by
// and allocate its block cache with (real files use 32 KB).
bool resetTableUsable(const QByteArray &data)
{
    if (data.size() < ResetTableLength || ChmLe32(data, 0) != 2)
        return true; // chmlib turns decompression off
    const quint64 blockLength = ChmLe64(data, 0x20);
    return blockLength != 0 && blockLength <= MaxBlockLength;
}

bool listingChunkUsable(ChmReader &reader, const QByteArray &chunk)
{
    for (const ChmDirectoryEntry &entry : ReadChmListingChunk(chunk)) {
        const bool control = isNamed(entry, ControlDataName);
        const bool reset = isNamed(entry, ResetTableName);
        if (!control && !reset)
            continue;
        // chmlib keeps the section as a 32-bit number.
        const quint32 section = quint32(entry.section);
        if (section == CompressedSection)
            continue; // chmlib turns decompression off for these
        // Any other section but the stored one sends chmlib's own read of
        // these through the decompressor before it has a block length or a
        // window, and it divides by zero.
        if (section != StoredSection)
            return false;
        if (control && !controlDataUsable(reader.stored(entry, entry.length), entry.length))
            return false;
        if (reset && !resetTableUsable(reader.stored(entry, ResetTableLength)))
            return false;
    }
    return true;
}

// A number as chmlib reads it from an index chunk: seven bits a byte for as
// long as the high bit is set, the oldest bits shifted out past 64 (so a long
// run of such bytes can come out as any page, the chunk's own included).
// nullopt when the chunk ends first: chmlib would read on past it.
std::optional<quint64> chmlibNumber(const QByteArray &chunk, qsizetype &pos)
{
    quint64 value = 0;
    while (pos < chunk.size()) {
        const quint8 byte = quint8(chunk.at(pos++));
        if (byte < 0x80)
            return (value << 7) + byte;
        value = (value << 7) + (byte & 0x7F);
    }
    return std::nullopt;
}

// The pages an index chunk can send a search on to, read as chmlib reads
// them. Its entries end where its free space begins: the padding and
// quick-reference area after them hold numbers that are not pages. chmlib
// refuses to search a chunk whose free space is larger than the chunk.
// nullopt when chmlib would read past the chunk or past its buffer for a name.
std::optional<QList<qint32>> indexChildren(const QByteArray &chunk)
{
    QList<qint32> pages;
    constexpr qsizetype IndexHeaderSize = 8;
    const quint32 freeSpace = ChmLe32(chunk, 4);
    if (chunk.size() < IndexHeaderSize || freeSpace > quint32(chunk.size() - IndexHeaderSize))
        return pages;
    qsizetype pos = IndexHeaderSize;
    const qsizetype end = chunk.size() - qsizetype(freeSpace);
    // Like chmlib, an entry that starts before the free space is read to its
    // end.
    while (pos < end) {
        const std::optional<quint64> nameLength = chmlibNumber(chunk, pos);
        if (!nameLength || *nameLength > CHM_MAX_PATHLEN || *nameLength > quint64(chunk.size() - pos))
            return std::nullopt;
        pos += qsizetype(*nameLength);
        const std::optional<quint64> page = chmlibNumber(chunk, pos);
        if (!page)
            return std::nullopt;
        pages.append(qint32(quint32(*page)));
    }
    return pages;
}

} // namespace

bool ChmlibCanOpen(QFile &file, const ChmDirectoryHeader &header)
{
    // As in chmlib, a file without index chunks is searched from its first
    // listing chunk.
    const qint32 root = header.indexRoot > -1 ? header.indexRoot : header.indexHead;
    if (root == -1)
        return true;
    ChmReader reader(file, header);
    // Every chunk a search by name can reach, depth first; a chunk met again
    // while below itself is a loop.
    enum class Visit { Open, Done };
    QHash<qint32, Visit> visits;
    struct Frame
    {
        qint32 page;
        QList<qint32> children;
        qsizetype next = 0;
    };
    QList<Frame> path;
    auto enter = [&](qint32 page) -> bool {
        visits.insert(page, Visit::Open);
        const std::optional<QByteArray> chunk = reader.chunk(page);
        QList<qint32> children;
        if (chunk && chunk->startsWith("PMGL") && !listingChunkUsable(reader, *chunk))
            return false;
        if (chunk && chunk->startsWith("PMGI")) {
            const std::optional<QList<qint32>> pages = indexChildren(*chunk);
            if (!pages)
                return false;
            children = *pages;
        }
        path.append(Frame{page, children});
        return true;
    };
    if (!enter(root))
        return false;
    while (!path.isEmpty()) {
        Frame &frame = path.last();
        if (frame.next == frame.children.size()) {
            visits.insert(frame.page, Visit::Done);
            path.removeLast();
            continue;
        }
        const qint32 child = frame.children.at(frame.next++);
        if (child == -1)
            continue;
        const auto seen = visits.constFind(child);
        if (seen != visits.constEnd()) {
            if (*seen == Visit::Open)
                return false;
            continue;
        }
        if (!enter(child))
            return false;
    }
    return true;
}

} // namespace Orivel
