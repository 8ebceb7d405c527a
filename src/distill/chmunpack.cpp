#include "distill/chmunpack.h"

#include "text/chmdirectory.h"
#include "distill/chmentrypath.h"
#include "text/chmfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <chm_lib.h>

#include <cstring>
#include <memory>

namespace Orivel {

namespace {

// Objects are copied in blocks so that a large picture or a damaged length
// does not need its whole size in memory.
constexpr LONGINT64 BlockSize = 1 << 20;

// The directory read from the file, each name once. chmlib's enumeration is
// not used: it misses entries of some valid files and, following the links
// between listing chunks, never ends on a file whose links form a loop.
QList<ChmDirectoryEntry> allEntries(const QString &chmFile)
{
    QSet<QByteArray> seen;
    QList<ChmDirectoryEntry> result;
    for (const ChmDirectoryEntry &entry : ReadChmDirectory(chmFile)) {
        if (!seen.contains(entry.name)) {
            seen.insert(entry.name);
            result.append(entry);
        }
    }
    return result;
}

// The object where the directory puts it. chmlib's look-up by name ignores
// letter case and would give "/a.htm" the content of "/A.htm".
chmUnitInfo unitFor(const ChmDirectoryEntry &entry)
{
    chmUnitInfo unit{};
    unit.start = entry.offset;
    unit.length = entry.length;
    unit.space = int(entry.section);
    std::strncpy(unit.path, entry.name.constData(), CHM_MAX_PATHLEN);
    return unit;
}

// Creates the target's folders one by one below the unpack folder. A link
// met on the way (one the folder held before) is not followed: it could lead
// outside. A link in place of the file itself is replaced.
bool prepareTarget(const QString &folder, const QString &relative)
{
    const QStringList segments = relative.split(QLatin1Char('/'));
    QString path = folder;
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        path += QLatin1Char('/') + segments.at(i);
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        if (!info.exists() && !QDir().mkdir(path))
            return false;
        if (info.exists() && !info.isDir())
            return false;
    }
    const QFileInfo target(folder + QLatin1Char('/') + relative);
    if (target.isSymLink())
        return QFile::remove(target.filePath());
    return !target.isDir();
}

bool copyObject(struct chmFile *chm, chmUnitInfo &unit, const QString &target)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block;
    LONGUINT64 done = 0;
    while (done < unit.length) {
        const LONGINT64 wanted = qMin<LONGINT64>(BlockSize, LONGINT64(unit.length - done));
        block.resize(qsizetype(wanted));
        const LONGINT64 read = chm_retrieve_object(chm, &unit, reinterpret_cast<unsigned char *>(block.data()),
                                                   done, wanted);
        if (read <= 0 || out.write(block.constData(), read) != read) {
            // A half-written file could pass for the real one.
            out.remove();
            return false;
        }
        done += LONGUINT64(read);
    }
    return true;
}

} // namespace

ChmUnpackResult UnpackChm(const QString &chmFile, const QString &folder)
{
    ChmUnpackResult result;
    if (!QFileInfo::exists(chmFile)) {
        result.error = chmFile + QStringLiteral(" doesn't exist!");
        return result;
    }
    const ChmFileHandle chm = OpenChmFile(chmFile);
    if (!chm) {
        result.error = QStringLiteral("Cannot open ") + chmFile
                       + QStringLiteral(": it is not a compiled help file or it is damaged");
        return result;
    }
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("Cannot create ") + folder;
        return result;
    }
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    for (const ChmDirectoryEntry &entry : allEntries(chmFile)) {
        const QString name = QString::fromUtf8(entry.name);
        const QString relative = ChmEntryRelativePath(name);
        if (relative.isEmpty()) {
            // The compiler's own objects and folders are expected; only
            // names refused for safety are worth reporting.
            if (!name.startsWith(QLatin1String("/#")) && !name.startsWith(QLatin1String("/$"))
                && !name.startsWith(QLatin1String("::")) && !name.endsWith(QLatin1Char('/')))
                result.skipped.append(name);
            continue;
        }
        const QString target = canonicalFolder + QLatin1Char('/') + relative;
        chmUnitInfo unit = unitFor(entry);
        if (!prepareTarget(canonicalFolder, relative) || !copyObject(chm.get(), unit, target)) {
            result.skipped.append(name);
            continue;
        }
        result.written.append(relative);
    }
    return result;
}

} // namespace Orivel
