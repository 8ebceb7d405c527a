// The manual's context help without a window: which topic a window's part
// asks for, the map of the built manual, where a topic's page is found, and
// that the manual project holds every number the program asks for.

#include "project/ovp.h"
#include "project/topictreemodel.h"
#include "help/helpcontexts.h"
#include "help/manualtopic.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace Orivel;

namespace {

TEST(ManualHelp, TheInnermostPartWithASubjectDecides)
{
    const struct
    {
        std::vector<const char *> names;
        int context;
    } cases[] = {
        // A settings page before its dialog, the dialog before nothing.
        {{"QLineEdit", "edtWebHelpOutputFolder", "QWidget", "tsWebHelp", "QStackedWidget", "Orivel::TfrmSettings"},
         HelpContext::WebHelpOutput},
        {{"QPushButton", "btnOK", "Orivel::TfrmSettings"}, HelpContext::ProjectSettings},
        // The main window's parts before the window.
        {{"Orivel::TopicTreeView", "tvTopics", "QSplitter", "Orivel::TfrmMain"}, HelpContext::TopicTree},
        {{"QWidget", "Orivel::TDHTMLEdit", "DHTMLEdit", "Orivel::PagePane", "Orivel::TfrmMain"}, HelpContext::Editing},
        {{"QLineEdit", "edtContextNumber", "Orivel::PagePane", "Orivel::TfrmMain"}, HelpContext::TopicBar},
        {{"QToolBar", "tbProject", "Orivel::TfrmMain"}, HelpContext::MainWindow},
        {{"QSpinBox", "Orivel::TInsertTable"}, HelpContext::Tables},
        {{"Orivel::TfrmCompiler"}, HelpContext::Building},
        // Nothing known: the manual's first page.
        {{"QWidget", "QDialog"}, HelpContext::Welcome},
        {{}, HelpContext::Welcome},
    };
    for (const auto &c : cases) {
        QStringList names;
        for (const char *name : c.names)
            names << QString::fromLatin1(name);
        EXPECT_EQ(HelpContextFor(names), c.context) << names.join(u' ').toStdString();
    }
}

TEST(ManualHelp, TheMapTakesNumberedPagesAndSkipsTheRest)
{
    const QHash<int, QString> map = ParseManualContexts(
        QStringLiteral("10=welcome.htm\r\n300 = building.htm\nno number=x.htm\n20=\n=y.htm\n\n500=sub/chm.htm"));
    const QHash<int, QString> expected{{10, QStringLiteral("welcome.htm")},
                                       {300, QStringLiteral("building.htm")},
                                       {500, QStringLiteral("sub/chm.htm")}};
    EXPECT_EQ(map, expected);
}

class ManualFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("WebHelp/topics/sub"))));
        for (const char *file : {"WebHelp/index.htm", "WebHelp/topics/tables.htm", "WebHelp/topics/sub/chm.htm", "secret.htm"})
            write(QString::fromLatin1(file), "<html></html>");
        write(QStringLiteral("contexts.txt"), "210=tables.htm\n500=sub\\chm.htm\n600=gone.htm\n700=../../secret.htm\n");
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString index() const { return m_dir.filePath(QStringLiteral("WebHelp/index.htm")); }

    QTemporaryDir m_dir;
};

TEST_F(ManualFolderTest, ANumberOpensItsTopicElseTheStartPage)
{
    const QString folder = m_dir.path();
    EXPECT_EQ(FindManualTopic(folder, 210).File, m_dir.filePath(QStringLiteral("WebHelp/topics/tables.htm")));
    EXPECT_EQ(FindManualTopic(folder, 500).File, m_dir.filePath(QStringLiteral("WebHelp/topics/sub/chm.htm")));
    // Unknown numbers, pages that are gone and names that lead out of the
    // site open the start page.
    for (int context : {1, 600, 700})
        EXPECT_EQ(FindManualTopic(folder, context).File, index()) << context;
    EXPECT_EQ(ManualStartPage(folder).File, index());

    ASSERT_TRUE(QFile::remove(m_dir.filePath(QStringLiteral("contexts.txt"))));
    EXPECT_EQ(FindManualTopic(folder, 210).File, index());
}

TEST_F(ManualFolderTest, AMissingManualNamesWhereItWasLookedFor)
{
    ASSERT_TRUE(QFile::remove(index()));
    for (const ManualTopic &topic : {FindManualTopic(m_dir.path(), 210), ManualStartPage(m_dir.path())}) {
        EXPECT_FALSE(topic.ok());
        EXPECT_TRUE(topic.Error.contains(QDir::toNativeSeparators(index()))) << topic.Error.toStdString();
    }
}

// The manual project (docs/manual) gives every number the program asks for a
// page, each number once.
TEST(ManualHelp, TheManualHasATopicForEveryNumberInUse)
{
    TOvp manual;
    ASSERT_TRUE(manual.ReadFromIni(QStringLiteral(ORIVEL_MANUAL_FOLDER "/orivel.ovp")).ok());
    QHash<int, QString> pages;
    TopicTreeModel::forEachDescendant(manual.tnTableOfContents, [&pages](TopicNode *node, int) {
        bool number = false;
        const int context = node->data.ContextNumber.toInt(&number);
        if (number && node->data.Status == TLeftTreeData::LinkedPage) {
            EXPECT_FALSE(pages.contains(context)) << context;
            pages.insert(context, node->data.Url);
        }
    });
    for (int context : HelpContextsInUse()) {
        ASSERT_TRUE(pages.contains(context)) << "no topic has the context number " << context;
        EXPECT_TRUE(QFile::exists(QStringLiteral(ORIVEL_MANUAL_FOLDER "/") + pages.value(context))) << context;
    }
}

} // namespace
