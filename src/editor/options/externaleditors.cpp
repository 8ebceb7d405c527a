/*
 * Turns the desktop's application files into editor entries, which are command lines with %1 for
 * the page, and turns an entry back into a program call or a display name. DetectExternalEditors
 * gathers entries through FindEditorsForMimeType, which maps association ids to desktop files,
 * parses them and passes their Exec lines to EditorEntryFromExec. ExternalEditorCall takes an
 * entry apart again when it is used. The quoting done by quotedArgument and the splitting done
 * there must therefore stay a matching pair. Nothing is cached: each lookup reads the folders
 * afresh.
 */
#include "editor/options/externaleditors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace Orivel {

namespace {

// A missing or unreadable file gives empty text, which parses to no application and no
// associations, so callers need no check of their own. The size limit cuts a longer file short
// instead of refusing it, and it holds for mimeapps.list too.
QString readFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Desktop files are small; anything larger is no desktop file.
    return QString::fromUtf8(file.read(256 * 1024));
}

// The value of a desktop entry string: \s \n \t \r \\ escapes.
QString unescape(const QString &value)
{
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (ch != u'\\' || i + 1 == value.size()) {
            result += ch;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': result += u' '; break;
        case 'n': result += u'\n'; break;
        case 't': result += u'\t'; break;
        case 'r': result += u'\r'; break;
        default: result += next; break;
        }
    }
    return result;
}

// The desktop files of all data folders by their id (the path under
// "applications/" with "/" as "-"); an earlier folder hides a later one.
QList<std::pair<QString, QString>> desktopFiles(const DesktopFolders &folders)
{
    QList<std::pair<QString, QString>> files;
    QStringList seen;
    for (const QString &data : folders.DataDirs) {
        const QString root = QDir(data).filePath(QStringLiteral("applications"));
        QDirIterator it(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext())
            found << it.next();
        // The iterator promises no order; sorting keeps the result the same from run to run.
        found.sort();
        for (const QString &file : std::as_const(found)) {
            // For example, "applications/kde/edit.desktop" gets the id "kde-edit.desktop", the
            // form mimeapps.list refers to.
            const QString id = QDir(root).relativeFilePath(file).replace(u'/', u'-');
            // Only the id decides, before the file is read: a user's file that turns out unusable
            // still hides its namesake in a later folder.
            if (seen.contains(id))
                continue;
            seen << id;
            files.append({id, file});
        }
    }
    return files;
}

// An id without a file, such as one left behind by an uninstalled application, gives "" and is
// passed over by the caller.
QString desktopFileById(const QList<std::pair<QString, QString>> &files, const QString &id)
{
    for (const auto &[fileId, path] : files) {
        if (fileId == id)
            return path;
    }
    return QString();
}

// The associations of a MIME type in one mimeapps.list: its default
// applications, then those added for it.
QStringList associations(const QString &text, const QString &mimeType)
{
    QStringList defaults, added;
    QString section;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            section = line;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.left(eq).trimmed() != mimeType)
            continue;
        // "text/html=a.desktop;b.desktop;" gives two ids; the empty part after the last semicolon
        // is skipped.
        const QStringList ids = line.mid(eq + 1).split(u';', Qt::SkipEmptyParts);
        if (section == QLatin1String("[Default Applications]"))
            defaults << ids;
        else if (section == QLatin1String("[Added Associations]"))
            added << ids;
    }
    // Defaults lead even when the file lists its added associations first.
    return defaults + added;
}

// The entry of a desktop file's program, or "" when it is no usable
// application.
QString entryOfDesktopFile(const QString &path)
{
    const DesktopApplication app = ParseDesktopFile(readFile(path));
    // Hidden plays no part here, unlike in the scan at the end of FindEditorsForMimeType, so an
    // association can still bring in an application that sets NoDisplay.
    if (!app.IsApplication || app.Exec.isEmpty())
        return QString();
    return EditorEntryFromExec(app.Exec);
}

// The desktop file whose program is the entry's program.
DesktopApplication applicationOf(const QString &entry, const DesktopFolders &folders)
{
    // The canonical path follows symbolic links, so a link and its target count as one program. It
    // is empty when the program does not exist, and then there is nothing to compare.
    const QString program = QFileInfo(ExternalEditorCall(entry, QString()).Program).canonicalFilePath();
    if (program.isEmpty())
        return DesktopApplication();
    for (const auto &file : desktopFiles(folders)) {
        const DesktopApplication app = ParseDesktopFile(readFile(file.second));
        if (!app.IsApplication || app.Exec.isEmpty())
            continue;
        const QString own = EditorEntryFromExec(app.Exec);
        // Only the programs are compared, not their arguments; when several desktop files start
        // the same program, the first in desktopFiles order wins.
        if (!own.isEmpty() && QFileInfo(ExternalEditorCall(own, QString()).Program).canonicalFilePath() == program)
            return app;
    }
    return DesktopApplication();
}

// Quoted for the entry's own splitting when it holds blanks or quotes.
QString quotedArgument(const QString &argument)
{
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'"') && !argument.contains(u'\t'))
        return argument;
    QString escaped = argument;
    // Three quotation marks in a row are how QProcess::splitCommand reads one literal mark: a"b is
    // written as "a"""b" and comes back unchanged.
    escaped.replace(u'"', QStringLiteral("\"\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

// Reads line by line and keeps what the [Desktop Entry] group says; a key given twice takes its
// last value. Keys are compared whole, so a translated "Name[de]" does not replace "Name".
DesktopApplication ParseDesktopFile(const QString &text)
{
    DesktopApplication app;
    bool inEntry = false;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Other groups, such as those for extra actions, have a Name and Exec of their own, which
        // would overwrite the application's.
        if (!inEntry)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // Exec is stored with its escapes because EditorEntryFromExec undoes them; undoing them
        // here as well would lose backslashes meant to stay.
        if (key == QLatin1String("Name"))
            app.Name = unescape(value);
        else if (key == QLatin1String("Exec"))
            app.Exec = value;
        else if (key == QLatin1String("Icon"))
            app.Icon = unescape(value);
        else if (key == QLatin1String("MimeType"))
            app.MimeTypes = value.split(u';', Qt::SkipEmptyParts);
        else if (key == QLatin1String("Type"))
            app.IsApplication = value == QLatin1String("Application");
        else if ((key == QLatin1String("NoDisplay") || key == QLatin1String("Hidden")) && value == QLatin1String("true"))
            app.Hidden = true;
    }
    return app;
}

// With "edit" found as /usr/bin/edit, the line "edit -n %U" becomes "/usr/bin/edit -n %1".
QString EditorEntryFromExec(const QString &exec)
{
    // The Exec line's own escaping, then its quoting rules, which are the
    // ones QProcess splits by.
    QStringList words = QProcess::splitCommand(unescape(exec));
    if (words.isEmpty())
        return QString();
    QString program = words.takeFirst();
    if (!QFileInfo(program).isAbsolute())
        program = QStandardPaths::findExecutable(program);
    // Catches both a failed lookup in PATH and a full path whose file is gone.
    if (program.isEmpty() || !QFileInfo(program).isFile())
        return QString();
    QStringList parts{quotedArgument(program)};
    bool hasFile = false;
    for (const QString &word : std::as_const(words)) {
        QString argument;
        for (qsizetype i = 0; i < word.size(); ++i) {
            // A percent sign that ends the word starts no code and is kept.
            if (word.at(i) != u'%' || i + 1 == word.size()) {
                argument += word.at(i);
                continue;
            }
            const QChar code = word.at(++i);
            // Codes are replaced inside a word too: "--file=%f" becomes "--file=%1". Only the
            // first file code of the whole line turns into %1; a later one disappears, so the page
            // is not passed twice.
            if (QStringLiteral("fFuU").contains(code)) {
                if (!hasFile)
                    argument += QStringLiteral("%1");
                hasFile = true;
            } else if (code == u'%') {
                argument += u'%';
            }
            // %i, %c, %k and deprecated codes: dropped
        }
        // A word that held nothing but a dropped code, such as "%i", is now empty and must not
        // reach the program as an empty argument.
        if (!argument.isEmpty())
            parts << quotedArgument(argument);
    }
    // An Exec line without a file code still gets the page, as its last argument.
    if (!hasFile)
        parts << QStringLiteral("%1");
    return parts.join(u' ');
}

DesktopFolders DesktopFolders::FromEnvironment()
{
    DesktopFolders folders;
    // Qt lists these locations with the user's own folder first; desktopFiles and
    // FindEditorsForMimeType rely on that order for precedence.
    folders.DataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    folders.ConfigDirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    return folders;
}

QStringList FindEditorsForMimeType(const QString &mimeType, const DesktopFolders &folders)
{
    const auto files = desktopFiles(folders);
    QStringList ids;
    // All lists in the configuration folders are read before those in the data folders, and an id
    // keeps the place of its first mention.
    QStringList lists;
    for (const QString &config : folders.ConfigDirs)
        lists << QDir(config).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &data : folders.DataDirs)
        lists << QDir(data).filePath(QStringLiteral("applications/mimeapps.list"));
    for (const QString &list : std::as_const(lists)) {
        for (const QString &id : associations(readFile(list), mimeType)) {
            if (!ids.contains(id.trimmed()))
                ids << id.trimmed();
        }
    }
    QStringList entries;
    const auto add = [&entries](const QString &entry) {
        // Different desktop files can lead to the same command line, so entries are checked for
        // repeats as well as ids.
        if (!entry.isEmpty() && !entries.contains(entry))
            entries << entry;
    };
    for (const QString &id : std::as_const(ids)) {
        const QString path = desktopFileById(files, id);
        if (!path.isEmpty())
            add(entryOfDesktopFile(path));
    }
    for (const auto &[id, path] : files) {
        const DesktopApplication app = ParseDesktopFile(readFile(path));
        // An empty Exec needs no test here: EditorEntryFromExec returns "" for it and add drops
        // that.
        if (app.IsApplication && !app.Hidden && app.MimeTypes.contains(mimeType))
            add(EditorEntryFromExec(app.Exec));
    }
    return entries;
}

QStringList DetectExternalEditors(const DesktopFolders &folders, QString *preferred)
{
    QStringList entries;
    for (const char *type : {"text/html", "text/plain"}) {
        for (const QString &entry : FindEditorsForMimeType(QLatin1String(type), folders)) {
            if (!entries.contains(entry) && QFileInfo(ExternalEditorCall(entry, QString()).Program).isFile())
                entries << entry;
        }
    }
    // Sorting gives up the order of the associations; from here on only the name list below
    // decides which entry is preferred.
    entries.sort();
    if (preferred) {
        // Cleared first, so that a caller's old value does not survive when no name matches.
        preferred->clear();
        // The names form the outer loop, so their order outranks the list's: with /opt/notepad and
        // /opt/winword, the second is chosen although it sorts later. Part of the file name is
        // enough for a match.
        for (const char *name : {"winword", "dreamweaver", "frontpg", "notepad"}) {
            const auto it = std::find_if(entries.cbegin(), entries.cend(), [name](const QString &entry) {
                return QFileInfo(CommandLineProgram(entry)).fileName().toLower().contains(QLatin1String(name));
            });
            if (it != entries.cend()) {
                *preferred = *it;
                break;
            }
        }
    }
    return entries;
}

QString CommandLineProgram(const QString &commandLine)
{
    QString program;
    bool quoted = false;
    for (const QChar ch : commandLine) {
        if (ch == u'"') {
            // The closing mark ends the program: "/opt/my editor/run" %1 in this form gives
            // /opt/my editor/run.
            if (quoted)
                break;
            quoted = true;
        } else if (ch == u' ' && !quoted) {
            // Blanks before the program are skipped; the first one after it ends it.
            if (!program.isEmpty())
                break;
        } else {
            program += ch;
        }
    }
    return program;
}

ProgramCall ExternalEditorCall(const QString &entry, const QString &file)
{
    const QString trimmed = entry.trimmed();
    ProgramCall call;
    // Tested before splitting, so a path with blanks works without quotation marks. An empty file
    // adds no argument, which lets callers pass QString() just to learn the program.
    if (QFileInfo(trimmed).isFile()) {
        call.Program = trimmed;
        if (!file.isEmpty())
            call.Arguments << file;
        return call;
    }
    QStringList words = QProcess::splitCommand(trimmed);
    // A blank entry gives a call with an empty Program.
    if (words.isEmpty())
        return call;
    call.Program = words.takeFirst();
    bool placed = false;
    for (QString &word : words) {
        if (word.contains(QLatin1String("%1"))) {
            // Replaced after the splitting, so a file name with blanks or quotation marks stays
            // within one argument.
            word.replace(QLatin1String("%1"), file);
            placed = true;
        }
    }
    if (!placed && !file.isEmpty())
        words << file;
    call.Arguments = words;
    return call;
}

QString EditorDescription(const QString &entry, const DesktopFolders &folders)
{
    // Searches the desktop files on every call, parsing them until one matches; costly when
    // repeated for a long list.
    const DesktopApplication app = applicationOf(entry, folders);
    if (!app.Name.isEmpty())
        return app.Name;
    return QFileInfo(ExternalEditorCall(entry, QString()).Program).fileName();
}

QString EditorIconName(const QString &entry, const DesktopFolders &folders)
{
    // Without a matching application the default one is returned, whose Icon is empty.
    return applicationOf(entry, folders).Icon;
}

} // namespace Orivel
