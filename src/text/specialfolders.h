#pragma once

#include <QString>

namespace Orivel {

// Identifiers of the folders the program uses; the numbers are the ones that
// stored settings and callers pass around.
enum Csidl : int {
    CSIDL_PERSONAL = 0x05,             // the user's documents
    CSIDL_APPDATA = 0x1A,              // per-user settings
    CSIDL_COMMON_APPDATA = 0x23,       // shared settings and dictionaries
    CSIDL_PROGRAM_FILES_COMMON = 0x2B, // shared program components
};

// Native path of the folder, without a trailing separator; "" when none.
QString GetSpecialFolderPath(int csidl);

// The system's temporary folder, ending with a separator.
QString GetTempFolder();
// Creates a new, empty, uniquely named file ("~or" prefix) in the temporary
// folder and returns its full name; "" when it cannot be created.
QString MakeTempFileName();
// The root of the operating system's files and its libraries folder; the
// "drive" is the first character of the root folder.
QString GetWindowsFolder();
QString GetSystemFolder();
QChar GetWindowsDrive();
// The folder under which a CHM build makes its working folder; not created.
QString GetBuildTempFolder();
// A temporary folder name that does not exist yet, ending with a separator;
// not created.
QString NewTempSubfolder();

} // namespace Orivel
