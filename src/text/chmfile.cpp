#include "text/chmfile.h"

#include <QFile>

#include <chm_lib.h>

namespace Orivel {

namespace {

// Bounds for a sane directory: real files use 4 KB or 8 KB chunks.
constexpr quint32 MinChunkSize = 0x20;
constexpr quint32 MaxChunkSize = 1 << 20;

quint32 le32(const QByteArray &data, qsizetype offset)
{
    if (offset < 0 || offset + 4 > data.size())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData() + offset);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint64 le64(const QByteArray &data, qsizetype offset)
{
    return quint64(le32(data, offset)) | (quint64(le32(data, offset + 4)) << 32);
}

} // namespace

std::optional<ChmDirectoryHeader> ReadChmDirectoryHeader(QFile &file)
{
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray header = file.read(0x60);
    if (!header.startsWith("ITSF") || header.size() < 0x58)
        return std::nullopt;
    ChmDirectoryHeader result;
    result.directoryOffset = le64(header, 0x48);
    if (result.directoryOffset >= quint64(file.size()) || !file.seek(qint64(result.directoryOffset)))
        return std::nullopt;
    const QByteArray directory = file.read(0x54);
    if (!directory.startsWith("ITSP") || directory.size() < 0x30)
        return std::nullopt;
    result.headerLength = le32(directory, 0x08);
    result.chunkSize = le32(directory, 0x10);
    result.chunkCount = le32(directory, 0x2C);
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
    if (!file.open(QIODevice::ReadOnly) || !ReadChmDirectoryHeader(file))
        return nullptr;
    file.close();
    return ChmFileHandle(chm_open(QFile::encodeName(chmFile).constData()));
}

} // namespace Orivel
