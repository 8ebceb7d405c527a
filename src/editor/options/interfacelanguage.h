#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Orivel {

// Whether the interface shows its source texts, which are Chinese: the
// options' language when it names one, else the first of the user's
// interface languages (a Chinese locale keeps the source texts, any other
// gets English).
bool ChineseInterface(const QString &languageSetting, const QStringList &uiLanguages);

// The compiled translations' folder inside the program folder.
QString TranslationsFolder(const QString &programFolder);

// Picks the interface language from the options file and the locale and
// installs its translators on the application; done before any window or
// command-line text exists. An English interface whose translation file is
// missing keeps the source texts and says so on stderr.
void InstallInterfaceLanguage(QCoreApplication &app, const QString &programFolder, const QString &optionsFile);

} // namespace Orivel
