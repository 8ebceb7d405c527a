// Feeds arbitrary bytes to the project file reader, then writes what was read
// and reads it back: neither may crash, hang or fail on its own output.

#include "project/ovp.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.ovp"));
    const QString output = dir.filePath(QStringLiteral("output.ovp"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    Orivel::TOvp project;
    if (!project.ReadFromIni(input).ok())
        return 0;
    if (!project.SaveToIni(output).ok())
        std::abort();
    Orivel::TOvp reread;
    if (!reread.ReadFromIni(output).ok())
        std::abort();
    return 0;
}
