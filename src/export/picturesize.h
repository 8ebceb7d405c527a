#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace Orivel {

// A picture's size in pixels and the extension of its format (".png"),
// read from the file's header; an invalid size when the bytes are not a
// PNG, JPEG, GIF, BMP or SVG picture. The core has no image library, and the
// document builder needs nothing but the size.
struct PictureInfo
{
    QSize size;
    QString extension;
    bool valid() const { return size.isValid() && !size.isEmpty(); }
};

PictureInfo ReadPictureInfo(const QByteArray &bytes);

} // namespace Orivel
