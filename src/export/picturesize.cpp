#include "export/picturesize.h"

#include "export/svgsize.h"

#include <cstdlib>

namespace Orivel {

namespace {

unsigned byteAt(const QByteArray &bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

unsigned bigEndian16(const QByteArray &bytes, qsizetype at)
{
    return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1);
}

unsigned bigEndian32(const QByteArray &bytes, qsizetype at)
{
    return bigEndian16(bytes, at) << 16 | bigEndian16(bytes, at + 2);
}

unsigned littleEndian16(const QByteArray &bytes, qsizetype at)
{
    return byteAt(bytes, at + 1) << 8 | byteAt(bytes, at);
}

int littleEndian32(const QByteArray &bytes, qsizetype at)
{
    return int(littleEndian16(bytes, at + 2) << 16 | littleEndian16(bytes, at));
}

QSize jpegSize(const QByteArray &bytes)
{
    qsizetype at = 2;
    while (at + 9 < bytes.size()) {
        if (byteAt(bytes, at) != 0xFF)
            return QSize();
        const unsigned marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const unsigned length = bigEndian16(bytes, at + 2);
        // Start-of-frame markers, except the ones that are not frames.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QSize(int(bigEndian16(bytes, at + 7)), int(bigEndian16(bytes, at + 5)));
        if (length < 2)
            return QSize();
        at += 2 + length;
    }
    return QSize();
}

} // namespace

PictureInfo ReadPictureInfo(const QByteArray &bytes)
{
    PictureInfo info;
    if (bytes.size() >= 24 && bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        info.size = QSize(int(bigEndian32(bytes, 16)), int(bigEndian32(bytes, 20)));
        info.extension = QStringLiteral(".png");
    } else if (bytes.size() >= 10 && (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))) {
        info.size = QSize(int(littleEndian16(bytes, 6)), int(littleEndian16(bytes, 8)));
        info.extension = QStringLiteral(".gif");
    } else if (bytes.size() >= 4 && bytes.startsWith("\xFF\xD8")) {
        info.size = jpegSize(bytes);
        info.extension = QStringLiteral(".jpeg");
    } else if (bytes.size() >= 26 && bytes.startsWith("BM")) {
        // Bottom-up pictures store a negative height.
        info.size = QSize(littleEndian32(bytes, 18), std::abs(littleEndian32(bytes, 22)));
        info.extension = QStringLiteral(".bmp");
    } else if (const QSize svg = SvgPictureSize(bytes); svg.isValid()) {
        // Embedded as it is: LibreOffice and Word draw it as vectors.
        info.size = svg;
        info.extension = QStringLiteral(".svg");
    }
    if (!info.valid())
        return PictureInfo();
    return info;
}

} // namespace Orivel
