#pragma once

#include <QString>

namespace Orivel {

class IniDocument;
class IniLineWriter;
class TOvp;
class TCHMProject;
class TDocPDFSettings;

// The four sections of a project file, each read and written by one pair.

// GENERAL. projectFolder is the folder of the project file (native, with a
// trailing separator); RootDir is stored relative to it. programFolder
// replaces "$AppDir$".
void ReadGeneralSection(const IniDocument &ini, TOvp &project, const QString &projectFolder,
                        const QString &programFolder);
void WriteGeneralSection(IniLineWriter &out, const TOvp &project, const QString &projectFolder);

void CHMProjectReadFromIni(const IniDocument &ini, const QString &section, TCHMProject &settings);
void CHMProjectSaveToIni(IniLineWriter &out, const QString &section, const TCHMProject &settings);

// Keys missing from the file keep the values the settings hold.
void DocSettingReadFromIni(const IniDocument &ini, const QString &section,
                           TDocPDFSettings &settings);
void DocSettingSaveToIni(IniLineWriter &out, const QString &section,
                         const TDocPDFSettings &settings);

} // namespace Orivel

#include <QList>

namespace Orivel {

class TopicNode;

// What reading the topic lines found.
struct TopicsRead
{
    TopicNode *nodeToSelect = nullptr; // the first linked topic
    int defaultItem = -1;              // its index in the file
    QList<TopicNode *> topLevel;       // the new nodes directly under a root
};

enum class TopicsReadMode {
    ReplaceTree,       // the file's tree replaces the project's
    AppendTocOnly,     // appends the table of contents, stops at the first other topic
};

TopicsRead ReadTreeFromIni(const IniDocument &ini, const QString &section, const QString &prefix,
                           TOvp &project, TopicsReadMode mode);
void WriteTreeToIni(IniLineWriter &out, const QString &section, const QString &prefix,
                    const TOvp &project);

} // namespace Orivel
