#include "text/chmsysteminfo.h"

#include "text/chmfile.h"
#include "text/codepages.h"
#include "text/languages.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <chm_lib.h>

#include <memory>

namespace Orivel {

namespace {

// Record codes of the "/#SYSTEM" object.
constexpr quint16 DefaultTopicCode = 2;
constexpr quint16 TitleCode = 3;
constexpr quint16 LanguageCode = 4;

// The system data of a real help file is a few kilobytes; anything far
// larger is a damaged file and is not read.
constexpr LONGUINT64 MaxSystemSize = 1 << 20;

QByteArray readSystemObject(struct chmFile *file)
{
    chmUnitInfo unit{};
    if (chm_resolve_object(file, "/#SYSTEM", &unit) != CHM_RESOLVE_SUCCESS || unit.length > MaxSystemSize)
        return {};
    QByteArray data(qsizetype(unit.length), Qt::Uninitialized);
    const LONGINT64 read = chm_retrieve_object(
        file, &unit, reinterpret_cast<unsigned char *>(data.data()), 0, LONGINT64(unit.length));
    data.truncate(qMax<LONGINT64>(read, 0));
    return data;
}

quint16 word16(const QByteArray &data, qsizetype offset)
{
    return quint16(quint8(data.at(offset)) | (quint8(data.at(offset + 1)) << 8));
}

// The data of each record, by code; the first record of a code counts. A
// record whose length runs past the end ends the walk.
QHash<quint16, QByteArray> systemRecords(const QByteArray &data)
{
    QHash<quint16, QByteArray> records;
    qsizetype offset = 4; // after the format version
    while (offset + 4 <= data.size()) {
        const quint16 code = word16(data, offset);
        const quint16 length = word16(data, offset + 2);
        offset += 4;
        if (offset + length > data.size())
            break;
        if (!records.contains(code))
            records.insert(code, data.mid(offset, length));
        offset += length;
    }
    return records;
}

QByteArray untilZero(const QByteArray &bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace

ChmSystemData ReadChmSystemData(const QString &chmFile)
{
    ChmSystemData facts;
    const ChmFileHandle file = OpenChmFile(chmFile);
    if (!file)
        return facts;
    facts.opened = true;
    const QHash<quint16, QByteArray> records = systemRecords(readSystemObject(file.get()));
    const QByteArray language = records.value(LanguageCode);
    if (language.size() >= 2) {
        const quint16 id = word16(language, 0);
        facts.languageId = QStringLiteral("0x") + QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper();
        facts.codePage = Languages().GetCodepageById(*facts.languageId);
    }
    if (records.contains(TitleCode))
        facts.title = untilZero(records.value(TitleCode));
    if (records.contains(DefaultTopicCode))
        facts.defaultTopic = untilZero(records.value(DefaultTopicCode));
    return facts;
}

void ReadChmSystemInfo(const QString &chmFile, QString &languageId, QString &title,
                       QString &defaultTopic)
{
    const ChmSystemData facts = ReadChmSystemData(chmFile);
    if (facts.languageId)
        languageId = *facts.languageId;
    if (facts.title)
        title = CodePageToUnicode(*facts.title, facts.codePage);
    if (facts.defaultTopic)
        defaultTopic = CodePageToUnicode(*facts.defaultTopic, facts.codePage);
}

} // namespace Orivel
