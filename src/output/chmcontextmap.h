#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

// A project's context map ([ALIAS] lines "name=page" and [MAP] lines
// "#define name number") in the form chmcmd compiles. chmcmd keeps one
// context name per entry of the file list, matched without regard to letter
// case, so two names for one page stop the whole compile ("context ... not
// found!"), and so does a name whose page is not in the list.
struct ChmContextMap
{
    QString alias;
    QString map;
    QStringList extraFiles; // further names of shared pages, for the file list
    QStringList leftOut;    // context names left out, their pages not in the list
};

// Each later name for a page gets a form of the page's name of its own,
// "./page.htm", "././page.htm", ..., which chmcmd lists apart and which
// resolves to the same page; names whose pages are not among files (as the
// project's [FILES] lists them) are left out with their defines.
ChmContextMap CompilableContextMap(const QString &alias, const QString &map, const QStringList &files);

} // namespace Orivel
