#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Orivel {

// One installed Hunspell dictionary.
struct InstalledDictionary
{
    QString Id;          // "en_US"
    QString DisplayName; // from the dictionary-name table, else the Id
    QString AffixFile;
    QString WordFile;
};

// Where dictionaries are looked for, in order: the program folder's "dicts"
// (a subfolder per dictionary: dicts/en_US/en_US.aff and .dic) and the
// system's Hunspell folder, where the distribution's dictionary packages put
// theirs side by side (en_US.aff, en_US.dic).
QStringList DictionarySearchFolders(const QString &programFolder);

// Every dictionary of the folders that has both files; an Id found twice
// counts once, from the earlier folder. Sorted by display name (letter case
// ignored), with en_GB and then en_US moved to the top.
QList<InstalledDictionary> FindDictionaries(const QStringList &folders);

// The dictionary with the Id (letter case ignored), if installed.
std::optional<InstalledDictionary> FindDictionary(const QString &id, const QStringList &folders);

} // namespace Orivel
