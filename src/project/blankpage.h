#pragma once

#include <QString>

namespace Orivel {

class TOvp;

// The page a topic starts with before it was ever saved, and the folder its
// relative pictures and styles resolve against.
struct BlankPage
{
    QString Text;
    QString BaseFolder;
};

// A template starts from the program folder's "newtemp.htm", other topics
// from "new.htm" (both with the project's charset filled in), or, when the
// project asks for its own start page, from that file as it stands.
BlankPage MakeBlankPage(const TOvp &ovp, int kind, const QString &programFolder);

} // namespace Orivel
