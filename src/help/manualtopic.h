#pragma once

#include <QHash>
#include <QString>

namespace Orivel {

// The user's manual lies beside the program in "manual": its Web Help in
// "WebHelp", its CHM file and its map of context numbers "contexts.txt"
// (lines "number=page", the page as the manual project names it).
QString ManualFolder(const QString &programFolder);

// The map's lines; lines that are not "number=page" are skipped.
QHash<int, QString> ParseManualContexts(const QString &text);

// The file to show for a context number: the Web Help's page of that topic
// (a topic page opened on its own brings up the whole site at it), or the
// site's start page when the number or its page is unknown. Error names the
// file that was looked for when the manual is not there.
struct ManualTopic
{
    QString File;
    QString Error;
    bool ok() const { return Error.isEmpty(); }
};
ManualTopic FindManualTopic(const QString &manualFolder, int context);

// The start page of the manual's Web Help, or the error as above.
ManualTopic ManualStartPage(const QString &manualFolder);

} // namespace Orivel
