// The CHM window designer over the offscreen platform: the window's place,
// size and pane width, the viewer parts and the mock-up following them, the
// default tab, the pane fonts, and the choices reaching the window line of
// the HTML Help project a build keeps and the compiled file's window data.

#include "output/buildcommand.h"
#include "project/chmproject.h"
#include "output/chmreader.h"
#include "project/dialogs/designerdialog.h"
#include "project/dialogs/panefontdialog.h"
#include "project/dialogs/settingsdialog.h"
#include "project/ovp.h"
#include "text/textfiles.h"

#include "projectdialogsupport.h"
#include "qstringtest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QtEndian>

using namespace Orivel;

namespace {

QAction *action(const QWidget &designer, const char *name)
{
    return designer.findChild<QAction *>(QLatin1String(name));
}

bool paneShown(const TfrmDesigner &designer, const char *page)
{
    auto *panes = child<QTabWidget>(designer, "pcPanes");
    return panes->isTabVisible(panes->indexOf(child<QWidget>(designer, page)));
}

bool settingsPageShown(const TfrmDesigner &designer, const char *page)
{
    auto *pages = child<QTabWidget>(designer, "pcSettings");
    return pages->isTabVisible(pages->indexOf(child<QWidget>(designer, page)));
}

QStringList defaultTabs(const TfrmDesigner &designer)
{
    QStringList entries;
    auto *list = child<QComboBox>(designer, "cbDefaultTab");
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// Drags the splitter handle by dx pixels.
void dragSplitter(const TfrmDesigner &designer, int dx)
{
    QSplitterHandle *handle = child<QSplitter>(designer, "splPanes")->handle(1);
    const QPoint middle = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(dx, 0)), handle->mapToGlobal(QPointF(middle + QPoint(dx, 0))),
                     Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(dx, 0));
}

TEST(Designer, PlaceSizeAndPaneWidthBecomeTheViewerWindow)
{
    TCHMProject chm;
    TfrmDesigner designer;
    designer.ClassToControl(chm, true);
    EXPECT_EQ(designer.windowTitle(), u8s("可视化 CHM 设计器"));
    EXPECT_EQ(designer.NormalLeft, 100);
    EXPECT_EQ(designer.NormalWidth, 600);
    designer.show();
    designer.move(100, 50);
    designer.resize(900, 650);
    designer.TrackPosition();
    EXPECT_EQ(designer.windowTitle(), QStringLiteral("Visual CHM designer - [Left:100,Top:50,Width:900,Height:650]"));
    const int before = designer.PaneWidth();
    dragSplitter(designer, 60);
    EXPECT_NE(designer.PaneWidth(), before);
    const int dragged = designer.PaneWidth();

    designer.showMaximized();
    EXPECT_TRUE(child<QCheckBox>(designer, "cbMaximize")->isChecked());
    designer.TrackPosition();
    click(designer, "btnOK");
    ASSERT_EQ(designer.result(), QDialog::Accepted);
    designer.ControlToClass(chm);
    EXPECT_EQ(chm.Left, 100);
    EXPECT_EQ(chm.Top, 50);
    EXPECT_EQ(chm.Width, 900);
    EXPECT_EQ(chm.Height, 650);
    EXPECT_EQ(chm.PaneWidth, dragged);
    EXPECT_TRUE(chm.Maximize);
}

TEST(Designer, PanesAndButtonsFollowTheBoxes)
{
    TCHMProject chm;
    TfrmDesigner designer;
    designer.ClassToControl(chm, true);
    designer.show();
    EXPECT_TRUE(child<QWidget>(designer, "pcPanes")->isVisible());
    EXPECT_EQ(action(designer, "actHide")->text(), QStringLiteral("Hide"));
    EXPECT_FALSE(child<QWidget>(designer, "mnuMain")->isVisible());

    click(designer, "cbContent");
    EXPECT_FALSE(child<QCheckBox>(designer, "cbLocate")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(designer, "cbLocate")->isEnabled());
    EXPECT_FALSE(action(designer, "actLocate")->isVisible());
    EXPECT_FALSE(settingsPageShown(designer, "tsContentsTable"));
    EXPECT_FALSE(paneShown(designer, "tsContent"));

    for (const char *pane : {"cbIndex", "cbSearch", "cbFavorite"})
        click(designer, pane);
    EXPECT_FALSE(child<QWidget>(designer, "pcPanes")->isVisible());
    EXPECT_FALSE(child<QCheckBox>(designer, "cbHide")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(designer, "cbHide")->isEnabled());
    EXPECT_EQ(action(designer, "actHide")->text(), QStringLiteral("Show"));
    EXPECT_TRUE(defaultTabs(designer).isEmpty());

    click(designer, "cbSearch");
    EXPECT_EQ(defaultTabs(designer), QStringList{QStringLiteral("Search")});
    EXPECT_TRUE(child<QCheckBox>(designer, "cbHide")->isEnabled());

    click(designer, "cbShowMSDNMenu");
    EXPECT_TRUE(child<QWidget>(designer, "mnuMain")->isVisible());
    click(designer, "cbBack");
    EXPECT_FALSE(action(designer, "actBack")->isVisible());
    click(designer, "cbShowPanesToolbar");
    EXPECT_FALSE(child<QWidget>(designer, "tbViewer")->isVisible());
    EXPECT_FALSE(child<QCheckBox>(designer, "cbShowToolbar")->isEnabled());
    EXPECT_FALSE(settingsPageShown(designer, "tsNavigation"));

    // The contents options reach the sample tree's pictures.
    auto *options = child<QListWidget>(designer, "clbContentsTable");
    ASSERT_EQ(options->count(), 14);
    EXPECT_EQ(options->item(0)->text(), u8s("使用文件夹替代书"));

    designer.ControlToClass(chm);
    EXPECT_FALSE(chm.Content || chm.Index || chm.Favorite || chm.Locate || chm.Hide || chm.Back);
    EXPECT_TRUE(chm.Search);
    EXPECT_TRUE(chm.ShowMSDNMenu);
    EXPECT_FALSE(chm.ShowPanesToolbar);
}

TEST(Designer, DefaultTabOpensInFrontAndIsStoredAgain)
{
    TCHMProject chm;
    chm.DefaultTab = 2;
    chm.Index = false;
    TfrmDesigner designer;
    designer.ClassToControl(chm, true);
    auto *panes = child<QTabWidget>(designer, "pcPanes");
    EXPECT_EQ(panes->currentWidget()->objectName(), QStringLiteral("tsSearch"));
    EXPECT_EQ(child<QComboBox>(designer, "cbDefaultTab")->currentText(), QStringLiteral("Search"));
    TCHMProject stored;
    designer.ControlToClass(stored);
    EXPECT_EQ(stored.DefaultTab, 2);

    child<QComboBox>(designer, "cbDefaultTab")->setCurrentText(QStringLiteral("Favorites"));
    EXPECT_EQ(panes->currentWidget()->objectName(), QStringLiteral("tsFavorite"));
    panes->setCurrentIndex(0);
    EXPECT_EQ(child<QComboBox>(designer, "cbDefaultTab")->currentText(), QStringLiteral("Contents"));
    designer.ControlToClass(stored);
    EXPECT_EQ(stored.DefaultTab, 0);

    TfrmDesigner greyed;
    greyed.ClassToControl(chm, false);
    EXPECT_FALSE(child<QCheckBox>(greyed, "cbContent")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(greyed, "cbIndex")->isEnabled());
}

TEST(Designer, PaneFontDialogReadsAndWritesTheFontText)
{
    TfrmFont font;
    font.FontString = QStringLiteral("Arial,10,134");
    font.GetFontAndSize();
    EXPECT_EQ(child<QComboBox>(font, "cbFace")->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(child<QSpinBox>(font, "seSize")->value(), 10);
    EXPECT_EQ(child<QComboBox>(font, "cbCharset")->currentText(),
              QStringLiteral("134 GB2312 - (PRC) Chinese (Simplified)"));
    child<QSpinBox>(font, "seSize")->setValue(12);
    click(font, "btnOK");
    EXPECT_EQ(font.FontString, QStringLiteral("Arial,12,134"));
    EXPECT_EQ(font.fontName, QStringLiteral("Arial"));

    TfrmFont plain;
    plain.FontString = QStringLiteral(",8,0");
    plain.GetFontAndSize();
    EXPECT_EQ(child<QComboBox>(plain, "cbFace")->currentText(), QString());
    EXPECT_EQ(child<QComboBox>(plain, "cbCharset")->currentText(), QStringLiteral("0   ANSI"));

    // The designer takes the font back only on "确定".
    TCHMProject chm;
    TfrmDesigner designer;
    designer.ClassToControl(chm, true);
    designer.RunFontDialog = [](TfrmFont &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Font of Index"));
        dialog.FontString = QStringLiteral("Tahoma,9,0");
        return int(QDialog::Rejected);
    };
    click(designer, "btnIndexFont");
    EXPECT_EQ(designer.IndexFontA, QStringLiteral(",8,0"));
    designer.RunFontDialog = [](TfrmFont &dialog) {
        child<QComboBox>(dialog, "cbFace")->setEditText(QStringLiteral("Tahoma"));
        dialog.accept();
        return int(QDialog::Accepted);
    };
    click(designer, "btnIndexFont");
    EXPECT_EQ(designer.IndexFontA, QStringLiteral("Tahoma,8,0"));
}

class DesignerInSettings : public SampleProjectTest
{
};

TEST_F(DesignerInSettings, NoLeavesTheWorkingCopyAlone)
{
    TfrmSettings dialog(project, nullptr, programFolder());
    dialog.RunDialog = [](QDialog &shown) {
        auto &designer = dynamic_cast<TfrmDesigner &>(shown);
        designer.move(10, 10);
        click(designer, "cbFavorite");
        click(designer, "btnCancel");
        return designer.result();
    };
    click(dialog, "btnDesigner");
    EXPECT_EQ(dialog.Form().CHMProject.Left, 50);
    EXPECT_TRUE(dialog.Form().CHMProject.Favorite);
}

TEST_F(DesignerInSettings, TheDesignReachesTheKeptProjectAndTheCompiledFile)
{
    TfrmSettings dialog(project, nullptr, programFolder());
    dialog.RunDialog = [](QDialog &shown) {
        auto &designer = dynamic_cast<TfrmDesigner &>(shown);
        designer.show();
        designer.move(120, 40);
        designer.resize(800, 600);
        designer.SetPaneWidth(310);
        click(designer, "cbFavorite");
        click(designer, "cbPrint");
        child<QComboBox>(designer, "cbDefaultTab")->setCurrentText(QStringLiteral("Index"));
        click(designer, "btnOK");
        return designer.result();
    };
    click(dialog, "btnDesigner");
    click(dialog, "btnOK");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const QString hhpFolder = dir.filePath(QStringLiteral("hhp"));
    project.DeleteProject = true;
    project.HHPFolder = hhpFolder;
    project.ViewCompiledFile = false;
    QStringList lines;
    const BuildReport report =
        BuildOutputs(project, KindChm, programFolder(), [&](const QString &line) { lines << line; }, true);
    ASSERT_TRUE(report.allBuilt()) << lines.join(u'\n').toStdString();

    TCHMProject expected;
    expected.Assign(project.CHMSetting);
    expected.SetFace();
    expected.SetToolbar();
    expected.SetWindow();
    expected.SetWindowEx();
    EXPECT_EQ(expected.Left, 120);
    EXPECT_EQ(expected.PaneWidth, 310);
    EXPECT_FALSE(expected.Favorite || expected.Print);
    const auto hex = [](int value) { return QStringLiteral("0x") + QString::number(value, 16).toUpper(); };
    const QString windowPart = hex(expected.Face) + u',' + QString::number(310) + u',' + hex(expected.Toolbar)
                               + QStringLiteral(",[120,40,920,640],") + hex(expected.Window) + u','
                               + hex(expected.WindowEx) + QStringLiteral(",,0,1,,0,");
    const QString hhp = QString::fromLocal8Bit(
        [&] { QFile f(hhpFolder + QStringLiteral("/sample.hhp")); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }());
    QString mainLine;
    for (const QString &line : hhp.split(QStringLiteral("\r\n")))
        if (line.startsWith(QStringLiteral("main=")))
            mainLine = line;
    EXPECT_TRUE(mainLine.endsWith(windowPart)) << mainLine.toStdString();

    // The compiled file's window record: position, navigation width, toolbar
    // buttons and default pane.
    const ChmReader chm(project.RootDir + QStringLiteral("../sample_output/HTML Help/sample.chm"));
    const QByteArray windows = chm.object(QStringLiteral("/#WINDOWS"));
    ASSERT_GE(windows.size(), 8 + 0x7C) << chm.names.join(u' ').toStdString();
    const auto field = [&](int offset) { return qFromLittleEndian<qint32>(windows.constData() + 8 + offset); };
    EXPECT_EQ(field(0x20), 120);
    EXPECT_EQ(field(0x24), 40);
    EXPECT_EQ(field(0x28), 920);
    EXPECT_EQ(field(0x2C), 640);
    EXPECT_EQ(field(0x4C), 310);
    EXPECT_EQ(field(0x70), expected.Toolbar);
    EXPECT_EQ(field(0x78), 1);
}

} // namespace
