#include "text/installedprograms.h"

#include <QStandardPaths>

namespace Orivel {

bool IsWordInstalled()
{
    // The Word and PDF builds convert through LibreOffice; Debian installs it
    // as "soffice" with "libreoffice" beside it.
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
        || !QStandardPaths::findExecutable(QStringLiteral("libreoffice")).isEmpty();
}

} // namespace Orivel
