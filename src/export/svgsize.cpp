#include "export/svgsize.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Orivel {

namespace {

// An SVG length in CSS pixels; nullopt for percentages and what is no length.
std::optional<double> svgLength(QStringView text)
{
    static const QRegularExpression length(QStringLiteral("^\\s*([0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*(px|pt|pc|mm|cm|in)?\\s*$"));
    const auto match = length.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    double factor = 1;
    if (unit == QLatin1String("pt"))
        factor = 96.0 / 72;
    else if (unit == QLatin1String("pc"))
        factor = 16;
    else if (unit == QLatin1String("mm"))
        factor = 96 / 25.4;
    else if (unit == QLatin1String("cm"))
        factor = 96 / 2.54;
    else if (unit == QLatin1String("in"))
        factor = 96;
    if (!(value > 0) || !std::isfinite(value * factor))
        return std::nullopt;
    return value * factor;
}

int pixels(double value)
{
    return int(std::lround(std::clamp(value, 1.0, 100000.0)));
}

} // namespace

QSize SvgPictureSize(const QByteArray &bytes)
{
    // Cheap refusal of what cannot be an SVG before any XML is read.
    if (!bytes.left(4096).contains("<svg"))
        return QSize();
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != QLatin1String("svg"))
            return QSize();
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto width = svgLength(attributes.value(QLatin1String("width")));
        const auto height = svgLength(attributes.value(QLatin1String("height")));
        const QStringList box = attributes.value(QLatin1String("viewBox"))
                                    .toString()
                                    .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        std::optional<double> boxWidth;
        std::optional<double> boxHeight;
        if (box.size() == 4) {
            boxWidth = svgLength(box.at(2));
            boxHeight = svgLength(box.at(3));
        }
        if (width && height)
            return QSize(pixels(*width), pixels(*height));
        if (boxWidth && boxHeight) {
            if (width)
                return QSize(pixels(*width), pixels(*width * *boxHeight / *boxWidth));
            if (height)
                return QSize(pixels(*height * *boxWidth / *boxHeight), pixels(*height));
            return QSize(pixels(*boxWidth), pixels(*boxHeight));
        }
        return QSize();
    }
    return QSize();
}

} // namespace Orivel
