#pragma once

#include <QString>

namespace Orivel {

class TContents;
class TOvp;

// Builds the project's CHM file from filled contents: gathers the files the
// pages refer to, copies them into a working folder, merges the pages into
// the CHM template, writes the HTML Help project and compiles it. Lines go
// to the contents' OnInfo. False, with the reason, when no CHM was built.
bool BuildChm(TContents &contents, TOvp &project, QString *failure);

// The working folder of a CHM build that keeps its HTML Help project
// (DeleteProject set), or empty with the reason when that folder is unsafe
// to empty: the project's root folder, a folder holding it, a file-system
// root or the home folder.
QString KeptProjectFolder(const TOvp &project, QString *reason);

} // namespace Orivel
