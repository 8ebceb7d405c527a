#include "export/zippackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ZipPackage)
};

QString zipError(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

// Pictures in these forms are compressed already; deflating them again
// costs time and gains nothing.
zip_int32_t compressionOf(const QString &partName)
{
    static const QStringList packed = {QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                       QStringLiteral(".gif")};
    for (const QString &suffix : packed) {
        if (partName.endsWith(suffix, Qt::CaseInsensitive))
            return ZIP_CM_STORE;
    }
    return ZIP_CM_DEFLATE;
}

// The fastest deflate level: the parts are generated XML that compresses
// well at any level, and a large document is written in a fraction of the time.
constexpr zip_uint32_t fastDeflate = 1;

} // namespace

FileResult WriteZipPackage(const QString &fileName, const ZipParts &parts)
{
    const QString native = QDir::toNativeSeparators(fileName);
    const QFileInfo target(fileName);
    // A unique name in the target's folder, so the final rename stays on one
    // file system and replaces the old file in one step.
    QTemporaryFile temporary(target.absolutePath() + u'/' + target.completeBaseName()
                             + QStringLiteral(".part-XXXXXX"));
    if (!temporary.open())
        return FileResult::failure(Texts::tr("Cannot write %1: %2").arg(native, temporary.errorString()));
    const QString temporaryName = temporary.fileName();
    temporary.close();

    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(temporaryName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, error);
        const QString message = QString::fromLocal8Bit(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return FileResult::failure(Texts::tr("Cannot write %1: %2").arg(native, message));
    }
    for (const ZipPart &part : parts) {
        // libzip reads the buffer or the file at zip_close; the parts outlive
        // that call. A length of -1 reads the file to its end (Debian's libzip
        // predates the name for it).
        zip_source_t *source =
            part.file.isEmpty()
                ? zip_source_buffer(archive, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0)
                : zip_source_file(archive, QFile::encodeName(part.file).constData(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0
            || zip_set_file_compression(archive, zip_uint64_t(index), compressionOf(part.name), fastDeflate) < 0) {
            const QString message = zipError(archive);
            if (source && index < 0)
                zip_source_free(source);
            zip_discard(archive);
            return FileResult::failure(Texts::tr("Cannot write %1: %2").arg(native, message));
        }
    }
    if (zip_close(archive) != 0) {
        const QString message = zipError(archive);
        zip_discard(archive);
        return FileResult::failure(Texts::tr("Cannot write %1: %2").arg(native, message));
    }
    temporary.setAutoRemove(false);
    // Readable as any new document would be, not private like a temporary file.
    QFile::setPermissions(temporaryName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(temporaryName).constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(temporaryName);
        return FileResult::failure(Texts::tr("Cannot replace %1: %2").arg(native, QString::fromLocal8Bit(std::strerror(errno))));
    }
    return FileResult::success();
}

QByteArray ReadZipPart(const QString &fileName, const QString &partName)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QByteArray();
    QByteArray bytes;
    zip_stat_t stat;
    const QByteArray name = partName.toUtf8();
    if (zip_stat(archive, name.constData(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t *file = zip_fopen(archive, name.constData(), 0)) {
            bytes.resize(qsizetype(stat.size));
            if (zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size))
                bytes.clear();
            zip_fclose(file);
        }
    }
    zip_discard(archive);
    return bytes;
}

} // namespace Orivel
