#pragma once

#include <QString>
#include <QList>
#include <QStringList>

#include <functional>

namespace Orivel {

// The installed font that stands for a family: fontconfig's best match.
using FontMatcher = std::function<QString(const QString &family)>;

// fontconfig's match through fc-match; empty when it cannot be asked.
QString MatchInstalledFont(const QString &family);

// A family that is not installed and the font shown in its place.
struct FontStandIn
{
    QString family;
    QString standIn;
    bool operator==(const FontStandIn &) const = default;
};

// The families of the list that are not installed, once each, with the
// fonts shown in their place. A family whose
// match is itself or a font made with the same metrics (Carlito for
// Calibri, Liberation Sans for Arial, ...) counts as installed; so does
// every family when fontconfig cannot be asked.
QList<FontStandIn> MissingFonts(const QStringList &families, const FontMatcher &match = MatchInstalledFont);

} // namespace Orivel
