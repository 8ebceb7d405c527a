#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace Orivel {

// Tags in a page template's body, replaced per page without regard to letter case.
inline constexpr QLatin1StringView TemplateTitleTag("($title$)");
inline constexpr QLatin1StringView TemplateContentTag("($content$)");
inline constexpr QLatin1StringView TemplatePrevTag("($prev$)");
inline constexpr QLatin1StringView TemplateNextTag("($next$)");
inline constexpr QLatin1StringView TemplatePrevImgTag("($previmg$)");
inline constexpr QLatin1StringView TemplateNextImgTag("($nextimg$)");
inline constexpr QLatin1StringView TemplateNavigationTag("($navigation$)");

// The previous/next buttons of one template: pictures named btn_prev_n,
// btn_next_n (normal) and btn_prev_g, btn_next_g (grey) beside the template,
// all with one extension.
struct TPrevNext
{
    QString Extension;    // the buttons' extension with its dot, lower case
    bool Prev = false;    // the template shows a previous button
    bool Next = false;    // the template shows a next button
    bool Prev_Gray = false; // btn_prev_g exists beside the template
    bool Next_Gray = false; // btn_next_g exists beside the template
    QString Prev_Title;   // the buttons' alternative texts
    QString Next_Title;
};

// The input of one merge of a topic page into a template.
struct TMakePagesPara
{
    QString ProjectTitle; // not used
    QString Title;        // the topic's title, plain text
    QString Page;         // the topic page's whole source
    QString Previous;     // relative URL of the previous page, or empty
    QString Next;         // relative URL of the next page, or empty
    QString Nav;          // breadcrumb HTML, or empty
    QString BeforeBody;   // inserted after the template's body tag
    QString AfterBody;    // appended to the page's body content
    QString tempPath;     // the template's folder relative to the page's, with a trailing delimiter or empty
    const TPrevNext *PN = nullptr; // the template's buttons (not owned; none when null)

    QString TempWebPath() const;
};

// Reads a template, puts "($previmg$)" and "($nextimg$)" where it shows the
// button pictures, fills PN afresh and adds the grey pictures that exist
// beside it to CopyList (kept sorted and unique).
QString PrepareTemplate(const QString &FileName, TPrevNext &PN, QStringList &CopyList);

// Joins a list cut by THTMLRefer::GetTemplate (references at odd indexes,
// relative to TemplateFolder) into one text whose references are relative to
// PageFolder. Both folders are native and end with "/".
QString RelocateTemplate(const QStringList &Parts, const QString &TemplateFolder,
                         const QString &PageFolder);

// The topic page merged into the template: the page keeps its head and the
// text outside its body, receives the template's head additions and body
// with the tags filled. A page without a usable body only gets its title set.
QString MakePage(const QString &Template, const TMakePagesPara &Para);

// A template prepared once for a build that writes pages under outputRoot,
// a folder mirroring projectRoot, and relocated to each page's folder as the
// pages are merged (pages come in folder order, so each folder is relocated
// once).
class TemplateMerger
{
public:
    // Prepares templateFile (its grey buttons join copyList).
    void prepare(const QString &templateFile, const QString &projectRoot,
                 const QString &outputRoot, QStringList &copyList);
    bool isActive() const { return !m_parts.isEmpty(); }
    // The page merged into the template for the page file target; para
    // gives the topic, its page and links; the template's own fields are
    // filled here.
    QString merge(const QString &target, TMakePagesPara para);

private:
    QStringList m_parts;
    QString m_folder; // the template's folder under outputRoot
    TPrevNext m_buttons;
    QString m_pageFolder;
    QString m_relocated;
};

} // namespace Orivel
