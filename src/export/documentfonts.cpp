#include "export/documentfonts.h"

#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace Orivel {

namespace {

// Fonts made to take the place of others, with the same character widths,
// so that lines and pages break as they would with the original.
const QHash<QString, QStringList> &metricCompatible()
{
    static const QHash<QString, QStringList> fonts = {
        {QStringLiteral("calibri"), {QStringLiteral("carlito")}},
        {QStringLiteral("cambria"), {QStringLiteral("caladea")}},
        {QStringLiteral("arial"), {QStringLiteral("liberation sans"), QStringLiteral("arimo"), QStringLiteral("nimbus sans")}},
        {QStringLiteral("helvetica"), {QStringLiteral("liberation sans"), QStringLiteral("arimo"), QStringLiteral("nimbus sans")}},
        {QStringLiteral("times new roman"),
         {QStringLiteral("liberation serif"), QStringLiteral("tinos"), QStringLiteral("nimbus roman")}},
        {QStringLiteral("times"), {QStringLiteral("liberation serif"), QStringLiteral("tinos"), QStringLiteral("nimbus roman")}},
        {QStringLiteral("courier new"),
         {QStringLiteral("liberation mono"), QStringLiteral("cousine"), QStringLiteral("nimbus mono ps")}},
        {QStringLiteral("courier"), {QStringLiteral("liberation mono"), QStringLiteral("cousine"), QStringLiteral("nimbus mono ps")}},
    };
    return fonts;
}

} // namespace

QString MatchInstalledFont(const QString &family)
{
    static const QString program = QStandardPaths::findExecutable(QStringLiteral("fc-match"));
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, {QStringLiteral("--format=%{family[0]}"), family});
    if (!process.waitForFinished(5000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QList<FontStandIn> MissingFonts(const QStringList &families, const FontMatcher &match)
{
    QList<FontStandIn> missing;
    QSet<QString> seen;
    for (const QString &family : families) {
        const QString key = family.trimmed().toLower();
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        const QString found = match(family.trimmed());
        if (found.isEmpty())
            continue;
        const QString foundKey = found.toLower();
        if (foundKey == key || metricCompatible().value(key).contains(foundKey))
            continue;
        missing.push_back({family.trimmed(), found});
    }
    return missing;
}

} // namespace Orivel
