#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Orivel {

// One row of the language table.
struct TLanguage
{
    QString Name;       // display name, e.g. "Chinese (Taiwan)"
    QString Id;         // "0x" + four upper-case hex digits, e.g. "0x0404"
    int CodePage = 0;   // the language's ANSI code page
    QString Dictionary; // default spell-checker dictionary, e.g. "en_US"
};

// The fixed language table, in its documented order (a list index is a row index).
class TLanguages
{
public:
    TLanguages();

    int GetCount() const { return m_rows.size(); }
    const TLanguage &GetItem(int index) const { return m_rows.at(index); }

    // Linear searches comparing Id without regard to letter case; the first match counts.
    int GetCodepageById(const QString &id) const;   // 0 when not found
    int GetIndexById(const QString &id) const;      // -1 when not found
    QString GetDictionaryById(const QString &id) const;
    QString GetNameById(const QString &id) const;

    // Appends every Name in table order.
    void NameToStringLists(QStringList &list) const;

private:
    const TLanguage *find(const QString &id) const;
    QList<TLanguage> m_rows;
};

// The language tag ("zh-CN", "en-US") of a table row's Id, from its name's
// language and, when Qt knows it by that name, its country; empty when the
// Id is not in the table or its language is unknown.
QString LanguageTagById(const QString &id);

// The one table of the run, built on first use and read only afterwards.
const TLanguages &Languages();

} // namespace Orivel
