#include "text/specialfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace Orivel {

namespace {

QString withoutTrailingSlash(const QString &folder)
{
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        return folder.left(folder.size() - 1);
    return folder;
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Shared data goes to the first system-wide data folder this user may write
// to; an ordinary user has none and shares with himself only.
QString sharedDataFolder()
{
    const QString user = userDataFolder();
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &folder : folders) {
        const QFileInfo info(folder);
        if (folder != user && info.isDir() && info.isWritable())
            return folder;
    }
    return user;
}

} // namespace

QString GetSpecialFolderPath(int csidl)
{
    QString folder;
    switch (csidl) {
    case CSIDL_PERSONAL:
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case CSIDL_APPDATA:
        // Callers add "Quenrid/Orivel" themselves, as with the application
        // data folder of the desktop.
        folder = userDataFolder();
        break;
    case CSIDL_COMMON_APPDATA:
        folder = sharedDataFolder();
        break;
    case CSIDL_PROGRAM_FILES_COMMON:
        folder = GetSystemFolder();
        break;
    default:
        break;
    }
    return withoutTrailingSlash(folder);
}

QString GetTempFolder()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString MakeTempFileName()
{
    QTemporaryFile file(GetTempFolder() + QStringLiteral("~orXXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

QString GetWindowsFolder()
{
    return QStringLiteral("/");
}

QString GetSystemFolder()
{
    return QStringLiteral("/usr/lib");
}

QChar GetWindowsDrive()
{
    return GetWindowsFolder().at(0);
}

QString GetBuildTempFolder()
{
    const QString folder = GetTempFolder();
    // The help compiler's working folder is kept off temporary paths that
    // hold ".h"; the fixed folder below is used instead.
    if (folder.contains(QLatin1String(".h"), Qt::CaseInsensitive))
        return GetWindowsDrive() + QStringLiteral("tmp/");
    return folder;
}

QString NewTempSubfolder()
{
    const QString temp = GetTempFolder();
    QString folder;
    do {
        const int number = 100000 + int(QRandomGenerator::global()->bounded(999999));
        folder = temp + QString::number(number) + QLatin1Char('/');
    } while (QFileInfo::exists(folder));
    return folder;
}

} // namespace Orivel
