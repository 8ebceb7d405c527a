/*
 * Reads the two leading headers of a compiled help file into one struct, and opens the file with
 * chmlib only if they hold up. OpenChmFile hands that struct to ChmlibCanOpen, which follows the
 * index, before chmlib gets the path. A failed check ends in nullopt or a null handle.
 */
#include "text/chmfile.h"

#include "text/chmbytes.h"
#include "text/chmlibguard.h"

#include <QFile>

#include <chm_lib.h>

namespace Orivel {

namespace {

// Bounds for a sane directory: real files use 4 KB or 8 KB chunks.
constexpr quint32 MinChunkSize = 0x20;
constexpr quint32 MaxChunkSize = 1 << 20;

} // namespace

std::optional<ChmDirectoryHeader> ReadChmDirectoryHeader(QFile &file)
{
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray header = file.read(0x60);
    // 0x58 bytes just cover the directory length at 0x50; the data offset after it may be absent.
    if (!header.startsWith("ITSF") || header.size() < 0x58)
        return std::nullopt;
    ChmDirectoryHeader result;
    result.directoryOffset = ChmLe64(header, 0x48);
    if (result.directoryOffset >= quint64(file.size()) || !file.seek(qint64(result.directoryOffset)))
        return std::nullopt;
    const QByteArray directory = file.read(0x54);
    if (!directory.startsWith("ITSP") || directory.size() < 0x30)
        return std::nullopt;
    result.headerLength = ChmLe32(directory, 0x08);
    result.chunkSize = ChmLe32(directory, 0x10);
    result.chunkCount = ChmLe32(directory, 0x2C);
    // A stored 0xFFFFFFFF turns into -1 here, meaning no index chunk.
    result.indexRoot = qint32(ChmLe32(directory, 0x1C));
    result.indexHead = qint32(ChmLe32(directory, 0x20));
    // Version 3 headers say where the stored objects begin; before, they
    // follow the directory.
    const quint32 version = ChmLe32(header, 0x04);
    // A version 2 file with its directory at 0x58 and a directory length of 0x2000 gives 0x2058.
    result.dataOffset = version >= 3 && header.size() >= 0x60
        ? ChmLe64(header, 0x58)
        : result.directoryOffset + ChmLe64(header, 0x50);
    if (result.chunkSize < MinChunkSize || result.chunkSize > MaxChunkSize)
        return std::nullopt;
    return result;
}

void ChmFileCloser::operator()(struct chmFile *file) const
{
    chm_close(file);
}

ChmFileHandle OpenChmFile(const QString &chmFile)
{
    QFile file(chmFile);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const std::optional<ChmDirectoryHeader> header = ReadChmDirectoryHeader(file);
    if (!header || !ChmlibCanOpen(file, *header))
        return nullptr;
    file.close();
    // If chm_open returns null, the handle is empty and the closer never runs.
    return ChmFileHandle(chm_open(QFile::encodeName(chmFile).constData()));
}

} // namespace Orivel
