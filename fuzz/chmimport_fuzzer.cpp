// Feeds arbitrary bytes to the import of compiled help files: the file is
// read as a compiled help file (our directory walk, then the whole unpacking,
// the contents and index, and the distilling of the pages), and also as a
// contents and an index file.
// Nothing may crash, hang, or write outside the destination folder.

#include "distill/chmdecompile.h"
#include "distill/chmdistill.h"
#include "text/chmdirectory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

bool writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(reinterpret_cast<const char *>(data), qsizetype(size));
    return true;
}

// Every file the import wrote must lie inside the destination.
void checkInside(const QString &outer, const QString &destination)
{
    QDirIterator it(outer, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QFileInfo(it.next()).canonicalFilePath();
        if (!path.startsWith(destination) && !path.endsWith(QLatin1String("/input.chm")))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.chm"));
    if (!writeFile(input, data, size))
        return 0;

    (void)Orivel::ReadChmDirectory(input);

    const QString destination = dir.filePath(QStringLiteral("out")) + QLatin1Char('/');
    {
        Orivel::TCHMDistill distill;
        if (distill.LoadFromCHM(input)) {
            distill.rootFolder = destination;
            if (distill.decompile().ok())
                distill.Execute2();
        }
    }
    checkInside(dir.path(), QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/out/"));

    // The same bytes as a contents file and as an index file.
    Orivel::TCHMDecompile sitemaps;
    sitemaps.rootFolder = destination;
    sitemaps.hhcFile = input;
    sitemaps.hhkFile = input;
    sitemaps.ReadContentsFile();
    sitemaps.ReadIndexFile();
    return 0;
}
