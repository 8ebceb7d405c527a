/*
 * Checks how the language, title and default topic are read from a compiled help file. The
 * fixture's bytes are loaded before each test, altered in memory, written to a temporary file and
 * read back through three output strings. Those strings start with a marker value, which shows
 * whether the reader touched them.
 */
#include "text/chmsysteminfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

const QString Fixture = QStringLiteral(ORIVEL_TEST_DATA "/fixture.chm");

QByteArray fixtureBytes()
{
    QFile file(Fixture);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The system records of the fixture as the compiler wrote them: the default
// topic (code 2) followed by the title (code 3), in GBK.
const QByteArray TopicRecord = QByteArray::fromHex("02000a00") + QByteArray("index.htm", 10);
// A record is a two-byte code, a two-byte length with the low byte first, then the data. Here 09
// 00 counts eight GBK bytes and the closing zero.
const QByteArray TitleRecord = QByteArray::fromHex("03000900b2e2cad4b0efd6fa00");

struct Outputs
{
    QString languageId = QStringLiteral("keep");
    QString title = QStringLiteral("keep");
    QString defaultTopic = QStringLiteral("keep");
};

Outputs read(const QString &file)
{
    Outputs out;
    ReadChmSystemInfo(file, out.languageId, out.title, out.defaultTopic);
    return out;
}

class ChmSystemInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        original = fixtureBytes();
        // The tests alter the file by replacing these bytes, and a replace that finds nothing
        // changes nothing. Without this check they could run on an undamaged file.
        ASSERT_TRUE(original.contains(TopicRecord + TitleRecord));
    }
    QString write(const QByteArray &bytes)
    {
        // The counter gives each call its own name, so several files can exist at once within one
        // test.
        const QString name = tmp.filePath(QStringLiteral("f%1.chm").arg(++count));
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return name;
    }

    QTemporaryDir tmp;
    QByteArray original;
    int count = 0;
};

} // namespace

TEST_F(ChmSystemInfo, ReadsLanguageTitleAndTopic)
{
    const Outputs out = read(Fixture);
    EXPECT_EQ(out.languageId, QStringLiteral("0x0804"));
    EXPECT_EQ(out.title, QStringLiteral("测试帮助"));
    EXPECT_EQ(out.defaultTopic, QStringLiteral("index.htm"));
}

TEST_F(ChmSystemInfo, RecordsAreFoundByCodeInAnyOrder)
{
    QByteArray swapped = original;
    // Both orders have the same length, so nothing after the records moves.
    swapped.replace(TopicRecord + TitleRecord, TitleRecord + TopicRecord);
    const Outputs out = read(write(swapped));
    EXPECT_EQ(out.title, QStringLiteral("测试帮助"));
    EXPECT_EQ(out.defaultTopic, QStringLiteral("index.htm"));
}

TEST_F(ChmSystemInfo, RecordRunningPastTheEndStopsTheWalk)
{
    QByteArray damaged = original;
    // Only the length changes, from 10 to 0xFFFF, and mid(4) keeps the data, so the file size
    // stays the same. The title comes after this record and is therefore not reached.
    damaged.replace(TopicRecord, QByteArray::fromHex("0200ffff") + TopicRecord.mid(4));
    const Outputs out = read(write(damaged));
    EXPECT_EQ(out.languageId, QStringLiteral("0x0804")); // read before the damage
    EXPECT_EQ(out.title, QStringLiteral("keep"));
    EXPECT_EQ(out.defaultTopic, QStringLiteral("keep"));
}

TEST_F(ChmSystemInfo, NonChmFilesLeaveOutputsUnchanged)
{
    // In turn: a file cut to a third, one cut to 100 bytes, plain text, an empty file and a path
    // that was never written.
    const QString files[] = {
        write(original.left(original.size() / 3)),
        write(original.left(100)),
        write(QByteArray(5000, 'H') + "HHA Version 4.74"),
        write(QByteArray()),
        tmp.filePath(QStringLiteral("missing.chm")),
    };
    for (const QString &file : files) {
        const Outputs out = read(file);
        EXPECT_EQ(out.languageId, QStringLiteral("keep")) << file.toStdString();
        EXPECT_EQ(out.title, QStringLiteral("keep")) << file.toStdString();
        EXPECT_EQ(out.defaultTopic, QStringLiteral("keep")) << file.toStdString();
    }
}
