#include "project/blankpage.h"

#include "project/ovp.h"
#include "text/pathforms.h"
#include "text/textfiles.h"

#include <QDir>
#include <QFileInfo>

namespace Orivel {

BlankPage MakeBlankPage(const TOvp &ovp, int kind, const QString &programFolder)
{
    const QDir program(programFolder);
    const auto shipped = [&](const QString &name) {
        QString text = LoadTextFile(program.filePath(name));
        return BlankPage{text.replace(QStringLiteral("($CHARSET$)"), ovp.Encoding, Qt::CaseInsensitive),
                         program.absolutePath()};
    };
    if (kind == TLeftTreeData::Template)
        return shipped(QStringLiteral("newtemp.htm"));
    if (ovp.DefaultTemplate)
        return shipped(QStringLiteral("new.htm"));
    const QString file = ExpandProjectPath(ovp.RootDir, ovp.CustomTemplate);
    return BlankPage{LoadTextFile(file), QFileInfo(file).absolutePath()};
}

} // namespace Orivel
