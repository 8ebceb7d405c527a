#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

struct ChmUnpackResult
{
    QString error;       // empty on success; names the file otherwise
    QStringList written; // relative paths ("/" between folders) of the files written
    QStringList skipped; // entry names not written: unsafe names, or objects that could not be read or written
    bool ok() const { return error.isEmpty(); }
};

// Writes every object of a compiled help file (pages, pictures, the contents
// and index files, all in their folders) into folder, which is created when
// missing; existing files of the same names are replaced. The compiler's own
// objects are left out, and no entry is written outside folder.
ChmUnpackResult UnpackChm(const QString &chmFile, const QString &folder);

} // namespace Orivel
