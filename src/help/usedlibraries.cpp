#include "help/usedlibraries.h"

// The C interface: its header compiles with every compiler we build with.
#include <qpdf/qpdf-c.h>
#include <unicode/uvernum.h>
#include <zip.h>
#include <zlib.h>

#include <QtGlobal>

namespace Orivel {

QList<UsedLibrary> CoreLibraries()
{
    return {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral("LGPL-3.0")},
        {QStringLiteral("ICU"), QStringLiteral(U_ICU_VERSION), QStringLiteral("Unicode-3.0")},
        // Hunspell tells no version at run time: the one built with.
        {QStringLiteral("Hunspell"), QString::fromLatin1(ORIVEL_HUNSPELL_VERSION), QStringLiteral("MPL-1.1 / LGPL-2.1")},
        {QStringLiteral("libzip"), QString::fromLatin1(zip_libzip_version()), QStringLiteral("BSD-3-Clause")},
        {QStringLiteral("zlib"), QString::fromLatin1(zlibVersion()), QStringLiteral("Zlib")},
        {QStringLiteral("qpdf"), QString::fromLatin1(qpdf_get_qpdf_version()), QStringLiteral("Apache-2.0")},
        // CHMLib tells no version of its own.
        {QStringLiteral("CHMLib"), QString(), QStringLiteral("LGPL-2.1")},
    };
}

} // namespace Orivel
