/*
 * Cuts an entry name into segments and joins the kept ones into a relative path, or returns an
 * empty string to refuse the name.
 */
#include "distill/chmentrypath.h"

#include <QStringList>

namespace Orivel {

namespace {

bool isInternalName(const QString &name)
{
    return name.startsWith(QLatin1Char('#')) || name.startsWith(QLatin1Char('$'))
           || name.startsWith(QLatin1String("::"));
}

bool hasControlCharacter(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

} // namespace

QString ChmEntryRelativePath(const QString &entryName)
{
    // Tested before the split, which drops empty parts and would turn the folder "/img/" into a
    // file "img".
    if (entryName.startsWith(QLatin1String("::")) || entryName.endsWith(QLatin1Char('/'))
        || entryName.endsWith(QLatin1Char('\\')) || hasControlCharacter(entryName))
        return QString();
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList kept;
    const QStringList segments = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &segment : segments) {
        if (segment == QLatin1String("."))
            continue;
        // Refused, not resolved, even where the path would stay inside, as in "a/../b.htm".
        if (segment == QLatin1String(".."))
            return QString();
        kept.append(segment);
    }
    // Judged by the first kept segment: "/./$x" is refused, "a/$x" passes.
    if (kept.isEmpty() || isInternalName(kept.first()))
        return QString();
    // "C:" at the start names a drive on the system the file came from.
    const QString &first = kept.first();
    // Also catches "c:a.htm", with no separator after the colon.
    if (first.size() >= 2 && first.at(0).isLetter() && first.at(1) == QLatin1Char(':'))
        return QString();
    return kept.join(QLatin1Char('/'));
}

} // namespace Orivel
