#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace Orivel {

// The CSS values the document builder understands.

// "#rgb", "#rrggbb", "rgb(r, g, b)" or a common colour name as "RRGGBB";
// empty otherwise.
QString ParseCssColor(QString value);
// The colour of a background value, also of a shorthand with a picture and
// its placing; empty when it names none.
QString CssBackgroundColor(const QString &value);
// A CSS length in points ("12pt", "16px"); nullopt for relative units.
std::optional<double> ParseCssPoints(QString value);
// "name: value; ..." as lower-case names and trimmed values.
QHash<QString, QString> ParseCssDeclarations(const QString &style);

} // namespace Orivel
