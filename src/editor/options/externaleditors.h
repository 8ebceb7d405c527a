#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

// External editors: the programs the desktop registers for pages and text
// (".desktop" files and the MIME associations of "mimeapps.list"), and how
// an editor entry is started on a page: as a program with an argument list,
// never through a shell.

// What a desktop file says about its program.
struct DesktopApplication
{
    QString Name;
    QString Exec;            // as written, with its field codes
    QString Icon;
    QStringList MimeTypes;
    bool Hidden = false;     // NoDisplay or Hidden
    bool IsApplication = false;
};
DesktopApplication ParseDesktopFile(const QString &text);

// An editor entry made from a desktop file's Exec line: the program as a
// full path (looked up in PATH when it is a bare name) and its arguments,
// the file codes (%f %F %u %U) turned into %1 and the others dropped; ""
// when the program cannot be found.
QString EditorEntryFromExec(const QString &exec);

// The folders the desktop keeps its application files and associations in.
struct DesktopFolders
{
    QStringList DataDirs;    // each holding "applications/"
    QStringList ConfigDirs;  // each holding "mimeapps.list"
    static DesktopFolders FromEnvironment();
};

// The editor entries of the applications registered for a MIME type: its
// associations first (the user's before the system's), then every
// application that names the type; in that order, without repeats.
QStringList FindEditorsForMimeType(const QString &mimeType, const DesktopFolders &folders);
// The editors for pages and text (text/html, text/plain) in one sorted list
// without repeats, and the default among them by the order of preference;
// "" when none is preferred.
QStringList DetectExternalEditors(const DesktopFolders &folders, QString *preferred = nullptr);

// The program at the start of a command line: a quoted part keeps its
// blanks, an unquoted blank ends it; the quotation marks are not kept.
QString CommandLineProgram(const QString &commandLine);

// The program and arguments that open a file with an editor entry: the
// entry split into arguments as a shell would split it (quotation marks
// group, nothing is expanded), %1 in an argument replaced by the file, and
// the file added as the last argument when no argument holds %1. An entry
// that as a whole names an existing file is that program alone.
struct ProgramCall
{
    QString Program;
    QStringList Arguments;
};
ProgramCall ExternalEditorCall(const QString &entry, const QString &file);

// The name an entry is shown by: the desktop's name for its program, else
// the program's file name.
QString EditorDescription(const QString &entry, const DesktopFolders &folders);
// The icon name of the entry's program in the desktop's theme; "" when none.
QString EditorIconName(const QString &entry, const DesktopFolders &folders);

} // namespace Orivel
