#include "distill/casepaths.h"
#include "distill/distillfiles.h"
#include "distill/chmdecompile.h"

#include "qstringtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(CasePaths, FilesAreFoundWithoutRegardToLetterCase)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    touch(root + QStringLiteral("images/logo.gif"));
    touch(root + QStringLiteral("keepasscontents.hhc"));
    touch(root + QStringLiteral("Same.htm"));
    touch(root + QStringLiteral("same.htm"));

    EXPECT_EQ(FindPathIgnoringCase(root, u8s("Images\\Logo.GIF")), root + QStringLiteral("images/logo.gif"));
    EXPECT_EQ(FindPathIgnoringCase(root, u8s("KeePassContents.hhc")), root + QStringLiteral("keepasscontents.hhc"));
    // the exact name wins where it exists
    EXPECT_EQ(FindPathIgnoringCase(root, u8s("same.htm")), root + QStringLiteral("same.htm"));
    EXPECT_EQ(FindPathIgnoringCase(root, u8s("Same.htm")), root + QStringLiteral("Same.htm"));
    EXPECT_TRUE(FindPathIgnoringCase(root, u8s("images/none.gif")).isEmpty());
    EXPECT_TRUE(FindPathIgnoringCase(root, QString()).isEmpty());

    EXPECT_EQ(FindFileIgnoringCase(root + QStringLiteral("IMAGES/LOGO.gif")), root + QStringLiteral("images/logo.gif"));
    EXPECT_EQ(FindFileIgnoringCase(root + QStringLiteral("images/logo.gif")), root + QStringLiteral("images/logo.gif"));
    EXPECT_TRUE(FindFileIgnoringCase(root + QStringLiteral("nothing/logo.gif")).isEmpty());
}

TEST(CasePaths, FindFileByExtSearchesSubfoldersAndIgnoresCase)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("a/b/Index.HHK")));
    touch(dir.filePath(QStringLiteral("a/page.htm")));
    EXPECT_EQ(FindFileByExt(dir.path(), QStringLiteral(".hhk")), dir.filePath(QStringLiteral("a/b/Index.HHK")));
    EXPECT_TRUE(FindFileByExt(dir.path(), QStringLiteral(".hhc")).isEmpty());
}

// Whether a name lies inside the import folder, links resolved: what a
// distillation may write. Names of files still to be written count by their
// folder; a link counts by where it leads.
TEST(CasePaths, ImportFolderContainsOnlyWhatLiesInside)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("help/"));
    const QString outside = dir.filePath(QStringLiteral("outside/"));
    touch(root + QStringLiteral("page.htm"));
    touch(root + QStringLiteral("sub/inner.htm"));
    touch(outside + QStringLiteral("secret.htm"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("secret.htm"), root + QStringLiteral("linked.htm")));
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("away")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("page.htm"), root + QStringLiteral("sub/back.htm")));

    const struct
    {
        const char *name; // relative to root
        bool inside;
    } cases[] = {
        {"page.htm", true},
        {"sub/inner.htm", true},
        {"sub/new.htm", true},          // to be written, in a folder inside
        {"sub/../page.htm", true},
        {"sub/back.htm", true},         // a link to a page inside
        {"missing/new.htm", false},     // no such folder
        {"../outside/secret.htm", false},
        {"linked.htm", false},          // a link to a file outside
        {"away/secret.htm", false},     // through a linked folder
        {"away/new.htm", false},
        {"", false},                    // the folder itself
    };
    // Asked twice: remembered folders must answer as the first time.
    ImportFolder folder(root);
    for (int round = 0; round < 2; ++round) {
        for (const auto &c : cases)
            EXPECT_EQ(folder.Contains(root + QLatin1String(c.name)), c.inside) << c.name << " round " << round;
    }
}
