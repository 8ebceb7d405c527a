/*
 * Converts the environment options to and from ini text and keeps that text in the user's file.
 * ParseEnvironmentOptions and EnvironmentOptionsText work on text alone; ReadEnvironmentOptions
 * and WriteEnvironmentOptions add the file access around them. Both lists are stored as a count
 * with keys numbered from 0, a layout readList and writeList must agree on. Reading never creates
 * the file, so OpenOptionsFile has to come first where the program folder's copy should supply the
 * starting values.
 */
#include "editor/options/environmentoptions.h"

#include "project/inidocument.h"
#include "project/inilinewriter.h"
#include "text/specialfolders.h"
#include "text/textfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Orivel {

namespace {

const QString General = QStringLiteral("General");
const QString FontListSection = QStringLiteral("FONTLIST");
const QString EditorSection = QStringLiteral("ExternalEditor");
const QString CountKey = QStringLiteral("Count");
// Part of the file format and so not translated: the fonts are stored under 字体0, 字体1 and so on,
// and another prefix would no longer find lists already saved.
const QString FontKey = QStringLiteral("字体");
const QString EditorKey = QStringLiteral("Editor");

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::EnvironmentOptions)
};

// A list of numbered keys under its count. A count that cannot be right
// gives the entries that are there, from 0 on until the first gap.
QStringList readList(const IniDocument &ini, const QString &section, const QString &prefix, QStringList *problems)
{
    QStringList list;
    if (!ini.hasSection(section))
        return list;
    const QString countText = ini.readString(section, CountKey);
    int count = 0;
    // Zero and MaxOptionListCount itself are accepted; -1, 10001 or text without a number leads to
    // the search below.
    const bool countOk = IniDocument::parseInteger(countText.trimmed(), &count) && count >= 0
        && count <= MaxOptionListCount;
    if (!countOk) {
        if (problems)
            problems->append(Texts::tr("[%1] %2=%3 is not a count; the entries found are kept.")
                                 .arg(section, CountKey, countText));
        for (int i = 0; i < MaxOptionListCount; ++i) {
            // The line break serves as a default no value on a single line can equal, so an absent
            // key ends the search while an empty value is only skipped. Editor0=a, an empty
            // Editor1 and Editor2=b without Editor3 give a and b.
            const QString value = ini.readString(section, prefix + QString::number(i), QStringLiteral("\n"));
            if (value == QLatin1String("\n"))
                break;
            if (!value.trimmed().isEmpty())
                list << value.trimmed();
        }
        return list;
    }
    // With a valid count a gap does not end the list. Count=3 without Editor1 keeps entries 0 and
    // 2 and reports Editor1; the list closes up, so the next save numbers them 0 and 1.
    for (int i = 0; i < count; ++i) {
        const QString value = ini.readString(section, prefix + QString::number(i)).trimmed();
        if (!value.isEmpty())
            list << value;
        else if (problems)
            problems->append(Texts::tr("[%1] %2%3 is missing.").arg(section, prefix).arg(i));
    }
    return list;
}

void writeList(IniLineWriter &writer, const QString &prefix, const QStringList &list)
{
    writer.value(CountKey, int(list.size()));
    for (int i = 0; i < list.size(); ++i)
        writer.value(prefix + QString::number(i), list.at(i));
}

} // namespace

// Counts the parts only, so exactly three commas pass whatever stands between them, even with an
// empty last part.
bool IsFontText(const QString &text)
{
    return text.split(u',').size() == 4;
}

EnvironmentOptions ParseEnvironmentOptions(const QString &text, QStringList *problems)
{
    const IniDocument ini(text);
    // Starts from the defaults, and a value is assigned only once accepted, so one damaged key
    // does not affect the others.
    EnvironmentOptions options;
    const QString font = ini.readString(General, QStringLiteral("SourceFont")).trimmed();
    if (font.isEmpty() || IsFontText(font))
        options.SourceFont = font;
    else if (problems)
        problems->append(Texts::tr("[General] SourceFont=%1 is no font text.").arg(font));

    const QString preview = ini.readString(General, QStringLiteral("PreviewWithTemplate"));
    int flag = 1;
    // An absent key means the default without a problem line, while a present value that is no
    // integer is reported. Any integer other than 0 switches the preview on.
    if (preview.isNull())
        options.PreviewWithTemplate = true;
    else if (IniDocument::parseInteger(preview.trimmed(), &flag))
        options.PreviewWithTemplate = flag != 0;
    else if (problems)
        problems->append(Texts::tr("[General] PreviewWithTemplate=%1 is no flag.").arg(preview));

    const QString language = ini.readString(General, QStringLiteral("Language")).trimmed();
    // The comparison is exact, so "english" is reported and the system language stays.
    if (language == LanguageSystem || language == LanguageChinese || language == LanguageEnglish)
        options.Language = language;
    else if (!language.isEmpty() && problems)
        problems->append(Texts::tr("[General] Language=%1 is no interface language.").arg(language));

    options.FontList = readList(ini, FontListSection, FontKey, problems);
    options.ExternalEditor = readList(ini, EditorSection, EditorKey, problems);
    // Trimmed like the list entries, because the dialog finds the default among them by equal
    // text.
    options.DefaultExtend = ini.readString(EditorSection, QStringLiteral("Default")).trimmed();
    return options;
}

QString EnvironmentOptionsText(const EnvironmentOptions &options)
{
    IniLineWriter writer;
    writer.section(General);
    writer.value(QStringLiteral("SourceFont"), options.SourceFont);
    writer.value(QStringLiteral("PreviewWithTemplate"), options.PreviewWithTemplate);
    writer.value(QStringLiteral("Language"), options.Language);
    writer.blankLine();
    writer.section(FontListSection);
    writeList(writer, FontKey, options.FontList);
    writer.blankLine();
    writer.section(EditorSection);
    writer.value(QStringLiteral("Default"), options.DefaultExtend);
    writeList(writer, EditorKey, options.ExternalEditor);
    return writer.text();
}

QString OptionsFileName()
{
    return QDir(GetSpecialFolderPath(CSIDL_APPDATA)).filePath(QStringLiteral("Quenrid/Orivel/options.ini"));
}

QString OpenOptionsFile(const QString &programFolder, const QString &fileName, bool *created)
{
    // Has to be determined before the copy, which may create the file.
    const bool missing = !QFileInfo::exists(fileName);
    if (created)
        *created = missing;
    if (missing) {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        // The copy's result is not checked: if it fails there is no file, and
        // ReadEnvironmentOptions then gives the defaults.
        QFile::copy(QDir(programFolder).filePath(QStringLiteral("options.ini")), fileName);
        // A copy from a read-only program folder stays writable for its user.
        QFile::setPermissions(fileName, QFile::permissions(fileName) | QFileDevice::WriteOwner);
    }
    return fileName;
}

EnvironmentOptions ReadEnvironmentOptions(const QString &fileName, QStringList *problems)
{
    // A missing file is normal and adds no problem line, unlike one that exists but cannot be
    // read.
    if (!QFileInfo::exists(fileName))
        return EnvironmentOptions();
    const TextFileContent content = ReadTextFile(fileName);
    if (!content.ok()) {
        if (problems)
            problems->append(content.error);
        return EnvironmentOptions();
    }
    return ParseEnvironmentOptions(content.text, problems);
}

FileResult WriteEnvironmentOptions(const EnvironmentOptions &options, const QString &fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // The font keys and one language value are Chinese, so the file needs a Unicode encoding; the
    // byte order mark identifies it.
    return SaveTextFile(EnvironmentOptionsText(options), fileName, EncodingUtf8Bom, WriteMode::Safe);
}

} // namespace Orivel
