/*
 * Chooses between the Chinese source texts and an English translation loaded over them.
 * InstallInterfaceLanguage reads the options, lets ChineseInterface decide and installs at most
 * one translator; with none installed the source texts show.
 */
#include "editor/options/interfacelanguage.h"

#include "editor/options/environmentoptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

namespace Orivel {

bool ChineseInterface(const QString &languageSetting, const QStringList &uiLanguages)
{
    if (languageSetting == LanguageChinese)
        return true;
    if (languageSetting == LanguageEnglish)
        return false;
    // Any other setting leaves the choice to the first language alone: "de, zh" gives English, and
    // so does an empty list.
    return !uiLanguages.isEmpty() && QLocale(uiLanguages.first()).language() == QLocale::Chinese;
}

QString TranslationsFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("translations"));
}

void InstallInterfaceLanguage(QCoreApplication &app, const QString &programFolder, const QString &optionsFile)
{
    const EnvironmentOptions options = ReadEnvironmentOptions(optionsFile);
    // Owned by the application because installTranslator takes no ownership, and the translator
    // must outlive this function.
    auto *translator = new QTranslator(&app);
    if (ChineseInterface(options.Language, QLocale::system().uiLanguages())) {
        // Our texts are already Chinese; Qt's own (standard buttons, file
        // dialogs) come from its Chinese translation when installed.
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                             QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        // Without Qt's Chinese file only Qt's own texts are affected, so nothing is reported.
        return;
    }
    const QString folder = TranslationsFolder(programFolder);
    if (translator->load(QStringLiteral("orivel_en"), folder))
        QCoreApplication::installTranslator(translator);
    else
        QTextStream(stderr) << "orivel: no English translation in " << QDir::toNativeSeparators(folder)
                            << "; the interface stays Chinese.\n";
}

} // namespace Orivel
