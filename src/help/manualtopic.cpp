/*
 * Turns a context number into the manual file to show. The start page is looked for first, because
 * without it the Web Help counts as not installed and the result is an error. After that nothing
 * fails: a missing map, an unknown number or an absent page all lead back to the start page.
 */
#include "help/manualtopic.h"

#include "text/textfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ManualHelp)
};

QString webHelpFolder(const QString &manualFolder)
{
    return QDir(manualFolder).filePath(QStringLiteral("WebHelp"));
}

} // namespace

QString ManualFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("manual"));
}

QHash<int, QString> ParseManualContexts(const QString &text)
{
    QHash<int, QString> contexts;
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without "=" and lines that begin with it. Only the first "=" divides, so a
        // page name may contain others.
        if (equals <= 0)
            continue;
        bool number = false;
        const int context = line.left(equals).trimmed().toInt(&number);
        // Trimming also removes the "\r" left by Windows line ends.
        const QString page = line.mid(equals + 1).trimmed();
        // When a number occurs twice, the later line replaces the earlier one.
        if (number && !page.isEmpty())
            contexts.insert(context, page);
    }
    return contexts;
}

ManualTopic ManualStartPage(const QString &manualFolder)
{
    const QString index = QDir(webHelpFolder(manualFolder)).filePath(QStringLiteral("index.htm"));
    if (!QFileInfo::exists(index))
        return {QString(), Texts::tr("The user's manual is not installed: %1 does not exist.")
                               .arg(QDir::toNativeSeparators(index))};
    return {index, QString()};
}

ManualTopic FindManualTopic(const QString &manualFolder, int context)
{
    const ManualTopic start = ManualStartPage(manualFolder);
    if (!start.ok())
        return start;
    const TextFileContent map = ReadTextFile(QDir(manualFolder).filePath(QStringLiteral("contexts.txt")));
    // value() gives an empty page for a number the map lacks, just as for an unreadable map.
    const QString page = map.ok() ? ParseManualContexts(map.text).value(context) : QString();
    if (page.isEmpty())
        return start;
    // Pages of the site are under "topics", with "/" between folders; a
    // name from the map never leads out of the site.
    const QString topics = QDir(webHelpFolder(manualFolder)).filePath(QStringLiteral("topics"));
    const QString file = QDir::cleanPath(topics + u'/' + QString(page).replace(u'\\', u'/'));
    // cleanPath has resolved any ".." by now, so "..\index.htm" becomes WebHelp/index.htm, fails
    // the prefix test and gives the start page.
    if (!file.startsWith(topics + u'/') || !QFileInfo(file).isFile())
        return start;
    return {file, QString()};
}

} // namespace Orivel
