#include "export/cssvalues.h"

#include <QStringList>

#include <algorithm>

namespace Orivel {

namespace {

QString hexColor(int r, int g, int b)
{
    return QStringLiteral("%1%2%3")
        .arg(std::clamp(r, 0, 255), 2, 16, QLatin1Char('0'))
        .arg(std::clamp(g, 0, 255), 2, 16, QLatin1Char('0'))
        .arg(std::clamp(b, 0, 255), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

// "#rgb", "#rrggbb", "rgb(r, g, b)" or a common colour name; empty otherwise.
QString ParseCssColor(QString value)
{
    value = value.trimmed().toLower();
    static const QHash<QString, QString> named = {
        {QStringLiteral("black"), QStringLiteral("000000")},  {QStringLiteral("white"), QStringLiteral("FFFFFF")},
        {QStringLiteral("red"), QStringLiteral("FF0000")},    {QStringLiteral("green"), QStringLiteral("008000")},
        {QStringLiteral("blue"), QStringLiteral("0000FF")},   {QStringLiteral("yellow"), QStringLiteral("FFFF00")},
        {QStringLiteral("gray"), QStringLiteral("808080")},   {QStringLiteral("grey"), QStringLiteral("808080")},
        {QStringLiteral("silver"), QStringLiteral("C0C0C0")}, {QStringLiteral("navy"), QStringLiteral("000080")},
        {QStringLiteral("maroon"), QStringLiteral("800000")}, {QStringLiteral("purple"), QStringLiteral("800080")},
        {QStringLiteral("teal"), QStringLiteral("008080")},   {QStringLiteral("olive"), QStringLiteral("808000")},
        {QStringLiteral("orange"), QStringLiteral("FFA500")}, {QStringLiteral("lime"), QStringLiteral("00FF00")},
        {QStringLiteral("aqua"), QStringLiteral("00FFFF")},   {QStringLiteral("fuchsia"), QStringLiteral("FF00FF")},
    };
    if (named.contains(value))
        return named.value(value);
    if (value.startsWith(u'#'))
        value.remove(0, 1);
    bool ok = false;
    if (value.size() == 6) {
        value.toUInt(&ok, 16);
        return ok ? value.toUpper() : QString();
    }
    if (value.size() == 3) {
        value.toUInt(&ok, 16);
        if (!ok)
            return QString();
        return QString(value.at(0)) + value.at(0) + value.at(1) + value.at(1) + value.at(2) + value.at(2);
    }
    if (value.startsWith(QLatin1String("rgb(")) && value.endsWith(u')')) {
        const QStringList parts = value.mid(4, value.size() - 5).split(u',');
        if (parts.size() >= 3)
            return hexColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
    }
    return QString();
}

// A CSS length in points; nullopt for relative units.
std::optional<double> ParseCssPoints(QString value)
{
    value = value.trimmed().toLower();
    bool ok = false;
    if (value.endsWith(QLatin1String("pt"))) {
        const double points = value.chopped(2).toDouble(&ok);
        return ok ? std::optional(points) : std::nullopt;
    }
    if (value.endsWith(QLatin1String("px"))) {
        const double pixels = value.chopped(2).toDouble(&ok);
        return ok ? std::optional(pixels * 0.75) : std::nullopt;
    }
    return std::nullopt;
}

QHash<QString, QString> ParseCssDeclarations(const QString &style)
{
    QHash<QString, QString> properties;
    for (const QString &declaration : style.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon > 0)
            properties.insert(declaration.left(colon).trimmed().toLower(), declaration.mid(colon + 1).trimmed());
    }
    return properties;
}

QString CssBackgroundColor(const QString &value)
{
    // "background: #f0f6fc url(a.png) no-repeat": the colour among the parts.
    const QString whole = ParseCssColor(value);
    if (!whole.isEmpty())
        return whole;
    for (const QString &part : value.simplified().split(u' ')) {
        const QString color = ParseCssColor(part);
        if (!color.isEmpty())
            return color;
    }
    return QString();
}

} // namespace Orivel
