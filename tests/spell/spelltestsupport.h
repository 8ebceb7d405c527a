#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Writes a small Hunspell dictionary (id.aff and id.dic) into folder. The
// word list is given in the dictionary's own bytes.
inline void WriteDictionary(const QString &folder, const QString &id, const QByteArray &affix,
                            const QByteArray &words)
{
    QDir().mkpath(folder);
    for (const auto &[suffix, bytes] : {std::pair{QStringLiteral(".aff"), affix}, std::pair{QStringLiteral(".dic"), words}}) {
        QFile file(folder + QLatin1Char('/') + id + suffix);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
}

// A tiny English dictionary: a few words, with suffixes for plurals.
inline void WriteTinyDictionary(const QString &folder, const QString &id = QStringLiteral("tiny"))
{
    WriteDictionary(folder, id,
                    "SET UTF-8\nTRY esiarntolcdugmphbyfvkwzqjx\n\nSFX S Y 1\nSFX S 0 s .\n",
                    "6\nhello\nworld/S\nthe\npage/S\nspelling\ncafé\n");
}
