/*
 * Turns a title list read from a help file or help project into a project file in the same folder.
 * output() settles whether the target may be replaced, has FillProject fill a fresh project and
 * saves it. FillProject works from what the base class holds, such as Title, LangID, FileName and
 * List, so these and rootFolder must be set before. URLs of pages pass through UrlInsideFolder on
 * the way.
 */
#include "import/chm2ovp.h"

#include "project/ovp.h"
#include "text/charsetcodepages.h"
#include "text/languages.h"
#include "text/pathforms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::Import)
};

// Keywords come in the project file's form, joined by "`\"; the tree holds
// one per line.
QString keywordLines(const QString &keywords)
{
    QString lines = keywords;
    return lines.replace(QLatin1String("`\\"), QLatin1String("\r\n"));
}

} // namespace

QString UrlInsideFolder(const QString &url)
{
    QString path = BackslashToSlash(url.trimmed());
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    // A drive or a ".." that climbs above the folder keeps only the file name.
    const QString resolved = BackslashToSlash(ResolvePath(QStringLiteral("inside/") + path));
    // "C:\docs\a.htm" contains a colon and becomes "a.htm"; a path that no longer begins with
    // "inside/" once resolved has climbed out of the folder.
    if (path.contains(u':') || !resolved.startsWith(QLatin1String("inside/")))
        return path.mid(path.lastIndexOf(u'/') + 1);
    // Cuts off the 7 characters of "inside/".
    return resolved.mid(7);
}

QString Tchm2ovp::ProjectFilePath() const
{
    return QDir(rootFolder).filePath(FileName + QStringLiteral(".ovp"));
}

void Tchm2ovp::FillProject(TOvp &ovp) const
{
    // Clears the project first; later it would wipe the settings made below.
    ovp.Initialize();
    ovp.Title = Title;
    ovp.RootDir = QDir::cleanPath(rootFolder) + u'/';
    ovp.DefaultTopic = StoredPathToNative(UrlInsideFolder(DefaultPage));
    ovp.Encoding = QStringLiteral("UTF-8");
    ovp.Language = Language.isEmpty() ? LangID : Language;
    // With no language known, the dictionary, encoding and fonts stay as Initialize left them.
    if (!ovp.Language.isEmpty()) {
        const int codePage = Languages().GetCodepageById(ovp.Language);
        ovp.Dictionary = Languages().GetDictionaryById(ovp.Language);
        ovp.HtmlHelpOutputEncoding = CodePageToCharsetName(codePage);
        const QString font = QStringLiteral(",8,") + CodePageToFontCharset(codePage);
        ovp.CHMSetting.ContentsFont = font;
        ovp.CHMSetting.IndexFont = font;
    }
    const QString output = QStringLiteral("<Project_Folder>_output/");
    ovp.CompiledFile = QDir::toNativeSeparators(output + QStringLiteral("HTML Help/") + FileName + QStringLiteral(".chm"));
    ovp.WebHelpOutputFolder = QDir::toNativeSeparators(output + QStringLiteral("Web Help/"));
    ovp.SingleHtmlFilename = FileName + QStringLiteral(".htm");
    ovp.SingleHtmlOutputFolder = QDir::toNativeSeparators(output + QStringLiteral("SingleHTML/"));

    // Levels as the project file reader takes them: a deeper entry goes
    // under the one before it, however many levels it skips.
    TopicTreeModel::BulkChange change(ovp.TreeView());
    // With levels 0, 1, 2, 1 the second entry goes under the first and the third under the second;
    // the fourth climbs one step and becomes a sibling of the second.
    TopicNode *root = ovp.tnTableOfContents;
    TopicNode *parent = root;
    TopicNode *last = nullptr;
    int previousLevel = 0;
    for (int index = 0; index < List.Count(); ++index) {
        const TTitleList &entry = *List[index];
        TLeftTreeData data;
        data.Level = std::max(0, entry.Level);
        data.Status = entry.Status;
        // An outside link keeps its whole address, as UrlInsideFolder would cut it down to its
        // last part.
        data.Url = entry.Status == TLeftTreeData::OutsideLink ? entry.Url.trimmed()
                                                               : StoredPathToNative(UrlInsideFolder(entry.Url));
        data.Icon = entry.Icon;
        data.Keywords = keywordLines(entry.Keywords);
        data.ContextNumber = entry.ContextNumber;
        data.Kind = TLeftTreeData::TableOfContents;
        // Without an entry before it, a deep first entry stays at the root.
        if (data.Level > previousLevel && last) {
            parent = last;
        } else {
            // Climbs one parent for each level given up. Skipped levels make the difference larger
            // than the real depth, so the climb ends at the root.
            for (int step = data.Level; step < previousLevel && parent != root; ++step)
                parent = parent->parent();
        }
        if (data.Level == 0)
            parent = root;
        last = change.append(parent, entry.Topic, data);
        previousLevel = data.Level;
    }
}

FileResult Tchm2ovp::output()
{
    // Set before the question is asked, so the path is known even when replacing is declined.
    projectFile = ProjectFilePath();
    // ConfirmOverwrite is tested before the call because calling an empty std::function throws.
    if (QFileInfo::exists(projectFile)
        && !(ConfirmOverwrite && ConfirmOverwrite(Texts::tr("项目文件已存在,是否覆盖它?")))) {
        return FileResult::failure(Texts::tr("%1 exists already and was not replaced.").arg(QDir::toNativeSeparators(projectFile)));
    }
    TOvp ovp;
    FillProject(ovp);
    return ovp.SaveToIni(projectFile);
}

} // namespace Orivel
