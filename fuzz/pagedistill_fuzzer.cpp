// Feeds arbitrary bytes as the pages of a small imported help system to the
// distiller: the same bytes are a page two contents entries share (one
// through a bookmark) and a page linked from it. Nothing may crash, hang, or
// write outside the help folder.

#include "distill/chmdistill.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

const QByteArray contents =
    "<HTML><BODY><UL>"
    "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"One\">"
    "<param name=\"Local\" value=\"page.htm\"></OBJECT>"
    "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Two\">"
    "<param name=\"Local\" value=\"page.htm#part\"></OBJECT></UL>"
    "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Three\">"
    "<param name=\"Local\" value=\"other.htm\"></OBJECT>"
    "</UL></BODY></HTML>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir dir;
    const QString help = dir.filePath(QStringLiteral("help"));
    QDir().mkpath(help);
    const QByteArray page(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!writeFile(help + QStringLiteral("/page.htm"), page)
        || !writeFile(help + QStringLiteral("/other.htm"), "<html><body><p>x</p><a href=\"linked.htm\">l</a></body></html>")
        || !writeFile(help + QStringLiteral("/linked.htm"), page)
        || !writeFile(help + QStringLiteral("/help.hhc"), contents))
        return 0;

    Orivel::TCHMDistill distill;
    distill.rootFolder = help + QLatin1Char('/');
    distill.hhcFile = help + QStringLiteral("/help.hhc");
    distill.ReadContentsFile();
    distill.Execute2();

    const QString inside = QFileInfo(help).canonicalFilePath() + QLatin1Char('/');
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (!QFileInfo(it.next()).canonicalFilePath().startsWith(inside))
            std::abort();
    }
    return 0;
}
