#pragma once

#include <QHash>
#include <QString>

namespace Orivel {

// A settings text in INI form, read the way project files are read: lines
// trimmed, ";" comments and empty lines skipped, "[name]" starts a section,
// "key=value" split at the first "=", names compared without regard to case,
// the first occurrence of a key counts.
class IniDocument
{
public:
    explicit IniDocument(const QString &text);

    bool hasSection(const QString &section) const;
    // Number of key lines in a section (lines without "=" included).
    int lineCount(const QString &section) const;

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // Decimal, or hexadecimal after "0x", "0X" or "$"; otherwise the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // An integer: 0 is false, any other number true; otherwise the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    static bool parseInteger(const QString &text, int *value);

private:
    struct Section
    {
        QHash<QString, QString> values; // keys in lower case
        int lines = 0;
    };
    const QString *find(const QString &section, const QString &key) const;

    QHash<QString, Section> m_sections; // names in lower case
};

} // namespace Orivel
