#pragma once

#include <QList>
#include <QString>

namespace Orivel {

// A library the program is built on, as the About window lists it.
struct UsedLibrary
{
    QString Name;
    QString Version;
    QString License;
};

// The libraries of the core with the versions the program runs with (or,
// where a library cannot tell, was built with); the widget layer adds its
// own.
QList<UsedLibrary> CoreLibraries();

} // namespace Orivel
