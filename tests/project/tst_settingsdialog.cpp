// The project settings dialog over the offscreen platform: every control
// stored into its key of the saved project and shown again after reopening,
// cancel and an untouched "确定" leaving the file's bytes alone, the checks
// that keep bad values out, the heading-styles dialog, and the option
// buttons of the build dialog.

#include "project/dialogs/headingfontdialog.h"
#include "project/dialogs/headingsdialog.h"
#include "project/dialogs/settingscommand.h"
#include "project/dialogs/settingsdialog.h"
#include "project/ovp.h"
#include "project/treepictures.h"
#include "text/dialogs/colorselector.h"
#include "text/languages.h"
#include "text/textfiles.h"

#include "projectdialogsupport.h"
#include "qstringtest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace Orivel;

namespace {

// One control of the table: what is put into it, and the key and text the
// saved project then holds.
struct FieldCase
{
    const char *control;
    QVariant value;
    const char *section;
    const char *key;
    QString fileText;
};

int comboIndex(const char *entry, const QStringList &entries)
{
    return int(entries.indexOf(u8s(entry)));
}

void setControl(QWidget &dialog, const FieldCase &c)
{
    QWidget *control = dialog.findChild<QWidget *>(QLatin1String(c.control));
    ASSERT_TRUE(control) << c.control;
    if (auto *selector = qobject_cast<TframSelectColor *>(control))
        selector->SetColorText(c.value.toString());
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(c.value.toString());
    else if (auto *radio = qobject_cast<QRadioButton *>(control))
        radio->setChecked(c.value.toBool());
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(c.value.toBool());
    else if (auto *list = qobject_cast<QComboBox *>(control))
        list->setCurrentIndex(c.value.toInt());
    else if (auto *number = qobject_cast<QSpinBox *>(control))
        number->setValue(c.value.toInt());
    else
        FAIL() << c.control;
}

QVariant controlValue(QWidget &dialog, const char *name)
{
    QWidget *control = dialog.findChild<QWidget *>(QLatin1String(name));
    if (auto *selector = qobject_cast<TframSelectColor *>(control))
        return selector->ColorText();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *box = qobject_cast<QAbstractButton *>(control))
        return box->isChecked();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentIndex();
    if (auto *number = qobject_cast<QSpinBox *>(control))
        return number->value();
    return {};
}

class SettingsDialog : public SampleProjectTest
{
};

TEST_F(SettingsDialog, EveryControlIsStoredInItsKeyAndShownAgainAfterReopening)
{
    const QString newRoot = dir.filePath(QStringLiteral("sample/moved"));
    ASSERT_TRUE(QDir().mkpath(newRoot));
    writeFile(newRoot + QStringLiteral("/custom.htm"), "<html></html>");
    const QStringList encodings = EditorEncodingEntries();
    const QStringList charsets = PageCharsetEntries();
    const int japanese = Languages().GetIndexById(QStringLiteral("0x0411"));
    const QList<FieldCase> cases = {
        {"edtTitle", u8s("Round Trip Help"), "GENERAL", "Title", u8s("Round Trip Help")},
        {"edtRootDir", newRoot + u'/', "GENERAL", "RootDir", u8s("moved\\")},
        {"cbHasChild", 5, "GENERAL", "HasChild", u8s("5")},
        {"cbNoChild", 12, "GENERAL", "NoChild", u8s("12")},
        {"cbEncoding", comboIndex("Simplified Chinese (GB2312); gb2312", encodings), "GENERAL", "Encoding",
         u8s("gb2312")},
        {"rbCustomTemplate", true, "GENERAL", "DefaultTemplate", u8s("0")},
        {"edtCustomTemplate", u8s("custom.htm"), "GENERAL", "CustomTemplate", u8s("custom.htm")},
        {"edtCompiledFile", u8s(" out/help.chm "), "GENERAL", "CompiledFile", u8s("out\\help.chm")},
        {"cbHtmlHelpTitleSame", false, "GENERAL", "HtmlHelpTitleSame", u8s("0")},
        {"edtHtmlHelpTitle", u8s("CHM Title"), "GENERAL", "HtmlHelpTitle", u8s("CHM Title")},
        {"edtHtmlHelpTemplate", u8s("template/msn.htm"), "GENERAL", "HtmlHelpTemplate", u8s("template\\msn.htm")},
        {"edtDefaultTopic", u8s("topics.htm"), "GENERAL", "DefaultTopic", u8s("topics.htm")},
        {"cbLanguage", japanese, "GENERAL", "Language", u8s("0x0411")},
        {"cbPageCharset", comboIndex("Japanese (EUC); euc-jp", charsets), "GENERAL", "HtmlHelpOutputEncoding",
         u8s("euc-jp")},
        {"edtWebHelpOutputFolder", u8s("web/out"), "GENERAL", "WebHelpOutputFolder", u8s("web\\out")},
        {"cbWebHelpTitleSame", false, "GENERAL", "WebHelpTilteSame", u8s("0")},
        {"edtWebHelpTitle", u8s("Web Title"), "GENERAL", "WebHelpTitle", u8s("Web Title")},
        {"cbWebHelpTemplateSame", false, "GENERAL", "WebHelpTemplateSame", u8s("0")},
        {"edtWebHelpTemplate", u8s("template2/fixedtop.htm"), "GENERAL", "WebHelpTemplate",
         u8s("template2\\fixedtop.htm")},
        {"cbWebHelpDefaultSame", false, "GENERAL", "WebHelpDefaultSame", u8s("0")},
        {"edtWebHelpDefault", u8s("glossary.htm"), "GENERAL", "WebHelpDefault", u8s("glossary.htm")},
        {"cbWebHelpLanguage", 11, "GENERAL", "WebHelpLanguage", u8s("11")},
        {"cbShowIndex", false, "GENERAL", "ShowIndex", u8s("0")},
        {"cbStartFromRoot", false, "GENERAL", "StartFromRoot", u8s("0")},
        {"cbDrawLines", false, "GENERAL", "DrawLines", u8s("0")},
        {"cbAutoCollapse", true, "GENERAL", "AutoCollapse", u8s("1")},
        {"cbRealColorIcon", true, "GENERAL", "RealColorIcon", u8s("1")},
        {"seNavWidth", 333, "GENERAL", "NavWidth", u8s("333")},
        {"cbWebHelpClassicFrames", true, "GENERAL", "WebHelpClassicFrames", u8s("1")},
        {"scWebFontColor", u8s("#112233"), "GENERAL", "WebFontColor", u8s("#112233")},
        {"scWebBackColor", u8s("#FFEEDD"), "GENERAL", "WebBackColor", u8s("#FFEEDD")},
        {"cbWebBackground", 7, "GENERAL", "WebBackground", u8s("7")},
        {"edtWordFile", u8s("doc/help.docx"), "GENERAL", "WordFile", u8s("doc\\help.docx")},
        {"cbWordFileTitleSame", false, "GENERAL", "WordFileTitleSame", u8s("0")},
        {"edtWordFileTitle", u8s("Word Title"), "GENERAL", "WordFileTitle", u8s("Word Title")},
        {"cbPaperSize", CustomPaper, "DocSetting", "PaperSize", u8s("6")},
        {"seHeight", 300, "DocSetting", "Height", u8s("300")},
        {"seWidth", 200, "DocSetting", "Width", u8s("200")},
        {"seTop", 11, "DocSetting", "Top", u8s("11")},
        {"seBottom", 12, "DocSetting", "Bottom", u8s("12")},
        {"seLeft", 13, "DocSetting", "Left", u8s("13")},
        {"seRight", 14, "DocSetting", "Right", u8s("14")},
        {"cbCover", false, "DocSetting", "Cover", u8s("0")},
        {"cbHeader", false, "DocSetting", "Header", u8s("0")},
        {"cbFooter", false, "DocSetting", "Footer", u8s("0")},
        {"cbToc", false, "DocSetting", "Toc", u8s("0")},
        {"seShowLevel", 5, "DocSetting", "ShowLevel", u8s("5")},
        {"edtTOCCaption", u8s("Inhalt"), "DocSetting", "TOCCaption", u8s("Inhalt")},
        {"cbTitleNumber", false, "DocSetting", "TitleNumber", u8s("0")},
        {"cbAddHint", true, "DocSetting", "AddHint", u8s("1")},
        {"edtHintFormat", u8s("see [Title No.] below"), "DocSetting", "HintFormat", u8s("see [Title No.] below")},
        {"cbStartNewPage", 2, "DocSetting", "StartNewPage", u8s("2")},
        {"rbAddenda", true, "DocSetting", "Discard", u8s("0")},
        {"edtAddenda", u8s("Extra"), "DocSetting", "Addenda", u8s("Extra")},
        {"edtPDFfile", u8s("pdf/help.pdf"), "GENERAL", "PDFfile", u8s("pdf\\help.pdf")},
        {"cbPanes", 2, "DocSetting", "Panes", u8s("2")},
        {"cbMagnification", 4, "DocSetting", "Magnification", u8s("4")},
        {"cbPageLayout", 3, "DocSetting", "PageLayout", u8s("3")},
        {"edtSingleHtmlOutputFolder", u8s("single/out"), "GENERAL", "SingleHtmlOutputFolder",
         u8s("single\\out")},
        {"cbSingleHtmlSame", false, "GENERAL", "SingleHtmlSame", u8s("0")},
        {"edtSingleHtmlTitle", u8s("Single Title"), "GENERAL", "SingleHtmlTitle", u8s("Single Title")},
        {"edtSingleHtmlFilename", u8s("one.htm"), "GENERAL", "SingleHtmlFilename", u8s("one.htm")},
        {"cbSingleHtmlHasToc", false, "GENERAL", "SingleHtmlHasToc", u8s("0")},
    };
    {
        TfrmSettings dialog(project, nullptr, programFolder());
        for (const FieldCase &c : cases)
            setControl(dialog, c);
        click(dialog, "btnOK");
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(project.ProjectChanged);
    const QString saved = dir.filePath(QStringLiteral("sample/saved.ovp"));
    ASSERT_TRUE(project.SaveToIni(saved).ok());
    const QString text = ReadTextFile(saved).text;
    for (const FieldCase &c : cases)
        EXPECT_EQ(iniValue(text, c.section, c.key), c.fileText) << c.control;
    // The language also chose the viewer panes' font charset.
    EXPECT_EQ(iniValue(text, "CHMSetting", "ContentsFont"), u8s(",8,128"));

    TOvp reopened;
    ASSERT_TRUE(reopened.ReadFromIni(saved).ok());
    TfrmSettings dialog(reopened, nullptr, programFolder());
    for (const FieldCase &c : cases) {
        QVariant expected = c.value;
        if (QLatin1String(c.control) == QLatin1String("edtCompiledFile"))
            expected = u8s("out/help.chm"); // stored trimmed
        EXPECT_EQ(controlValue(dialog, c.control), expected) << c.control;
    }
}

TEST_F(SettingsDialog, CancelAndAnUntouchedOkLeaveTheFileAsItWas)
{
    const QByteArray before = savedBytes();
    const auto changeEverything = [](TfrmSettings &dialog) {
        child<QLineEdit>(dialog, "edtTitle")->setText(QStringLiteral("Changed"));
        child<QComboBox>(dialog, "cbLanguage")->setCurrentIndex(3);
        child<QComboBox>(dialog, "cbPaperSize")->setCurrentIndex(CustomPaper);
        child<QCheckBox>(dialog, "cbShowIndex")->setChecked(false);
    };
    for (const bool byClosing : {false, true}) {
        TfrmSettings dialog(project, nullptr, programFolder());
        dialog.show();
        changeEverything(dialog);
        if (byClosing)
            dialog.close();
        else
            click(dialog, "btnCancel");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(project.ProjectChanged);
        EXPECT_EQ(savedBytes(), before);
    }

    TfrmSettings dialog(project, nullptr, programFolder());
    click(dialog, "btnOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(savedBytes(), before);
}

TEST_F(SettingsDialog, BadValuesAreRefusedWithTheirMessageOnTheirPage)
{
    const QByteArray before = savedBytes();
    TfrmSettings dialog(project, nullptr, programFolder());
    QStringList errors;
    dialog.ShowError = [&](const QString &message) { errors << message; };
    dialog.show();
    dialog.ShowPage(SingleHtmlPage);
    const QString missing = dir.filePath(QStringLiteral("nowhere"));
    child<QLineEdit>(dialog, "edtRootDir")->setText(missing);
    child<QLineEdit>(dialog, "edtTitle")->setText(QStringLiteral("Not yet"));
    click(dialog, "btnOK");
    EXPECT_EQ(errors.value(0), missing + QStringLiteral(" doesn't exist!"));
    EXPECT_EQ(dialog.Page(), int(GeneralPage));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(savedBytes(), before);

    child<QLineEdit>(dialog, "edtRootDir")->setText(project.RootDir);
    child<QLineEdit>(dialog, "edtHtmlHelpTemplate")->setText(QStringLiteral("../elsewhere/t.htm"));
    click(dialog, "btnOK");
    EXPECT_TRUE(errors.value(1).startsWith(QStringLiteral("The template \"../elsewhere/t.htm\" is outside")))
        << errors.value(1).toStdString();
    EXPECT_EQ(dialog.Page(), int(HtmlHelpPage));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(savedBytes(), before);

    child<QLineEdit>(dialog, "edtHtmlHelpTemplate")->setText(QStringLiteral("template/msn.htm"));
    click(dialog, "btnOK");
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(project.Title, QStringLiteral("Not yet"));

    // A project whose language the table does not know must get one.
    project.Language = QStringLiteral("0x9999");
    TfrmSettings second(project, nullptr, programFolder());
    second.ShowError = [&](const QString &message) { errors << message; };
    EXPECT_EQ(child<QComboBox>(second, "cbLanguage")->currentIndex(), -1);
    click(second, "btnOK");
    EXPECT_EQ(errors.value(2),
              u8s("The language \"0x9999\" has no code page! Please choose a language from the list."));
    EXPECT_EQ(project.Language, QStringLiteral("0x9999"));
}

TEST_F(SettingsDialog, RulesKeepTiedAndMeaninglessFieldsOff)
{
    TfrmSettings dialog(project, nullptr, programFolder());
    auto *title = child<QLineEdit>(dialog, "edtTitle");
    auto *wordTitle = child<QLineEdit>(dialog, "edtWordFileTitle");
    ASSERT_TRUE(child<QCheckBox>(dialog, "cbWordFileTitleSame")->isChecked());
    title->setText(QStringLiteral("Typed title"));
    EXPECT_FALSE(wordTitle->isEnabled());
    EXPECT_EQ(wordTitle->text(), QStringLiteral("Typed title"));
    child<QCheckBox>(dialog, "cbWordFileTitleSame")->setChecked(false);
    EXPECT_TRUE(wordTitle->isEnabled());

    child<QLineEdit>(dialog, "edtHtmlHelpTemplate")->setText(QStringLiteral("template/msn.htm"));
    EXPECT_EQ(child<QLineEdit>(dialog, "edtWebHelpTemplate")->text(), QStringLiteral("template/msn.htm"));
    EXPECT_FALSE(child<QWidget>(dialog, "btnWebHelpTemplate")->isEnabled());

    EXPECT_FALSE(child<QLineEdit>(dialog, "edtCustomTemplate")->isEnabled());
    child<QRadioButton>(dialog, "rbCustomTemplate")->setChecked(true);
    EXPECT_TRUE(child<QLineEdit>(dialog, "edtCustomTemplate")->isEnabled());

    auto *paper = child<QComboBox>(dialog, "cbPaperSize");
    auto *height = child<QSpinBox>(dialog, "seHeight");
    auto *width = child<QSpinBox>(dialog, "seWidth");
    paper->setCurrentIndex(CustomPaper);
    EXPECT_TRUE(height->isEnabled());
    EXPECT_EQ(height->value(), 280);
    EXPECT_EQ(width->value(), 220);
    paper->setCurrentIndex(4); // A4
    EXPECT_FALSE(height->isEnabled());
    EXPECT_EQ(height->value(), 0);

    child<QCheckBox>(dialog, "cbAddHint")->setChecked(false);
    EXPECT_FALSE(child<QLineEdit>(dialog, "edtHintFormat")->isEnabled());
    child<QCheckBox>(dialog, "cbToc")->setChecked(false);
    EXPECT_FALSE(child<QSpinBox>(dialog, "seShowLevel")->isEnabled());
    child<QRadioButton>(dialog, "rbDiscard")->setChecked(true);
    EXPECT_FALSE(child<QLineEdit>(dialog, "edtAddenda")->isEnabled());

    // Choosing Japanese selects its page charset.
    child<QComboBox>(dialog, "cbLanguage")->setCurrentIndex(Languages().GetIndexById(QStringLiteral("0x0411")));
    EXPECT_EQ(child<QComboBox>(dialog, "cbPageCharset")->currentText(),
              QStringLiteral("Japanese (Shift-JIS); shift_jis"));

    // The background strip shows the chosen picture.
    child<QComboBox>(dialog, "cbWebBackground")->setCurrentIndex(3);
    EXPECT_FALSE(child<QLabel>(dialog, "imgBackground")->pixmap().isNull());
    child<QComboBox>(dialog, "cbWebBackground")->setCurrentIndex(0);
    EXPECT_TRUE(child<QLabel>(dialog, "imgBackground")->pixmap().isNull());
}

TEST_F(SettingsDialog, BrowsersStartWhereTheFieldPointsAndTakeTheChoice)
{
    TfrmSettings dialog(project, nullptr, programFolder());
    QStringList starts;
    const QString chosen = dir.filePath(QStringLiteral("chosen"));
    dialog.ChooseFolder = [&](const QString &title, const QString &start) {
        EXPECT_EQ(title, QStringLiteral("Select a folder:"));
        starts << start;
        return chosen;
    };
    child<QLineEdit>(dialog, "edtWebHelpOutputFolder")->setText(QStringLiteral("<Project_Folder>_new/Web"));
    click(dialog, "btnWebHelpOutputFolder");
    const QString expectedStart = dir.filePath(QStringLiteral("sample_new/Web"));
    EXPECT_EQ(starts.value(0), expectedStart);
    // The output folder was made so the browser can open it, even though
    // the dialog is cancelled afterwards.
    EXPECT_TRUE(QFileInfo(expectedStart).isDir());
    EXPECT_EQ(child<QLineEdit>(dialog, "edtWebHelpOutputFolder")->text(), chosen);

    QString proposed;
    dialog.ChooseSaveFile = [&](const QString &file, const QString &filter, const QString &suffix, bool confirm) {
        proposed = file;
        EXPECT_TRUE(filter.contains(QStringLiteral("*.chm")));
        EXPECT_EQ(suffix, QStringLiteral("chm"));
        EXPECT_FALSE(confirm);
        return dir.filePath(QStringLiteral("built.chm"));
    };
    click(dialog, "btnCompiledFile");
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("sample_output/HTML Help/sample.chm")));
    EXPECT_EQ(child<QLineEdit>(dialog, "edtCompiledFile")->text(), dir.filePath(QStringLiteral("built.chm")));

    // Topic and template buttons go through the select-topic dialog.
    dialog.RunDialog = [](QDialog &selector) {
        selector.findChild<QLineEdit *>(QStringLiteral("edtUrl"))->setText(QStringLiteral("template/msn.htm"));
        return int(QDialog::Accepted);
    };
    click(dialog, "btnHtmlHelpTemplate");
    EXPECT_EQ(child<QLineEdit>(dialog, "edtHtmlHelpTemplate")->text(), QStringLiteral("template/msn.htm"));
    dialog.reject();
    EXPECT_FALSE(project.ProjectChanged);
}

TEST_F(SettingsDialog, HeadingStylesAreEditedAndKeptWithTheProject)
{
    TfrmSettings dialog(project, nullptr, programFolder());
    dialog.RunDialog = [](QDialog &shown) {
        auto &headings = dynamic_cast<TfrmHeadings &>(shown);
        EXPECT_EQ(headings.windowTitle(), u8s("标题样式"));
        EXPECT_EQ(headings.Preview(3)->text(), QStringLiteral("Level3: Calibri"));
        headings.RunFontDialog = [](TfrmFontDialog &font) {
            EXPECT_EQ(font.windowTitle(), QStringLiteral("Leve 3"));
            font.findChild<QSpinBox *>(QStringLiteral("seSize"))->setValue(40);
            font.findChild<QCheckBox *>(QStringLiteral("cbBold"))->setChecked(true);
            font.findChild<TframSelectColor *>(QStringLiteral("cbColor"))->SetColorText(QStringLiteral("#FF0000"));
            font.accept();
            return int(QDialog::Accepted);
        };
        headings.ButtonClick(3);
        // Cancel in a font dialog puts its controls back.
        headings.RunFontDialog = [](TfrmFontDialog &font) {
            font.findChild<QSpinBox *>(QStringLiteral("seSize"))->setValue(99);
            return int(QDialog::Rejected);
        };
        headings.ButtonClick(4);
        EXPECT_EQ(headings.HeadingFonts()[3].Size, 12);
        return int(QDialog::Accepted);
    };
    click(dialog, "btnHeadings");
    EXPECT_EQ(project.DocSetting.HeadingFont(3).Size, 14); // not before "确定"
    click(dialog, "btnOK");
    const TDocFont &font = project.DocSetting.HeadingFont(3);
    EXPECT_EQ(font.Size, 40);
    EXPECT_TRUE(font.Bold);
    EXPECT_EQ(font.Color, 0x0000FF);

    const QString saved = dir.filePath(QStringLiteral("sample/saved.ovp"));
    ASSERT_TRUE(project.SaveToIni(saved).ok());
    EXPECT_EQ(iniValue(ReadTextFile(saved).text, "DocSetting", "HeadingFont3"), u8s("Calibri,40,255,[B]"));
    EXPECT_EQ(iniValue(ReadTextFile(saved).text, "DocSetting", "HeadingFont4"), QString());
    TOvp reopened;
    ASSERT_TRUE(reopened.ReadFromIni(saved).ok());
    EXPECT_EQ(reopened.DocSetting.HeadingFont(3), font);
    EXPECT_EQ(reopened.DocSetting.HeadingFont(4).Size, 12);
}

TEST_F(SettingsDialog, TheCommandOpensOnAPageAndRefreshesTheTreePictures)
{
    int shownPage = -1;
    EXPECT_FALSE(RunProjectSettings(nullptr, project, WebHelpPage, [&](TfrmSettings &dialog) {
        shownPage = dialog.Page();
        return int(QDialog::Rejected);
    }));
    EXPECT_EQ(shownPage, int(WebHelpPage));
    EXPECT_FALSE(project.ProjectChanged);
    EXPECT_TRUE(RunProjectSettings(nullptr, project, GeneralPage, [](TfrmSettings &dialog) {
        child<QComboBox>(dialog, "cbHasChild")->setCurrentIndex(4);
        dialog.accept();
        return dialog.result();
    }));
    EXPECT_EQ(project.HasChild, 4);
    EXPECT_TRUE(project.ProjectChanged);
    // The headings of the contents show the new default picture at once.
    const TopicNode *heading = nullptr;
    for (int row = 0; row < project.tnTableOfContents->childCount() && !heading; ++row) {
        if (project.tnTableOfContents->child(row)->hasChildren())
            heading = project.tnTableOfContents->child(row);
    }
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->picture, TopicPicture(*heading, 0, 4, project.NoChild));
    EXPECT_NE(TopicPicture(*heading, 0, 4, project.NoChild), TopicPicture(*heading, 0, 0, project.NoChild));
}

} // namespace
