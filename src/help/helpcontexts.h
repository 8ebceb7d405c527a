#pragma once

#include <QStringList>

namespace Orivel {

// The context numbers of the user's manual (docs/manual/orivel.ovp): each
// subject of the program has the number of the topic that describes it.
namespace HelpContext {
enum : int {
    Welcome = 10,
    GettingStarted = 20,
    MainWindow = 100,
    TopicTree = 110,
    TopicBar = 120,
    Editing = 200,
    Tables = 210,
    LinksAndPictures = 220,
    FindAndReplace = 230,
    Spelling = 240,
    Templates = 250,
    Building = 300,
    ProjectSettings = 310,
    ChmOutput = 320,
    WebHelpOutput = 330,
    SingleHtmlOutput = 340,
    WordOutput = 350,
    PdfOutput = 360,
    ProjectCheck = 410,
    Options = 430,
    ChmTroubleshooting = 500,
};
} // namespace HelpContext

// The context number for where the author is: names holds, from the
// focused widget out to its window, each widget's object name and class
// name. The innermost widget with a subject of its own decides (a settings
// page before its dialog, the topic tree before the main window); Welcome
// when none has one.
int HelpContextFor(const QStringList &names);

// Every context number the program asks the manual for.
QList<int> HelpContextsInUse();

} // namespace Orivel
