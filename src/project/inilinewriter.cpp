#include "project/inilinewriter.h"

#include "text/stringutils.h"

namespace Orivel {

void IniLineWriter::section(const QString &name)
{
    line(u'[' + name + u']');
}

void IniLineWriter::value(const QString &key, const QString &text)
{
    m_text += key;
    m_text += u'=';
    // A line break inside a value would start a new line of the file and
    // corrupt everything after it.
    if (text.contains(u'\r') || text.contains(u'\n')) {
        QString single = text;
        single.replace(u'\r', u' ');
        single.replace(u'\n', u' ');
        line(single);
    } else {
        line(text);
    }
}

void IniLineWriter::value(const QString &key, int number)
{
    value(key, QString::number(number));
}

void IniLineWriter::value(const QString &key, bool flag)
{
    value(key, BoolToIniString(flag));
}

void IniLineWriter::blankLine()
{
    line(QStringView());
}

void IniLineWriter::line(QStringView text)
{
    m_text += text;
    m_text += QLatin1String("\r\n");
}

} // namespace Orivel
