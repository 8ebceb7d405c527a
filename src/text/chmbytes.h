#pragma once

#include <QByteArray>

namespace Orivel {

// Little-endian numbers inside the headers and chunks of a compiled help
// file; 0 where the data ends early.
inline quint32 ChmLe32(const QByteArray &data, qsizetype offset)
{
    if (offset < 0 || offset + 4 > data.size())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData() + offset);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

inline quint64 ChmLe64(const QByteArray &data, qsizetype offset)
{
    return quint64(ChmLe32(data, offset)) | (quint64(ChmLe32(data, offset + 4)) << 32);
}

// A variable-length number: seven bits a byte, most significant first, the
// high bit set on every byte but the last. False when it runs past end.
inline bool ReadChmEncInt(const QByteArray &chunk, qsizetype &pos, qsizetype end, quint64 &value)
{
    value = 0;
    for (int bytes = 0; pos < end && bytes < 10; ++bytes) {
        const quint8 byte = quint8(chunk.at(pos++));
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

} // namespace Orivel
