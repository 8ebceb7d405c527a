#include "distill/distillfiles.h"

#include "distill/casepaths.h"
#include "text/charsetcodepages.h"
#include "text/codepages.h"
#include "text/htmlcharset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Orivel {

namespace {

bool startsWith(const QByteArray &bytes, QByteArrayView mark)
{
    return bytes.startsWith(mark);
}

const QByteArrayView utf8Mark("\xEF\xBB\xBF");
const QByteArrayView utf16LeMark("\xFF\xFE");
const QByteArrayView utf16BeMark("\xFE\xFF");

// The charset a page's bytes declare; the declaration is ASCII in every
// code page a page can be written in.
QString declaredCharset(const QByteArray &bytes)
{
    static const QByteArrayView mark("charset=");
    for (qsizetype pos = 0; pos + mark.size() <= bytes.size(); ++pos) {
        if (qstrnicmp(bytes.constData() + pos, mark.data(), mark.size()) == 0)
            return GetHtmlCharset(QString::fromLatin1(bytes.mid(pos, 128)));
    }
    return QString();
}

int codePageOfCharset(const QString &charset)
{
    if (charset == QLatin1String("utf-8"))
        return CP_UTF8;
    return CharsetCodePage(charset);
}

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

QString charsetNameOf(int codePage)
{
    if (codePage == CP_UTF8)
        return QStringLiteral("utf-8");
    return CodePageToCharsetName(codePage);
}

// Puts a declaration into a page that has none (or one naming no known
// charset): into its head when it has one, else in front of it.
QString declare(const QString &html, const QString &charset)
{
    if (!GetHtmlCharset(html).isEmpty() || html.contains(QLatin1String("<head>"), Qt::CaseInsensitive))
        return SetHtmlCharset(html, charset);
    return QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") + charset
           + QStringLiteral("\">\r\n") + html;
}

// Whether text written in encoding gives back the bytes (a byte-order mark
// the writer adds is not a difference).
bool encodesBack(const QString &text, int encoding, const QByteArray &bytes)
{
    QByteArray encoded = EncodeText(text, encoding);
    if (encoded.startsWith(utf8Mark) && !bytes.startsWith(utf8Mark))
        encoded.remove(0, utf8Mark.size());
    return encoded == bytes;
}

} // namespace

ImportedText ReadImportedFile(const QString &fileName, int fallbackCodePage, bool isPage)
{
    ImportedText result;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(fileName).isDir())
        return result;
    const QByteArray bytes = file.readAll();
    result.read = true;

    if (startsWith(bytes, utf8Mark) || startsWith(bytes, utf16LeMark) || startsWith(bytes, utf16BeMark)) {
        result.text = ReadTextFileWithBom(fileName);
        result.encoding = startsWith(bytes, utf8Mark) ? EncodingUtf8Bom : EncodingUtf16LeBom;
        if (isPage && !GetHtmlCharset(result.text).isEmpty())
            result.encoding = GetPageEncoding(result.text);
        // A UTF-16 big-endian file is written back little-endian: same text.
        result.lossless = startsWith(bytes, utf16BeMark) || encodesBack(result.text, result.encoding, bytes);
        return result;
    }

    const int declared = isPage ? codePageOfCharset(declaredCharset(bytes)) : 0;
    int codePage = declared;
    if (codePage <= 0)
        codePage = QByteArrayView(bytes).isValidUtf8() ? CP_UTF8 : fallbackCodePage;
    if (codePage <= 0)
        codePage = SystemAnsiCodePage();
    const QString text = DecodeCodePage(bytes, codePage);
    result.encoding = codePage;
    result.lossless = encodesBack(text, codePage, bytes);
    result.text = text;
    if (isPage && declared <= 0 && !isAscii(bytes)) {
        const QString charset = charsetNameOf(codePage);
        if (charset.isEmpty())
            result.lossless = false; // no name to declare it by: saving could not keep it
        else {
            result.text = declare(text, charset);
            result.declarationAdded = true;
        }
    }
    return result;
}

ImportFolder::ImportFolder(const QString &folder)
{
    if (folder.isEmpty())
        return;
    m_folder = QDir::cleanPath(folder) + QLatin1Char('/');
    const QString canonical = QFileInfo(m_folder).canonicalFilePath();
    m_canonical = (canonical.isEmpty() ? QDir::cleanPath(m_folder) : canonical) + QLatin1Char('/');
}

bool ImportFolder::Contains(const QString &fileName) const
{
    if (m_folder.isEmpty())
        return false;
    const QFileInfo info(QDir::cleanPath(fileName));
    // A link may lead anywhere and is resolved itself; any other name, of a
    // file or one still to be written, lies where its folder lies.
    QString resolved = info.isSymLink() ? info.canonicalFilePath() : QString();
    if (resolved.isEmpty()) {
        const QString folder = canonicalFolder(info.absolutePath());
        if (folder.isEmpty())
            return false;
        resolved = folder + QLatin1Char('/') + info.fileName();
    }
    return resolved.startsWith(m_canonical) && resolved.size() > m_canonical.size();
}

QString ImportFolder::canonicalFolder(const QString &folder) const
{
    const auto known = m_canonicalFolders.constFind(folder);
    if (known != m_canonicalFolders.cend())
        return *known;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // A folder that does not exist yet may be made later: not remembered.
    if (!canonical.isEmpty())
        m_canonicalFolders.insert(folder, canonical);
    return canonical;
}

const QHash<QString, QString> &ImportFolder::listing(const QString &folder)
{
    auto found = m_listings.find(folder);
    if (found != m_listings.end())
        return *found;
    QHash<QString, QString> names;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &name : entries)
        names.insert(name.toLower(), name);
    return *m_listings.insert(folder, names);
}

QString ImportFolder::FindFile(const QString &fileName)
{
    const QString clean = QDir::cleanPath(fileName);
    if (QFileInfo(clean).isFile())
        return clean;
    if (!clean.startsWith(m_folder))
        return FindFileIgnoringCase(clean);
    // Below the import folder every segment is matched through the listings.
    QString path = m_folder;
    const QStringList segments = clean.mid(m_folder.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString name = listing(path).value(segments.at(i).toLower());
        if (name.isEmpty())
            return QString();
        path += name;
        if (i + 1 < segments.size())
            path += QLatin1Char('/');
    }
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace Orivel
