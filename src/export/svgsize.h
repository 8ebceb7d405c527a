#pragma once

#include <QByteArray>
#include <QSize>

namespace Orivel {

// The size in CSS pixels that an SVG picture's root element gives: its width
// and height (px, pt, pc, mm, cm, in or plain numbers), else the proportions
// of its viewBox; an invalid size when the bytes are not an SVG document or
// name no size. Only the root element is read.
QSize SvgPictureSize(const QByteArray &bytes);

} // namespace Orivel
