#include "export/styleblocks.h"

#include <QStringList>

namespace Orivel {

namespace {

bool endsTagName(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('>') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n');
}

class StyleBlockScanner
{
public:
    explicit StyleBlockScanner(const QString &html) : m_html(html) {}

    QString run()
    {
        bool inName = false;
        for (qsizetype i = 0; i < m_html.size(); ++i) {
            const QChar c = m_html.at(i);
            if (c == QLatin1Char('<')) {
                inName = true;
                m_name.clear();
                m_tagStart = i;
            } else if (inName && endsTagName(c)) {
                inName = false;
                if (!tagEnded(i))
                    break;
            } else if (inName) {
                m_name += c;
            }
        }
        return m_result;
    }

private:
    // Returns false when the scan must stop (the body begins).
    bool tagEnded(qsizetype nameEnd)
    {
        if (m_name.contains(QLatin1Char('/'))) {
            closeTag(m_name.mid(1), nameEnd);
            return true;
        }
        if (m_name.compare(QLatin1String("body"), Qt::CaseInsensitive) == 0)
            return false;
        m_open.append(m_name);
        if (isStyle(m_name))
            m_styleStart = m_tagStart;
        return true;
    }

    void closeTag(const QString &name, qsizetype nameEnd)
    {
        for (qsizetype k = m_open.size() - 1; k >= 0; --k) {
            if (m_open.at(k).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            m_open.erase(m_open.begin() + k, m_open.end());
            if (isStyle(name) && m_styleStart >= 0)
                m_result += m_html.mid(m_styleStart, nameEnd - m_styleStart + 1)
                    + QLatin1String("\r\n");
            return;
        }
    }

    static bool isStyle(const QString &name)
    {
        return name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0;
    }

    const QString &m_html;
    QStringList m_open;
    QString m_name;
    qsizetype m_tagStart = -1;
    qsizetype m_styleStart = -1;
    QString m_result;
};

} // namespace

QString ExtractStyleBlocks(const QString &html)
{
    return StyleBlockScanner(html).run();
}

} // namespace Orivel
