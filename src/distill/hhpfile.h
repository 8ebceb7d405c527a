#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

// A help project as the INI-style text it is. Sections and keys are found
// without regard to letter case; the first occurrence of a key counts.
class HhpFile
{
public:
    explicit HhpFile(const QString &fileName);

    const QStringList &lines() const { return m_lines; }
    // The trimmed value, empty when the section or key is missing.
    QString value(const QString &section, const QString &key) const;

private:
    QStringList m_lines;
};

// Splits at commas, honouring double quotes, which are removed:
// "a,b","c",,d gives a,b / c / (empty) / d.
QStringList SplitQuotedFields(const QString &text);

// The lines of a text file (read as the project files are: a byte-order mark
// decides, else the system's code page); none when it cannot be read.
QStringList ReadTextLines(const QString &fileName);

} // namespace Orivel
