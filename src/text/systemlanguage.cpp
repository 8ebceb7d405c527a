#include "text/systemlanguage.h"

#include "text/languages.h"

#include <QLocale>

namespace Orivel {

QString SystemDefaultLanguageId()
{
    // QLocale() rather than QLocale::system(): the default locale follows the
    // system's unless the program or a test chooses another.
    const QLocale locale;
    const QString language = QLocale::languageToString(locale.language());
    const QString withTerritory =
        language + QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) + u')';
    const TLanguages &table = Languages();
    QString languageOnly;
    for (int i = 0; i < table.GetCount(); ++i) {
        const TLanguage &row = table.GetItem(i);
        if (row.Name == withTerritory)
            return row.Id;
        if (languageOnly.isEmpty() && (row.Name == language || row.Name.startsWith(language + QStringLiteral(" ("))))
            languageOnly = row.Id;
    }
    return languageOnly.isEmpty() ? QStringLiteral("0x0409") : languageOnly;
}

} // namespace Orivel
