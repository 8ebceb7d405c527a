// Compiled help files damaged where chmlib trusts them: each is refused
// before chmlib opens it (it would divide by zero, decompress without a
// window, allocate gigabytes or search forever), while the undamaged file
// opens.

#include "text/chmbytes.h"
#include "text/chmdirectory.h"
#include "text/chmfile.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QtEndian>

#include <chm_lib.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Orivel;

namespace {

const QString Fixture = QStringLiteral(ORIVEL_TEST_DATA "/fixture.chm");

// Where the fixture keeps its directory and its stored objects.
struct Layout
{
    ChmDirectoryHeader header;
    QList<ChmDirectoryEntry> entries;

    qsizetype objectOffset(const char *name) const
    {
        for (const ChmDirectoryEntry &e : entries) {
            if (e.name == name)
                return qsizetype(header.dataOffset + e.offset);
        }
        return -1;
    }
};

Layout fixtureLayout()
{
    QFile file(Fixture);
    Layout layout;
    if (file.open(QIODevice::ReadOnly)) {
        if (const auto header = ReadChmDirectoryHeader(file))
            layout.header = *header;
    }
    layout.entries = ReadChmDirectory(Fixture);
    return layout;
}

void put32(QByteArray &bytes, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

// The section number follows the entry's name in its listing chunk.
void putSection(QByteArray &bytes, const Layout &layout, const char *name, char section)
{
    const qsizetype at = bytes.indexOf(name, qsizetype(layout.header.directoryOffset));
    bytes[at + qsizetype(qstrlen(name))] = section;
}

const char ControlData[] = "::DataSpace/Storage/MSCompressed/ControlData";
const char ResetTable[] =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";

void makeRootIndexChunk(QByteArray &b, const Layout &l, const QByteArray &entries,
                        const QByteArray &afterEntries);

struct Damage
{
    const char *name;
    std::function<void(QByteArray &, const Layout &)> apply;
};

const Damage damages[] = {
    {"control_window_of_zero",
     [](QByteArray &b, const Layout &l) { put32(b, l.objectOffset(ControlData) + 16, 0); }},
    {"control_window_too_small_to_decompress_with",
     [](QByteArray &b, const Layout &l) {
         const qsizetype at = l.objectOffset(ControlData);
         put32(b, at + 8, 1);       // sizes in bytes
         put32(b, at + 12, 0x100);  // reset interval
         put32(b, at + 16, 0x100);  // window
     }},
    {"control_no_windows_per_reset",
     [](QByteArray &b, const Layout &l) { put32(b, l.objectOffset(ControlData) + 20, 0); }},
    {"control_wrong_signature",
     [](QByteArray &b, const Layout &l) { b.replace(l.objectOffset(ControlData) + 4, 4, "XXXX"); }},
    {"reset_table_block_length_zero",
     [](QByteArray &b, const Layout &l) {
         const qsizetype at = l.objectOffset(ResetTable);
         put32(b, at + 0x20, 0);
         put32(b, at + 0x24, 0);
     }},
    {"reset_table_block_length_of_gigabytes",
     [](QByteArray &b, const Layout &l) { put32(b, l.objectOffset(ResetTable) + 0x20, 0xF4C7A870); }},
    {"reset_table_in_a_section_neither_stored_nor_compressed",
     [](QByteArray &b, const Layout &l) { putSection(b, l, ResetTable, 47); }},
    {"control_data_in_a_section_neither_stored_nor_compressed",
     [](QByteArray &b, const Layout &l) { putSection(b, l, ControlData, 2); }},
    {"index_chunk_leading_back_to_itself",
     [](QByteArray &b, const Layout &l) {
         // a name before every other, page 0
         makeRootIndexChunk(b, l, QByteArray("\x01" "!" "\x00", 3), QByteArray());
     }},
    // chmlib reads a number of any length, its oldest bits shifted out: here
    // page 0 again, written in thirteen bytes (found by the fuzzer: a hang).
    {"index_chunk_leading_back_to_itself_through_an_overlong_number",
     [](QByteArray &b, const Layout &l) {
         makeRootIndexChunk(b, l, QByteArray("\x01" "!", 2) + QByteArray(12, '\x80') + QByteArray(1, '\0'),
                            QByteArray());
     }},
    // chmlib copies a name into a buffer of its longest path.
    {"index_chunk_name_longer_than_chmlib_takes",
     [](QByteArray &b, const Layout &l) {
         makeRootIndexChunk(b, l, QByteArray("\x85\x00", 2) + QByteArray(640, 'a') + QByteArray(1, '\x01'),
                            QByteArray());
     }},
};

class ChmlibGuard : public ::testing::TestWithParam<Damage>
{
};

QByteArray fixtureBytes()
{
    QFile original(Fixture);
    return original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
}

QString writtenFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString name = dir.filePath(QStringLiteral("changed.chm"));
    QFile out(name);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return name;
}

// Makes chunk 0 an index chunk that is the search's root: `entries`, then
// free space whose start holds `afterEntries`.
void makeRootIndexChunk(QByteArray &b, const Layout &l, const QByteArray &entries,
                        const QByteArray &afterEntries)
{
    const qsizetype chunk = qsizetype(l.header.ChunkOffset(0));
    const QByteArray index = QByteArray("PMGI", 4) + QByteArray(4, '\0') + entries;
    b.replace(chunk, index.size(), index);
    b.replace(chunk + index.size(), afterEntries.size(), afterEntries);
    put32(b, chunk + 4, l.header.chunkSize - quint32(index.size()));
    put32(b, qsizetype(l.header.directoryOffset) + 0x1C, 0);
}

} // namespace

TEST(ChmlibGuardFixture, TheUndamagedFileOpens)
{
    const Layout layout = fixtureLayout();
    ASSERT_GE(layout.objectOffset(ControlData), 0);
    ASSERT_GE(layout.objectOffset(ResetTable), 0);
    EXPECT_NE(OpenChmFile(Fixture), nullptr);
}

// The free space after an index chunk's entries, and the quick-reference
// area at its end, hold numbers that are no pages; read as entries they
// looked like a loop back to the root and good files were refused.
TEST(ChmlibGuardFixture, BytesAfterAnIndexChunksEntriesAreNotReadAsEntries)
{
    QByteArray bytes = fixtureBytes();
    makeRootIndexChunk(bytes, fixtureLayout(), QByteArray(), QByteArray("\x01" "!" "\x00", 3));
    QTemporaryDir dir;
    EXPECT_NE(OpenChmFile(writtenFile(dir, bytes)), nullptr);
}

TEST_P(ChmlibGuard, DamagedFileIsRefused)
{
    QByteArray bytes = fixtureBytes();
    ASSERT_FALSE(bytes.isEmpty());
    const Layout layout = fixtureLayout();
    ASSERT_GE(layout.objectOffset(ControlData), 0);
    GetParam().apply(bytes, layout);

    QTemporaryDir dir;
    const ChmFileHandle chm = OpenChmFile(writtenFile(dir, bytes));
    EXPECT_EQ(chm, nullptr);
    // What the import would do with a file let through: read every object.
    for (const ChmDirectoryEntry &entry : chm ? layout.entries : QList<ChmDirectoryEntry>()) {
        chmUnitInfo unit;
        if (chm_resolve_object(chm.get(), entry.name.constData(), &unit) != CHM_RESOLVE_SUCCESS)
            continue;
        QByteArray data(qsizetype(std::min<LONGUINT64>(unit.length, 1 << 20)), '\0');
        chm_retrieve_object(chm.get(), &unit, reinterpret_cast<unsigned char *>(data.data()), 0, data.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Chm, ChmlibGuard, ::testing::ValuesIn(damages),
                         [](const auto &info) { return std::string(info.param.name); });
