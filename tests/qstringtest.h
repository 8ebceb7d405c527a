#pragma once

#include <QString>

#include <ostream>

// Test tables are written as UTF-8 literals.
inline QString u8s(const char *text)
{
    return QString::fromUtf8(text);
}

// Lets failing expectations show texts rather than bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
