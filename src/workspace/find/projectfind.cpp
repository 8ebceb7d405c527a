#include "workspace/find/projectfind.h"

#include "text/textfiles.h"
#include "text/textmatch.h"
#include "project/projectpages.h"

#include <QCoreApplication>

namespace Orivel {

namespace {

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::ProjectFind)
};

// Calls use with the text of each of the project's pages; pages that cannot
// be read are told in errors.
void forEachPageText(const TOvp &project, QStringList &errors,
                     const std::function<void(const ProjectPage &, const QString &)> &use)
{
    for (const ProjectPage &page : ProjectPages(project)) {
        const TextFileContent read = ReadTextFile(page.File);
        if (read.ok())
            use(page, read.text);
        else
            errors.append(read.error);
    }
}

} // namespace

ProjectFindResult FindInProject(const TOvp &project, const TextMatcher &matcher)
{
    ProjectFindResult result;
    if (matcher.IsEmpty())
        return result;
    forEachPageText(project, result.Errors, [&](const ProjectPage &page, const QString &text) {
        ++result.Pages;
        for (const PageHit &hit : FindInPage(text, matcher))
            result.Hits.append({page.Caption, page.File, hit});
    });
    return result;
}

ProjectReplaceResult ReplaceInProject(const TOvp &project, const TextMatcher &matcher, const QString &replacement)
{
    ProjectReplaceResult result;
    if (matcher.IsEmpty())
        return result;
    forEachPageText(project, result.Errors, [&](const ProjectPage &page, const QString &text) {
        int places = 0;
        const QString changed = ReplaceInPage(text, matcher, replacement, &places);
        if (places == 0)
            return;
        QString writtenTo;
        if (!SavePageFile(changed, page.File, WriteMode::Safe, &writtenTo)) {
            result.Errors.append(Texts::tr("%1 未保存, 未作替换。").arg(page.File));
            return;
        }
        // Written under another name the author chose: the page itself is unchanged.
        if (writtenTo != page.File) {
            result.Errors.append(Texts::tr("%1 的替换结果已保存到 %2, 该页面未改变。").arg(page.File, writtenTo));
            return;
        }
        ++result.Pages;
        result.Places += places;
        result.ChangedFiles.append(page.File);
    });
    return result;
}

} // namespace Orivel
