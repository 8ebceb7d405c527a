// The interface language: which language the options and the locale give,
// the options file's key, and the English interface itself. With the English
// translation installed, no window or dialog shows a Chinese text and no
// label or button is narrower than its text, each has a topic of the user's
// manual, and every menu command and dialog title is described in the
// manual. ORIVEL_GRAB_FOLDER, when set, receives a picture of each window
// (scripts/renew-manual-pictures.sh makes the manual's pictures of them).

#include "editor/commands/blockformats.h"
#include "editor/commands/editorcolors.h"
#include "editor/commands/editormarkup.h"
#include "editor/control/dhtmledit.h"
#include "editor/control/webengineenvironment.h"
#include "editor/dialogs/bookmarkdialog.h"
#include "editor/dialogs/celldialog.h"
#include "editor/dialogs/editorfontdialog.h"
#include "editor/dialogs/hyperlinkdialog.h"
#include "editor/dialogs/pagedialog.h"
#include "editor/dialogs/picturedialog.h"
#include "editor/dialogs/tabledialog.h"
#include "editor/options/dialogs/optionsdialog.h"
#include "editor/options/environmentoptions.h"
#include "editor/options/interfacelanguage.h"
#include "output/dialogs/compilerdialog.h"
#include "output/dialogs/outputwindow.h"
#include "project/dialogs/designerdialog.h"
#include "project/dialogs/headingfontdialog.h"
#include "project/dialogs/headingsdialog.h"
#include "project/dialogs/newprojectdialog.h"
#include "project/dialogs/panefontdialog.h"
#include "project/dialogs/settingsdialog.h"
#include "project/ovp.h"
#include "project/topictreemodel.h"
#include "spell/dialogs/spellcheckerdialog.h"
#include "spell/dialogs/spellingoptionsdialog.h"
#include "text/textfiles.h"
#include "workspace/dialogs/addtopicdialog.h"
#include "workspace/dialogs/applytemplatedialog.h"
#include "workspace/dialogs/projectfinddialog.h"
#include "project/dialogs/selecttopicdialog.h"
#include "help/aboutdialog.h"
#include "help/contexthelp.h"
#include "help/helpcontexts.h"
#include "workspace/mainwindow/mainwindow.h"
#include "workspace/mainwindow/startdialog.h"
#include "workspace/tree/addtopicpreset.h"

#include "windowtestapplication.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

using namespace Orivel;

namespace {

TEST(InterfaceLanguage, TheSettingDecidesElseTheFirstInterfaceLanguageOfTheLocale)
{
    const struct
    {
        QString setting;
        QStringList locale;
        bool chinese;
    } cases[] = {
        {LanguageSystem, {QStringLiteral("zh-CN")}, true},
        {LanguageSystem, {QStringLiteral("zh-Hant-TW"), QStringLiteral("en")}, true},
        {LanguageSystem, {QStringLiteral("en-GB"), QStringLiteral("zh-CN")}, false},
        {LanguageSystem, {QStringLiteral("de-DE")}, false},
        {LanguageSystem, {QStringLiteral("C")}, false},
        {LanguageSystem, {}, false},
        {LanguageChinese, {QStringLiteral("en-US")}, true},
        {LanguageEnglish, {QStringLiteral("zh-CN")}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChineseInterface(c.setting, c.locale), c.chinese) << c.setting.toStdString() << " "
                                                                    << c.locale.join(u',').toStdString();
}

TEST(InterfaceLanguage, TheOptionsFileKeepsTheLanguageAndDefaultsToTheSystem)
{
    EXPECT_EQ(ParseEnvironmentOptions(QStringLiteral("[General]\nSourceFont=\n")).Language, LanguageSystem);
    for (const QString &language : {LanguageSystem, LanguageChinese, LanguageEnglish}) {
        EnvironmentOptions options;
        options.Language = language;
        QStringList problems;
        EXPECT_EQ(ParseEnvironmentOptions(EnvironmentOptionsText(options), &problems), options);
        EXPECT_TRUE(problems.isEmpty());
    }
    QStringList problems;
    EXPECT_EQ(ParseEnvironmentOptions(QStringLiteral("[General]\nLanguage=Klingon\n"), &problems).Language,
              LanguageSystem);
    EXPECT_EQ(problems.size(), 1);

    TfrmOptions dialog(ParseEnvironmentOptions(QStringLiteral("[General]\nLanguage=English\n")));
    EXPECT_EQ(dialog.Options().Language, LanguageEnglish);
    dialog.findChild<QComboBox *>(QStringLiteral("cbLanguage"))->setCurrentIndex(1);
    EXPECT_EQ(dialog.Options().Language, LanguageChinese);
}

// Texts that are Chinese on purpose in an English interface: a language
// named in its own language, and Chinese font names of the font lists.
bool chineseOnPurpose(const QString &text)
{
    return text == LanguageChinese || text.contains(u"宋体") || text.contains(u"黑体") || text.contains(u"楷体")
        || text.contains(u"仿宋");
}

class EnglishInterface : public ::testing::Test
{
protected:
    // Every text the window shows: its own, its widgets', its actions' and
    // its menus', each with where it was found.
    static QStringList texts(QWidget &window)
    {
        QStringList found;
        auto add = [&found](const QObject *owner, const QString &text) {
            if (!text.isEmpty())
                found << owner->objectName() + QStringLiteral(": ") + text;
        };
        add(&window, window.windowTitle());
        QList<QWidget *> widgets = window.findChildren<QWidget *>();
        // By index: the menus of actions are added to the list on the way.
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            QWidget *widget = widgets.at(i);
            add(widget, widget->toolTip());
            add(widget, widget->windowTitle());
            if (auto *label = qobject_cast<QLabel *>(widget))
                add(label, label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                add(button, button->text());
            if (auto *group = qobject_cast<QGroupBox *>(widget))
                add(group, group->title());
            if (auto *edit = qobject_cast<QLineEdit *>(widget))
                add(edit, edit->placeholderText());
            if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    add(tabs, tabs->tabText(i));
            }
            if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    add(combo, combo->itemText(i));
            }
            if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
                for (int i = 0; i < tree->columnCount(); ++i)
                    add(tree, tree->headerItem()->text(i));
            }
            if (auto *menu = qobject_cast<QMenu *>(widget))
                add(menu, menu->title());
            for (QAction *action : widget->actions()) {
                add(action, action->text());
                add(action, action->toolTip());
                if (action->menu())
                    widgets << action->menu();
            }
        }
        for (QAction *action : window.findChildren<QAction *>()) {
            add(action, action->text());
            add(action, action->toolTip());
        }
        return found;
    }

    static QStringList chineseTexts(QWidget &window)
    {
        static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        QStringList found;
        for (const QString &text : texts(window)) {
            const QString shown = text.mid(text.indexOf(QLatin1String(": ")) + 2);
            if (text.contains(chinese) && !chineseOnPurpose(shown))
                found << text;
        }
        return found;
    }

    // Labels and buttons narrower than their text: a push button's text
    // against its width less the frame, a check box's or radio button's and
    // a plain label's against the least size that shows all of it.
    static QStringList clipped(QWidget &window)
    {
        QStringList found;
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            if (!widget->isVisible() || widget->parentWidget()->inherits("QToolBar"))
                continue;
            int needed = 0;
            if (auto *push = qobject_cast<QPushButton *>(widget)) {
                needed = push->fontMetrics().horizontalAdvance(QString(push->text()).remove(u'&')) + 6;
                if (!push->icon().isNull())
                    needed += push->iconSize().width();
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                if (!button->text().isEmpty() && !qobject_cast<QToolButton *>(button))
                    needed = button->minimumSizeHint().width();
            } else if (auto *label = qobject_cast<QLabel *>(widget)) {
                if (!label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull())
                    needed = label->minimumSizeHint().width();
            }
            if (widget->width() < needed)
                found << QStringLiteral("%1 \"%2\" (%3 < %4)")
                             .arg(widget->objectName(), widget->property("text").toString())
                             .arg(widget->width())
                             .arg(needed);
        }
        return found;
    }

    static void check(QWidget &window, const QString &name)
    {
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(chineseTexts(window).isEmpty()) << name.toStdString() << ":\n"
                                                     << chineseTexts(window).join(u'\n').toStdString();
        // Each page of each tab box in turn, since hidden pages lay out nothing.
        const QString folder = qEnvironmentVariable("ORIVEL_GRAB_FOLDER");
        QList<QTabWidget *> tabBoxes = window.findChildren<QTabWidget *>();
        const int pages = tabBoxes.isEmpty() ? 1 : int(tabBoxes.first()->count());
        for (int page = 0; page < pages; ++page) {
            for (QTabWidget *tabs : tabBoxes)
                tabs->setCurrentIndex(std::min(page, int(tabs->count()) - 1));
            QApplication::processEvents();
            const QString shown = pages > 1 ? name + QStringLiteral("-%1").arg(page + 1) : name;
            EXPECT_TRUE(clipped(window).isEmpty()) << shown.toStdString() << ": "
                                                   << clipped(window).join(QLatin1String(", ")).toStdString();
            if (!folder.isEmpty())
                // 256 colours keep the pictures small; a window has few.
                window.grab()
                    .toImage()
                    .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                    .save(QDir(folder).filePath(shown + QStringLiteral(".png")));
        }
        window.hide();
    }
};

TEST_F(EnglishInterface, TheMainWindowAndItsMenusShowNoChineseText)
{
    TfrmMain window;
    window.resize(1000, 700);
    ASSERT_TRUE(window.OpenProjectFile(QStringLiteral(ORIVEL_SAMPLE_FOLDER "/sample.ovp")));
    check(window, QStringLiteral("mainwindow"));
    // With the project check's findings beside the page.
    window.findChild<QAction *>(QStringLiteral("actCheckProject"))->trigger();
    check(window, QStringLiteral("projectcheck"));
}

// Every dialog of the program, made for a look.
std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>()>>> allDialogs(TOvp &project)
{
    return {
        {"start", [] { return std::make_unique<TfrmSelectWhenStart>(QStringList()); }},
        {"newproject", [] { return std::make_unique<TfrmNew>(); }},
        {"build", [&project] { return std::make_unique<TfrmCompiler>(project, 0); }},
        {"settings", [&project] { return std::make_unique<TfrmSettings>(project); }},
        {"options", [] { return std::make_unique<TfrmOptions>(EnvironmentOptions()); }},
        {"addtopic", [] { return std::make_unique<TfrmAddNewTopic>(QString()); }},
        {"selecttopic", [&project] { return std::make_unique<TfrmSelectTopic>(project); }},
        {"applytemplate",
         [] { return std::make_unique<TfrmApplyTemplate>(QStringLiteral("Topic"), TemplateUse()); }},
        {"designer", [] { return std::make_unique<TfrmDesigner>(); }},
        {"panefont", [] { return std::make_unique<TfrmFont>(); }},
        {"headingfont", [] { return std::make_unique<TfrmFontDialog>(1); }},
        {"headings", [] { return std::make_unique<TfrmHeadings>(TfrmHeadings::Fonts()); }},
        {"output", [] { return std::make_unique<TfrmOutput>(); }},
        {"table", [] { return std::make_unique<TInsertTable>(); }},
        {"cell", [] { return std::make_unique<TfrmCell>(); }},
        {"page", [] { return std::make_unique<TfrmPageProperties>(); }},
        {"hyperlink", [] { return std::make_unique<TfrmInsertHyperlink>(); }},
        {"picture", [] { return std::make_unique<TfrmPicture>(); }},
        {"bookmark", [] { return std::make_unique<TBookmarks>(); }},
        {"font", [] { return std::make_unique<TfrmEditorFont>(); }},
        {"projectfind", [&project] { return std::make_unique<TfrmProjectFind>(project); }},
        {"spellchecker",
         [] { return std::make_unique<TfrmSpellChecker>(QStringLiteral(ORIVEL_PROGRAM_FOLDER), nullptr); }},
        {"spellingoptions",
         [] { return std::make_unique<TfrmSpellingOptions>(QStringList(), QString(), QString()); }},
        {"about", [] { return std::make_unique<TfrmAbout>(); }},
    };
}

TEST_F(EnglishInterface, TheDialogsShowNoChineseTextAndCutNoText)
{
    TOvp project;
    ASSERT_TRUE(project.ReadFromIni(QStringLiteral(ORIVEL_SAMPLE_FOLDER "/sample.ovp")).ok());
    for (const auto &[name, make] : allDialogs(project)) {
        const std::unique_ptr<QWidget> dialog = make();
        check(*dialog, QLatin1String(name));
    }
}

// F1 in a dialog opens its own topic, not the manual's first page.
TEST_F(EnglishInterface, EveryDialogHasATopicOfItsOwn)
{
    TOvp project;
    ASSERT_TRUE(project.ReadFromIni(QStringLiteral(ORIVEL_SAMPLE_FOLDER "/sample.ovp")).ok());
    for (const auto &[name, make] : allDialogs(project)) {
        const std::unique_ptr<QWidget> dialog = make();
        if (QLatin1String(name) != QLatin1String("about"))
            EXPECT_NE(HelpContextOf(dialog.get()), int(HelpContext::Welcome)) << name;
    }
}

// What a menu entry or a title is called in the manual: without the
// accelerator mark, the trailing dots and a key in brackets ("Bold (Ctrl+B)").
QString describedName(QString text)
{
    static const QRegularExpression key(QStringLiteral("\\s*\\((Ctrl|Shift|Esc|Enter)[^)]*\\)$"));
    text.remove(u'&').remove(key);
    while (text.endsWith(u'.'))
        text.chop(1);
    return text.trimmed();
}

// The text an author reads in the manual: every page without its markup,
// and every topic's keywords.
QString manualText()
{
    TOvp manual;
    if (!manual.ReadFromIni(QStringLiteral(ORIVEL_MANUAL_FOLDER "/orivel.ovp")).ok())
        return QString();
    QString text;
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    TopicTreeModel::forEachDescendant(manual.tnTableOfContents, [&](TopicNode *node, int) {
        text += u' ' + node->data.Keywords;
        if (node->data.Status != TLeftTreeData::LinkedPage)
            return;
        const TextFileContent page = ReadTextFile(QStringLiteral(ORIVEL_MANUAL_FOLDER "/") + node->data.Url);
        text += u' ' + QString(page.text).remove(tag);
    });
    text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.replace(space, QStringLiteral(" "));
}

void collectMenuNames(const QMenu *menu, QStringList &names)
{
    if (menu->objectName() == QLatin1String("mnuRecent")) // the projects opened last
        return;
    names << describedName(menu->title());
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectMenuNames(action->menu(), names);
        else
            names << describedName(action->text());
    }
}

TEST_F(EnglishInterface, EveryMenuCommandAndDialogIsDescribedInTheManual)
{
    const QString manual = manualText();
    ASSERT_FALSE(manual.isEmpty());
    QStringList names;
    TOvp project;
    ASSERT_TRUE(project.ReadFromIni(QStringLiteral(ORIVEL_SAMPLE_FOLDER "/sample.ovp")).ok());
    for (const auto &[name, make] : allDialogs(project))
        names << describedName(make()->windowTitle());
    {
        TfrmMain window;
        ASSERT_TRUE(window.OpenProjectFile(QStringLiteral(ORIVEL_SAMPLE_FOLDER "/sample.ovp")));
        for (const QAction *action : window.menuBar()->actions())
            collectMenuNames(action->menu(), names);
        const std::unique_ptr<QMenu> context(window.CreateContextMenu());
        collectMenuNames(context.get(), names);
    }
    QStringList missing;
    for (const QString &name : std::as_const(names)) {
        if (!name.isEmpty() && !manual.contains(name, Qt::CaseInsensitive) && !missing.contains(name))
            missing << name;
    }
    EXPECT_GT(names.size(), 100);
    EXPECT_TRUE(missing.isEmpty()) << "not in the manual:\n" << missing.join(u'\n').toStdString();
}

TEST_F(EnglishInterface, TheEditorsColourCharacterAndStyleNamesAndTheInsertModesAreEnglish)
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    const auto english = [](const char *text) {
        return QCoreApplication::translate("Orivel::TDHTMLEditOperation", text);
    };
    QStringList shown;
    for (const NamedColor &color : NamedColors())
        shown << english(color.Name);
    for (const SpecialCharacter &character : SpecialCharacters())
        shown << english(character.Caption);
    for (const char *name : {"Normal", "Formatted", "Address", "Heading 1", "Heading 6"})
        shown << english(BlockFormatCaption(QString::fromLatin1(name)));
    shown << InsertModeChoicesFor(0, 0, 0).items << InsertModeChoicesFor(1, 0, 0).items;
    EXPECT_TRUE(shown.filter(chinese).isEmpty()) << shown.filter(chinese).join(u'\n').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Navy")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Heading 1")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Insert child")));
}

} // namespace

int main(int argc, char *argv[])
{
    WindowTestApplication app(argc, argv);
    // The English interface as the program installs it, from the build's
    // program folder.
    QTranslator english;
    if (!english.load(QStringLiteral("orivel_en"), TranslationsFolder(QStringLiteral(ORIVEL_PROGRAM_FOLDER)))) {
        fprintf(stderr, "no compiled English translation in " ORIVEL_PROGRAM_FOLDER "/translations\n");
        return 1;
    }
    QCoreApplication::installTranslator(&english);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
