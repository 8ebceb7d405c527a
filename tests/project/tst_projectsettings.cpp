// The rules of the project settings dialog without its widgets: filling the
// form, the lists and their charsets, the language choice, tied fields,
// the checks and storing; and the rules of the CHM window designer.

#include "project/chmwindowdesign.h"
#include "project/ovp.h"
#include "project/projectsettings.h"
#include "text/languages.h"
#include "text/specialfolders.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

class ProjectSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        project.RootDir = root.path() + u'/';
        project.ProjectFilename = root.filePath(QStringLiteral("help.ovp"));
        project.Title = QStringLiteral("Help");
        project.Language = QStringLiteral("0x0409");
        project.Encoding = QStringLiteral("UTF-8");
        project.HtmlHelpOutputEncoding = QStringLiteral("iso-8859-1");
        project.HtmlHelpTemplate = QStringLiteral("template2/fixedtop.htm");
        project.WebHelpTemplate = project.HtmlHelpTemplate;
        project.HtmlHelpTitle = project.WebHelpTitle = project.WordFileTitle = project.SingleHtmlTitle
            = project.Title;
        project.ProjectChanged = false;
    }

    QString entryOf(const QStringList &entries, int index) { return entries.value(index); }

    QTemporaryDir root;
    TOvp project;
};

TEST_F(ProjectSettings, ListsHoldTheEntriesWithTheirCharsets)
{
    const QStringList editor = EditorEncodingEntries();
    const QStringList page = PageCharsetEntries();
    EXPECT_EQ(editor.size(), 26);
    EXPECT_EQ(page.size(), 26);
    EXPECT_FALSE(page.contains(QStringLiteral("Unicode UTF-8; UTF-8")));
    EXPECT_EQ(page.last(), u8s("保持原始;"));
    EXPECT_EQ(CharsetOfEntry(page.last()), QString());
    EXPECT_EQ(CharsetOfEntry(QStringLiteral("Japanese (Shift-JIS); shift_jis")), QStringLiteral("shift_jis"));
    // Letter case counts: "windows-1252" is not the entry's "Windows-1252".
    EXPECT_EQ(CharsetEntryIndex(editor, QStringLiteral("windows-1252")), -1);
    EXPECT_EQ(editor.value(CharsetEntryIndex(editor, QStringLiteral("Windows-1252"))),
              QStringLiteral("Western European (Windows); Windows-1252"));
    EXPECT_EQ(PaperCaptions().size(), 7);
    EXPECT_EQ(WebHelpLanguageCaptions().size(), 12);
    EXPECT_EQ(WebBackgroundCaptions(), QStringList({u8s("无图像"), QStringLiteral("back1.jpg"),
                                                    QStringLiteral("back2.jpg"), QStringLiteral("back3.jpg"),
                                                    QStringLiteral("back4.jpg"), QStringLiteral("back5.jpg"),
                                                    QStringLiteral("back6.jpg"), QStringLiteral("back7.jpg"),
                                                    QStringLiteral("back8.jpg"), QStringLiteral("back9.jpg")}));
}

TEST_F(ProjectSettings, CharsetsTheListsLackAreShownAndKept)
{
    // The page list has no UTF-8 entry; a project that builds UTF-8 pages
    // keeps doing so when "确定" is pressed.
    project.HtmlHelpOutputEncoding = QStringLiteral("UTF-8");
    project.Encoding = QStringLiteral("x-mac-roman");
    ProjectSettingsForm form = ReadProjectSettings(project);
    EXPECT_EQ(entryOf(form.PageCharsetEntries, form.PageCharset), QStringLiteral("UTF-8"));
    EXPECT_EQ(entryOf(form.EncodingEntries, form.Encoding), QStringLiteral("x-mac-roman"));
    StoreProjectSettings(form, project);
    EXPECT_EQ(project.HtmlHelpOutputEncoding, QStringLiteral("UTF-8"));
    EXPECT_EQ(project.Encoding, QStringLiteral("x-mac-roman"));

    // Choosing "保持原始;" stores no charset; choosing no entry too.
    form.PageCharset = int(form.PageCharsetEntries.indexOf(u8s("保持原始;")));
    form.Encoding = -1;
    StoreProjectSettings(form, project);
    EXPECT_EQ(project.HtmlHelpOutputEncoding, QString());
    EXPECT_EQ(project.Encoding, QString());
    EXPECT_EQ(ReadProjectSettings(project).PageCharset, form.PageCharset);
}

TEST_F(ProjectSettings, LanguageChoiceSetsPaneFontsAndPageCharset)
{
    const struct {
        const char *id;
        const char *font;
        const char *entry;
    } cases[] = {
        {"0x0411", ",8,128", "Japanese (Shift-JIS); shift_jis"},
        {"0x0409", ",8,0", "Western European (ISO); iso-8859-1"},
        {"0x0804", ",8,134", "Simplified Chinese (GB2312); gb2312"},
        {"0x0419", ",8,204", "Cyrillic (Windows); Windows-1251"},
    };
    for (const auto &c : cases) {
        ProjectSettingsForm form = ReadProjectSettings(project);
        ApplyLanguageChoice(form, Languages().GetIndexById(QLatin1String(c.id)));
        EXPECT_EQ(form.CHMProject.ContentsFont, QLatin1String(c.font)) << c.id;
        EXPECT_EQ(form.CHMProject.IndexFont, QLatin1String(c.font)) << c.id;
        EXPECT_EQ(entryOf(form.PageCharsetEntries, form.PageCharset), QLatin1String(c.entry)) << c.id;
        StoreProjectSettings(form, project);
        EXPECT_EQ(project.Language, QLatin1String(c.id));
        EXPECT_EQ(project.CHMSetting.ContentsFont, QLatin1String(c.font));
    }
    // Every code page of the language table has its page charset entry.
    const QStringList entries = PageCharsetEntries();
    for (int row = 0; row < Languages().GetCount(); ++row) {
        ProjectSettingsForm form = ReadProjectSettings(project);
        form.PageCharset = -1;
        ApplyLanguageChoice(form, row);
        EXPECT_GE(form.PageCharset, 0) << Languages().GetItem(row).Name.toStdString();
    }
}

TEST_F(ProjectSettings, RootFolderIsExpandedTrimmedAndEndsWithASeparator)
{
    const QString documents = GetSpecialFolderPath(CSIDL_PERSONAL);
    ASSERT_FALSE(documents.isEmpty());
    ProjectSettingsForm form = ReadProjectSettings(project);
    form.RootDir = QStringLiteral("  <My Documents>/Help ");
    StoreProjectSettings(form, project);
    EXPECT_EQ(project.RootDir, documents + QStringLiteral("/Help/"));
    EXPECT_EQ(ReadProjectSettings(project).RootDir, QStringLiteral("<My Documents>/Help/"));
}

TEST_F(ProjectSettings, TiedFieldsFollowTheirSourceOnceItChanges)
{
    // Untouched, a stored text behind a checked box stays, so an unchanged
    // dialog writes the same file.
    project.WordFileTitle = QStringLiteral("Old Word title");
    project.WebHelpDefault = QStringLiteral("old.htm");
    project.DefaultTopic = QStringLiteral("welcome.htm");
    ProjectSettingsForm form = ReadProjectSettings(project);
    EXPECT_EQ(form.WordFileTitle, QStringLiteral("Help")); // shown as the project title
    StoreProjectSettings(form, project);
    EXPECT_EQ(project.WordFileTitle, QStringLiteral("Old Word title"));
    EXPECT_EQ(project.WebHelpDefault, QStringLiteral("old.htm"));
    EXPECT_TRUE(project.ProjectChanged);

    // A title typed on the first page is the stored Word title, as typed.
    form = ReadProjectSettings(project);
    form.Title = QStringLiteral(" New title ");
    form.DefaultTopic = QStringLiteral("start.htm");
    StoreProjectSettings(form, project);
    EXPECT_EQ(project.Title, QStringLiteral("New title"));
    EXPECT_EQ(project.WordFileTitle, QStringLiteral(" New title "));
    EXPECT_EQ(project.HtmlHelpTitle, QStringLiteral("New title"));
    EXPECT_EQ(project.WebHelpDefault, QStringLiteral("start.htm"));

    // Clearing a box stores the field's own text.
    form = ReadProjectSettings(project);
    form.SingleHtmlSame = false;
    form.SingleHtmlTitle = QStringLiteral(" Single ");
    StoreProjectSettings(form, project);
    EXPECT_FALSE(project.SingleHtmlSame);
    EXPECT_EQ(project.SingleHtmlTitle, QStringLiteral("Single"));
}

TEST_F(ProjectSettings, PaperSizeDecidesHeightAndWidth)
{
    const struct {
        int paper;
        int height, width;
        int wordSize;
        int storedHeight, storedWidth;
    } cases[] = {
        {4, 100, 100, 7, 0, 0},     // A4: no size of its own
        {6, 280, 220, 41, 280, 220}, // custom
        {0, 0, 0, 2, 0, 0},          // Letter
    };
    for (const auto &c : cases) {
        ProjectSettingsForm form = ReadProjectSettings(project);
        form.Paper = c.paper;
        form.Doc.Height = c.height;
        form.Doc.Width = c.width;
        StoreProjectSettings(form, project);
        EXPECT_EQ(project.DocSetting.PaperSize, c.wordSize) << c.paper;
        EXPECT_EQ(project.DocSetting.Height, c.storedHeight) << c.paper;
        EXPECT_EQ(project.DocSetting.Width, c.storedWidth) << c.paper;
    }
}

TEST_F(ProjectSettings, ListsWithoutAChoiceKeepTheStoredValue)
{
    project.HasChild = 50; // beyond the 42 pictures offered
    project.WebHelpLanguage = 3;
    project.DocSetting.Magnification = 2;
    ProjectSettingsForm form = ReadProjectSettings(project);
    form.HasChild = -1;
    form.WebHelpLanguage = -1;
    form.Doc.Magnification = -1;
    form.NoChild = 5;
    StoreProjectSettings(form, project);
    EXPECT_EQ(project.HasChild, 50);
    EXPECT_EQ(project.WebHelpLanguage, 3);
    EXPECT_EQ(project.DocSetting.Magnification, 2);
    EXPECT_EQ(project.NoChild, 5);
}

TEST_F(ProjectSettings, ChecksNameTheBadValueAndItsControl)
{
    QDir(root.path()).mkpath(QStringLiteral("template2"));
    QFile page(root.filePath(QStringLiteral("custom.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    const QString missing = root.filePath(QStringLiteral("missing"));
    struct Case {
        const char *name;
        std::function<void(ProjectSettingsForm &)> change;
        const char *control;
        QString message; // empty: passes
    };
    const QList<Case> cases = {
        {"as read", [](ProjectSettingsForm &) {}, "", QString()},
        {"folder missing", [&](ProjectSettingsForm &f) { f.RootDir = missing; }, "edtRootDir",
         missing + QStringLiteral(" doesn't exist!")},
        {"folder blank", [](ProjectSettingsForm &f) { f.RootDir = QStringLiteral("  "); }, "edtRootDir",
         QStringLiteral("Please specify folder name!")},
        {"custom template chosen, none given",
         [](ProjectSettingsForm &f) { f.DefaultTemplate = false; f.CustomTemplate.clear(); },
         "edtCustomTemplate", QStringLiteral("Please choose an HTML file as the template!")},
        {"custom template missing",
         [&](ProjectSettingsForm &f) { f.DefaultTemplate = false; f.CustomTemplate = missing + QStringLiteral(".htm"); },
         "edtCustomTemplate", missing + QStringLiteral(".htm doesn't exist!")},
        {"custom template in the project folder",
         [](ProjectSettingsForm &f) { f.DefaultTemplate = false; f.CustomTemplate = QStringLiteral("custom.htm"); },
         "", QString()},
        {"missing custom template not chosen",
         [](ProjectSettingsForm &f) { f.CustomTemplate = QStringLiteral("gone.htm"); }, "", QString()},
        {"CHM template above the folder",
         [](ProjectSettingsForm &f) { f.HtmlHelpTemplate = QStringLiteral("../other/t.htm"); },
         "edtHtmlHelpTemplate",
         u8s("The template \"../other/t.htm\" is outside the project folder \"") + root.path() + u'/'
             + u8s("\"! Please choose a template of the project.")},
        {"CHM template elsewhere", [](ProjectSettingsForm &f) { f.HtmlHelpTemplate = QStringLiteral("/etc/t.htm"); },
         "edtHtmlHelpTemplate", QString()},
        {"CHM template through the project folder token",
         [](ProjectSettingsForm &f) { f.HtmlHelpTemplate = QStringLiteral("<Project_Folder>/t/x.htm"); }, "",
         QString()},
        {"language unknown", [](ProjectSettingsForm &f) { f.Language = -1; }, "cbLanguage",
         u8s("The language \"0x0409\" has no code page! Please choose a language from the list.")},
        {"Web Help template outside, tied to the CHM one",
         [](ProjectSettingsForm &f) { f.WebHelpTemplate = QStringLiteral("../t.htm"); }, "", QString()},
        {"Web Help template outside",
         [](ProjectSettingsForm &f) { f.WebHelpTemplateSame = false; f.WebHelpTemplate = QStringLiteral("../t.htm"); },
         "edtWebHelpTemplate", QString()},
    };
    for (const Case &c : cases) {
        ProjectSettingsForm form = ReadProjectSettings(project);
        c.change(form);
        const auto problem = CheckProjectSettings(form, project);
        if (QLatin1String(c.control).isEmpty()) {
            EXPECT_FALSE(problem.has_value()) << c.name << ": " << problem->message.toStdString();
            continue;
        }
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(problem->control, QLatin1String(c.control)) << c.name;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(problem->message, c.message) << c.name;
        }
    }
}

TEST(ChmWindowDesign, PaneRules)
{
    const auto with = [](auto change) {
        DesignerChecks checks;
        change(checks);
        return DesignerPaneRules(checks);
    };
    DesignerView all = with([](DesignerChecks &) {});
    EXPECT_TRUE(all.paneAreaVisible && all.toolbarVisible && all.hideButtonShowsHide && all.hideShowEnabled
                && all.locateEnabled && all.contentsTablePageVisible && all.toolbarAndNavigationPagesVisible);

    DesignerView noPanes = with([](DesignerChecks &c) { c.content = c.index = c.search = c.favorite = false; });
    EXPECT_FALSE(noPanes.paneAreaVisible);
    EXPECT_FALSE(noPanes.hideButtonShowsHide);
    EXPECT_FALSE(noPanes.hideShowEnabled);
    EXPECT_FALSE(noPanes.locateEnabled);
    EXPECT_TRUE(DefaultTabEntries({true, true, true, false, false, false, false}).isEmpty());

    DesignerView noContents = with([](DesignerChecks &c) { c.content = false; });
    EXPECT_TRUE(noContents.paneAreaVisible);
    EXPECT_FALSE(noContents.locateEnabled);
    EXPECT_FALSE(noContents.contentsTablePageVisible);

    DesignerView paneHidden = with([](DesignerChecks &c) { c.pane = false; });
    EXPECT_FALSE(paneHidden.paneAreaVisible);
    EXPECT_FALSE(paneHidden.hideButtonShowsHide); // "Show"
    EXPECT_TRUE(paneHidden.hideShowEnabled);

    DesignerView bare = with([](DesignerChecks &c) { c.panesToolbar = false; });
    EXPECT_FALSE(bare.toolbarAndPaneBoxesEnabled);
    EXPECT_FALSE(bare.toolbarVisible || bare.paneAreaVisible || bare.toolbarAndNavigationPagesVisible
                 || bare.contentsTablePageVisible || bare.buttonsRuled);

    DesignerView noToolbar = with([](DesignerChecks &c) { c.toolbar = false; });
    EXPECT_FALSE(noToolbar.toolbarVisible);
    EXPECT_TRUE(noToolbar.paneAreaVisible);

    EXPECT_EQ(DefaultTabEntries({true, true, true, true, false, true, true}),
              QStringList({QStringLiteral("Contents"), QStringLiteral("Search"), QStringLiteral("Favorites")}));
    EXPECT_EQ(PaneOfDefaultTabEntry(QStringLiteral("Search")), 2);
    EXPECT_EQ(PaneOfDefaultTabEntry(QString()), -1);
}

TEST(ChmWindowDesign, PaneFontTexts)
{
    const struct {
        const char *text;
        bool valid;
        const char *face;
        int size, charset;
    } cases[] = {
        {"Arial,10,134", true, "Arial", 10, 134},
        {",8,0", true, "", 8, 0},
        {" Tahoma , big , x ", true, "Tahoma", 8, 0},
        {"Arial,10", false, "", 8, 0},
        {"", false, "", 8, 0},
    };
    for (const auto &c : cases) {
        const PaneFont font = ParsePaneFont(QLatin1String(c.text));
        EXPECT_EQ(font.valid, c.valid) << c.text;
        EXPECT_EQ(font.face, QLatin1String(c.face)) << c.text;
        EXPECT_EQ(font.size, c.size) << c.text;
        EXPECT_EQ(font.charset, c.charset) << c.text;
    }
    EXPECT_EQ(PaneFontText(QStringLiteral("Arial"), 10, 134), QStringLiteral("Arial,10,134"));
    const QStringList entries = FontCharsetEntries();
    ASSERT_EQ(entries.size(), 23);
    EXPECT_EQ(FontCharsetOfEntry(entries.at(7)), 134);
    EXPECT_EQ(FontCharsetOfEntry(QStringLiteral("77  MAC")), 77);
}

} // namespace
