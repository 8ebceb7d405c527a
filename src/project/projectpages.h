#pragma once

#include <QList>
#include <QString>

namespace Orivel {

class TOvp;

// A page of the project that the editor can open, with the first topic that
// shows it.
struct ProjectPage
{
    QString Caption; // the topic's caption
    QString Url;     // as the project names the page, without a bookmark
    QString File;    // full path
};

// The pages of the contents and of the pages outside it, in tree order,
// each once however many topics show it. Templates are not among them.
QList<ProjectPage> ProjectPages(const TOvp &project);

} // namespace Orivel
