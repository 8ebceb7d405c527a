#pragma once

#include "text/fileresult.h"

#include <QString>
#include <QStringList>

namespace Orivel {

// The values of the interface-language key, as the options file keeps them.
inline const QString LanguageSystem = QStringLiteral("system");
inline const QString LanguageChinese = QStringLiteral("中文");
inline const QString LanguageEnglish = QStringLiteral("English");

// The user's own options, kept in one file per user whatever project is
// open: the source tab's font, whether the preview merges the page into its
// template, the fonts the editor's font box offers, and the external
// editors a page can be opened with, and the interface language.
struct EnvironmentOptions
{
    QString SourceFont;             // font text: name, size, colour, style letters
    bool PreviewWithTemplate = true;
    QStringList FontList;
    QStringList ExternalEditor;     // program paths or command lines
    QString DefaultExtend;          // one of ExternalEditor, or none
    QString Language = LanguageSystem; // LanguageSystem, LanguageChinese or LanguageEnglish

    bool operator==(const EnvironmentOptions &) const = default;
};

// Lists longer than this are taken for damage.
inline constexpr int MaxOptionListCount = 10000;

// The options a file's text gives. What is damaged (a value of the wrong
// kind, a missing section, a count that is no number, negative or absurd)
// takes its default or, for a list, the entries that are there; the rest is
// kept. problems, when given, receives one line per damage.
EnvironmentOptions ParseEnvironmentOptions(const QString &text, QStringList *problems = nullptr);
// The file's text: the known sections and keys only, CR LF lines.
QString EnvironmentOptionsText(const EnvironmentOptions &options);

// "options.ini" in the user's application-data folder under "Quenrid/Orivel".
QString OptionsFileName();
// Makes sure the user's file exists: when it does not, its folder is made
// and the program folder's "options.ini" copied there (a missing copy
// source leaves no file). created, when given, tells whether it was missing.
QString OpenOptionsFile(const QString &programFolder, const QString &fileName, bool *created = nullptr);

// Reads the file; a missing or unreadable file gives the defaults.
EnvironmentOptions ReadEnvironmentOptions(const QString &fileName, QStringList *problems = nullptr);
// Writes the whole file through a temporary file that replaces it.
FileResult WriteEnvironmentOptions(const EnvironmentOptions &options, const QString &fileName);

// Whether a font text has the four parts the source font needs.
bool IsFontText(const QString &text);

} // namespace Orivel
