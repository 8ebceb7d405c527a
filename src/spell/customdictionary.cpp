/*
 * Finds, reads and writes a list of extra words for spell checking. FindCustomDictionaryPlace
 * names the files to read and the one to write, Load merges files into m_words, and Save writes
 * the list back as a whole. The list is kept in lower case, sorted and free of duplicates; Add and
 * AddText preserve this, and Contains depends on it for its binary search.
 */
#include "spell/customdictionary.h"

#include "spell/wordencoding.h"
#include "text/specialfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::CustomDictionary)
};

const QString subfolder = QStringLiteral("Quenrid/Orivel");
const QString fileName = QStringLiteral("custom.dic");

QString placeIn(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(subfolder + QLatin1Char('/') + fileName);
}

// Whether the file can be written, or made: the nearest folder that exists
// on its way must let us in.
bool canWrite(const QString &file)
{
    const QFileInfo info(file);
    // An existing file is judged by itself; the folders matter only for a file still to be made.
    if (info.exists())
        return info.isFile() && info.isWritable();
    QFileInfo folder(info.absolutePath());
    // Climbs past missing folders, which Save can create; the root ends the loop even if it does
    // not exist.
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return folder.isDir() && folder.isWritable();
}

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                          : QStringConverter::Utf16BE);
        return utf16.decode(bytes.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    // Bytes that are not valid UTF-8 set the error flag, and the whole content is then decoded
    // again as 8-bit text.
    if (!utf8.hasError())
        return text;
    // Older lists were written in an 8-bit code page: every byte is kept.
    const WordEncoding western("windows-1252");
    const QString decoded = western.Decode(bytes);
    return decoded.isEmpty() ? QString::fromLatin1(bytes) : decoded;
}

} // namespace

CustomDictionaryPlace FindCustomDictionaryPlace()
{
    CustomDictionaryPlace place;
    const QString shared = placeIn(GetSpecialFolderPath(CSIDL_COMMON_APPDATA));
    const QString own = placeIn(GetSpecialFolderPath(CSIDL_APPDATA));
    place.ReadFiles.append(shared);
    if (own != shared)
        place.ReadFiles.append(own);
    // The shared file is preferred for writing; Note is set only when added words must go to the
    // user's own file.
    if (own == shared || canWrite(shared)) {
        place.WriteFile = shared;
    } else {
        place.WriteFile = own;
        place.Note = Texts::tr("The shared custom dictionary %1 cannot be written; added words go to %2.")
                         .arg(QDir::toNativeSeparators(shared), QDir::toNativeSeparators(own));
    }
    return place;
}

bool CustomDictionary::Contains(const QString &word) const
{
    return std::binary_search(m_words.cbegin(), m_words.cend(), word.toLower());
}

// Returns false for a blank word and for one already held in any letter case, so true means the
// list has changed.
bool CustomDictionary::Add(const QString &word)
{
    const QString lower = word.trimmed().toLower();
    if (lower.isEmpty())
        return false;
    const auto at = std::lower_bound(m_words.begin(), m_words.end(), lower);
    if (at != m_words.end() && *at == lower)
        return false;
    m_words.insert(at, lower);
    return true;
}

// Adds to the words already held, so several files can be merged. A CR LF pair yields an extra
// empty line here, which is skipped.
void CustomDictionary::AddText(const QByteArray &bytes)
{
    QString text = decode(bytes);
    // A lone CR ends a line too.
    text.replace(u'\r', u'\n');
    QStringList words = m_words;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QString word = line.trimmed().toString().toLower();
        if (!word.isEmpty())
            words.append(word);
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    m_words = words;
}

// Missing files are skipped. One that cannot be opened ends the loading, and the words from files
// before it stay.
FileResult CustomDictionary::Load(const QStringList &files)
{
    for (const QString &file : files) {
        if (!QFileInfo::exists(file))
            continue;
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly))
            return FileResult::failure(Texts::tr("The custom dictionary %1 cannot be read: %2")
                                           .arg(QDir::toNativeSeparators(file), input.errorString()));
        AddText(input.readAll());
    }
    return FileResult::success();
}

// The bytes are UTF-8 without a byte order mark, one word a line, which AddText can read back.
QByteArray CustomDictionary::ToBytes() const
{
    QByteArray bytes;
    for (const QString &word : m_words) {
        bytes += word.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

FileResult CustomDictionary::Save(const QString &file) const
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return FileResult::failure(Texts::tr("The folder %1 of the custom dictionary cannot be made.")
                                       .arg(QDir::toNativeSeparators(folder)));
    // QSaveFile writes to a temporary file and replaces the old one at commit, so a failed save
    // leaves the previous dictionary in place.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(ToBytes()) < 0 || !output.commit())
        return FileResult::failure(Texts::tr("The custom dictionary %1 cannot be written: %2")
                                       .arg(QDir::toNativeSeparators(file), output.errorString()));
    return FileResult::success();
}

} // namespace Orivel
