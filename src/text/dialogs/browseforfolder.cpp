/*
 * Shows the folder dialog and writes the caller's folder only after a choice, so cancelling leaves
 * the old value as it was.
 */
#include "text/dialogs/browseforfolder.h"

#include <QFileDialog>

namespace Orivel {

bool BrowseForFolder(QWidget *owner, QString &folder, const QString &title, int flags,
                     const QString &root)
{
    Q_UNUSED(flags);
    const QString start = folder.isEmpty() ? root : folder;
    const QString chosen = QFileDialog::getExistingDirectory(owner, title, start);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}

} // namespace Orivel
