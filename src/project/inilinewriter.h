#pragma once

#include <QString>

namespace Orivel {

// Builds a settings text in INI form, every line ended by CR LF.
class IniLineWriter
{
public:
    void section(const QString &name);
    void value(const QString &key, const QString &text);
    void value(const QString &key, const char *text) = delete;
    void value(const QString &key, int number);
    void value(const QString &key, bool flag);
    void blankLine();

    const QString &text() const { return m_text; }

private:
    void line(QStringView text);
    QString m_text;
};

} // namespace Orivel
