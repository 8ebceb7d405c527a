/*
 * Opens a Hunspell dictionary after checking its files and passes words to it in the dictionary's
 * own character set. Open does the checks Hunspell leaves out, reads the set's name from the affix
 * file and returns an engine just when a converter for that set exists. Spell and Suggest
 * therefore rely on both members being present. Each encodes the word first, and Suggest decodes
 * the answers on the way back.
 */
#include "spell/spellengine.h"

#include "spell/wordencoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <hunspell.hxx>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::SpellEngine)
};

// A word file begins with the approximate number of its words; anything else
// means the file is not a dictionary (or was cut off or overwritten).
bool wordFileLooksRight(const QString &wordFile)
{
    QFile file(wordFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The limit keeps a file without line breaks from being read whole.
    QByteArray first = file.readLine(256);
    // A UTF-8 byte order mark would fail the digit test below; with it cut off, a first line of
    // "62118" and a line end passes as "62118".
    if (first.startsWith("\xEF\xBB\xBF"))
        first = first.mid(3);
    first = first.trimmed();
    if (first.isEmpty())
        return false;
    for (const char c : first) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

QString unreadable(const QString &file)
{
    if (!QFileInfo::exists(file))
        return Texts::tr("The dictionary file %1 doesn't exist!").arg(file);
    return Texts::tr("The dictionary file %1 cannot be read.").arg(file);
}

} // namespace

SpellEngine::~SpellEngine() = default;

std::unique_ptr<SpellEngine> SpellEngine::Open(const QString &affixFile, const QString &wordFile,
                                               QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return std::unique_ptr<SpellEngine>();
    };
    // A folder under the expected name is refused too. Opening each file here finds missing read
    // permission before Hunspell gets the path.
    for (const QString &file : {affixFile, wordFile}) {
        QFile probe(file);
        if (!QFileInfo(file).isFile() || !probe.open(QIODevice::ReadOnly))
            return fail(unreadable(file));
    }
    if (!wordFileLooksRight(wordFile))
        return fail(Texts::tr("The dictionary file %1 is damaged: it does not begin with its number of words.")
                        .arg(wordFile));
    const QByteArray setName = ReadAffixEncoding(affixFile);
    auto encoding = std::make_unique<WordEncoding>(setName);
    if (!encoding->IsValid())
        return fail(Texts::tr("The dictionary %1 is written in the character set \"%2\", which is not known.")
                        .arg(affixFile, QString::fromLatin1(setName)));

    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<SpellEngine> engine(new SpellEngine);
    engine->m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affixFile).constData(),
                                                    QFile::encodeName(wordFile).constData());
    engine->m_encoding = std::move(encoding);
    engine->m_encodingName = QString::fromLatin1(setName);
    return engine;
}

bool SpellEngine::Spell(const QString &word) const
{
    const std::optional<QByteArray> bytes = m_encoding->Encode(word);
    // False here means "not encodable" or "empty", not "misspelled"; callers that need the
    // difference ask CanEncode first.
    if (!bytes || bytes->isEmpty())
        return false;
    return m_hunspell->spell(bytes->toStdString());
}

QStringList SpellEngine::Suggest(const QString &word, int max) const
{
    QStringList suggestions;
    const std::optional<QByteArray> bytes = m_encoding->Encode(word);
    if (!bytes || bytes->isEmpty())
        return suggestions;
    for (const std::string &suggestion : m_hunspell->suggest(bytes->toStdString())) {
        // The limit just shortens the list, as Hunspell has already worked out its suggestions:
        // with max 3 the loop stops before the fourth, with 0 before the first.
        if (max >= 0 && suggestions.size() >= max)
            break;
        suggestions.append(m_encoding->Decode(QByteArray::fromStdString(suggestion)));
    }
    return suggestions;
}

bool SpellEngine::CanEncode(const QString &word) const
{
    return m_encoding->Encode(word).has_value();
}

QString SpellEngine::Encoding() const
{
    return m_encodingName;
}

} // namespace Orivel
