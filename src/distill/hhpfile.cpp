/*
 * Loads a project file's lines once, at construction, and answers each lookup by walking them from
 * the top. The splitting functions are independent of that object and keep no data between calls.
 */
#include "distill/hhpfile.h"

#include "text/textfiles.h"

#include <QRegularExpression>

namespace Orivel {

HhpFile::HhpFile(const QString &fileName)
    : m_lines(ReadTextLines(fileName))
{
}

QString HhpFile::value(const QString &section, const QString &key) const
{
    bool inSection = false;
    for (const QString &raw : m_lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // A "[" line without "]" still ends the current section. A section that appears twice
            // is searched in both places.
            inSection = close > 0 && line.mid(1, close - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Only the first "=" separates, so a value may contain more of them.
        if (equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

QStringList SplitQuotedFields(const QString &text)
{
    QStringList fields;
    if (text.isEmpty())
        return fields;
    QString field;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted) {
            fields.append(field);
            field.clear();
        } else
            field += c;
    }
    // The last field has no comma after it; "a," therefore gives "a" and an empty field.
    fields.append(field);
    return fields;
}

QStringList ReadTextLines(const QString &fileName)
{
    // The pair comes first, or CR LF would count as two breaks.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    const QString text = ReadTextFileWithBom(fileName);
    if (text.isEmpty())
        return {};
    return text.split(lineBreak);
}

} // namespace Orivel
