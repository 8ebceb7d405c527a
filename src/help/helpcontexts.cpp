/*
 * Maps the names of windows, dialogs and widgets to topic numbers of the manual. One constant
 * table, built on first use, serves both functions: HelpContextFor walks a list of names and stops
 * at the first one in the table, while HelpContextsInUse collects the numbers the table can yield.
 * A name absent from the table is not an error, since a widget further out, or the Welcome topic
 * in the end, still gives an answer.
 */
#include "help/helpcontexts.h"

#include <QHash>

#include <algorithm>

namespace Orivel {

namespace {

// Object and class names of the windows, dialogs and the main window's
// parts, with the topic of each.
const QHash<QString, int> &subjects()
{
    using namespace HelpContext;
    // Several names may share a topic, but each name may stand here only once. Class names carry
    // their namespace and object names do not, so a renamed class or widget silently loses its
    // entry and falls back to its window's topic.
    static const QHash<QString, int> table{
        // The main window and its parts.
        {QStringLiteral("Orivel::TfrmMain"), MainWindow},
        {QStringLiteral("Orivel::TopicTreeView"), TopicTree},
        {QStringLiteral("Orivel::TopicBar"), TopicBar},
        {QStringLiteral("memKeywords"), TopicBar},
        {QStringLiteral("edtContextNumber"), TopicBar},
        {QStringLiteral("cbApplyTemp"), TopicBar},
        {QStringLiteral("Orivel::TDHTMLEdit"), Editing},
        {QStringLiteral("memSource"), Editing},
        {QStringLiteral("Orivel::TPreviewBrowser"), Editing},
        {QStringLiteral("Orivel::TFindBar"), FindAndReplace},
        {QStringLiteral("Orivel::ProjectCheckDock"), ProjectCheck},
        // Project windows.
        {QStringLiteral("Orivel::TfrmSelectWhenStart"), GettingStarted},
        {QStringLiteral("Orivel::TfrmNew"), GettingStarted},
        {QStringLiteral("Orivel::TfrmAddNewTopic"), TopicTree},
        {QStringLiteral("Orivel::TfrmApplyTemplate"), Templates},
        {QStringLiteral("Orivel::TfrmProjectFind"), FindAndReplace},
        {QStringLiteral("Orivel::TfrmAbout"), Welcome},
        // Building and the project settings, page by page.
        {QStringLiteral("Orivel::TfrmCompiler"), Building},
        {QStringLiteral("Orivel::TfrmOutput"), Building},
        {QStringLiteral("Orivel::TfrmSettings"), ProjectSettings},
        {QStringLiteral("tsGeneral"), ProjectSettings},
        {QStringLiteral("tsHtmlHelp"), ChmOutput},
        {QStringLiteral("tsWebHelp"), WebHelpOutput},
        {QStringLiteral("tsWord"), WordOutput},
        {QStringLiteral("tsPdf"), PdfOutput},
        {QStringLiteral("tsSingleHtml"), SingleHtmlOutput},
        {QStringLiteral("Orivel::TfrmDesigner"), ChmOutput},
        {QStringLiteral("Orivel::TfrmFont"), ChmOutput},
        {QStringLiteral("Orivel::TfrmHeadings"), WordOutput},
        {QStringLiteral("Orivel::TfrmFontDialog"), WordOutput},
        // The editor's dialogs.
        {QStringLiteral("Orivel::TInsertTable"), Tables},
        {QStringLiteral("Orivel::TfrmCell"), Tables},
        {QStringLiteral("Orivel::TfrmPicture"), LinksAndPictures},
        {QStringLiteral("Orivel::TfrmPageProperties"), LinksAndPictures},
        {QStringLiteral("Orivel::TfrmInsertHyperlink"), LinksAndPictures},
        {QStringLiteral("Orivel::TBookmarks"), LinksAndPictures},
        {QStringLiteral("Orivel::TfrmSelectTopic"), LinksAndPictures},
        {QStringLiteral("Orivel::TfrmEditorFont"), Editing},
        {QStringLiteral("Orivel::TfrmSpellChecker"), Spelling},
        {QStringLiteral("Orivel::TfrmSpellingOptions"), Spelling},
        {QStringLiteral("Orivel::TfrmOptions"), Options},
    };
    return table;
}

} // namespace

int HelpContextFor(const QStringList &names)
{
    // The order of names decides, not the order of the table. With "tsPdf" before
    // "Orivel::TfrmSettings" the answer is 360; with the dialog's name alone it is 310.
    for (const QString &name : names) {
        const auto subject = subjects().constFind(name);
        // Both calls return the same static table, so the iterators may be compared.
        if (subject != subjects().cend())
            return *subject;
    }
    // Also the answer for an empty list.
    return HelpContext::Welcome;
}

QList<int> HelpContextsInUse()
{
    // values() gives one number per entry in no fixed order, so 120 comes four times, once for
    // each name of the topic bar.
    QList<int> numbers = subjects().values();
    // ChmTroubleshooting has no entry in the table and would be lacking without this line.
    numbers << HelpContext::Welcome << HelpContext::ChmTroubleshooting;
    std::sort(numbers.begin(), numbers.end());
    // unique drops only equal neighbours, so it relies on the sort before it.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace Orivel
