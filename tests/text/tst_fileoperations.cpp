#include "text/fileoperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Orivel;

namespace {

void writeFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A small project folder: two pages, a picture folder and a file without extension.
class FileOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + QStringLiteral("/proj");
        writeFile(root + QStringLiteral("/index.htm"), "index");
        writeFile(root + QStringLiteral("/help.ovp"), "project");
        writeFile(root + QStringLiteral("/pics/a.GIF"), "gif");
        writeFile(root + QStringLiteral("/pics/deep/README"), "readme");
    }
    QString path(const char *relative) const { return tmp.path() + QLatin1Char('/') + QLatin1String(relative); }

    QTemporaryDir tmp;
    QString root;
};

} // namespace

TEST_F(FileOperations, MakeUniqueNames)
{
    const QString folder = tmp.path() + QLatin1Char('/');
    EXPECT_EQ(MakeUniqueFileName(folder, QStringLiteral("topic"), QStringLiteral(".htm")),
              folder + QStringLiteral("topic.htm"));
    writeFile(folder + QStringLiteral("topic.htm"));
    writeFile(folder + QStringLiteral("topic1.htm"));
    EXPECT_EQ(MakeUniqueFileName(folder, QStringLiteral("topic"), QStringLiteral(".htm")),
              folder + QStringLiteral("topic2.htm"));

    EXPECT_EQ(MakeUniqueFolderName(folder, QStringLiteral("proj"), QString()),
              folder + QStringLiteral("proj1"));
    // A file blocks a folder name just as a folder does.
    writeFile(folder + QStringLiteral("proj1"));
    EXPECT_EQ(MakeUniqueFolderName(folder, QStringLiteral("proj"), QString()),
              folder + QStringLiteral("proj2"));
}

TEST_F(FileOperations, IsFileLocked)
{
    EXPECT_FALSE(IsFileLocked(path("missing.htm")));
    EXPECT_FALSE(IsFileLocked(root + QStringLiteral("/index.htm")));
    EXPECT_FALSE(IsFileLocked(root));
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const QString locked = root + QStringLiteral("/index.htm");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    EXPECT_TRUE(IsFileLocked(locked));
}

TEST_F(FileOperations, DeleteFolderTree)
{
    EXPECT_TRUE(DeleteFolderTree(root + QLatin1Char('/')));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_FALSE(DeleteFolderTree(root)); // gone already
    EXPECT_FALSE(DeleteFolderTree(QString()));
    EXPECT_FALSE(DeleteFolderTree(QStringLiteral("/")));
    EXPECT_FALSE(DeleteFolderTree(QStringLiteral("//")));
}

TEST_F(FileOperations, DeleteFolderTreeRemovesLinkButNotItsTarget)
{
    const QString link = path("link");
    ASSERT_TRUE(QFile::link(root, link));
    EXPECT_TRUE(DeleteFolderTree(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/index.htm")));
}

TEST_F(FileOperations, CopyFolderIntoNewAndExistingDestination)
{
    const QString fresh = path("copy");
    ASSERT_TRUE(CopyFolderTree(root, fresh));
    EXPECT_EQ(readFile(fresh + QStringLiteral("/pics/deep/README")), "readme");

    const QString existing = path("existing");
    QDir().mkpath(existing);
    ASSERT_TRUE(CopyFolderTree(root, existing));
    EXPECT_EQ(readFile(existing + QStringLiteral("/proj/index.htm")), "index");
}

TEST_F(FileOperations, CopyWildcardOverwritesAndCopiesSubfolders)
{
    const QString out = path("out");
    writeFile(out + QStringLiteral("/index.htm"), "old");
    for (const QString &source : {root + QStringLiteral("/*.*"), root + QStringLiteral("\\*.*")}) {
        ASSERT_TRUE(CopyFolderTree(source, out)) << source.toStdString();
        EXPECT_EQ(readFile(out + QStringLiteral("/index.htm")), "index");
        EXPECT_EQ(readFile(out + QStringLiteral("/pics/deep/README")), "readme"); // no dot, still matched
    }
    const QString gifs = path("gifs");
    ASSERT_TRUE(CopyFolderTree(root + QStringLiteral("/pics/*.gif"), gifs));
    EXPECT_TRUE(QFileInfo::exists(gifs + QStringLiteral("/a.GIF")));
    EXPECT_FALSE(QFileInfo::exists(gifs + QStringLiteral("/deep")));
}

TEST_F(FileOperations, CopyIntoSubfolderOfSourceDoesNotFeedOnItself)
{
    // The export copies the root folder's "*.*" into a working folder that
    // may lie inside it.
    const QString work = root + QStringLiteral("/work/copy");
    ASSERT_TRUE(CopyFolderTree(root + QStringLiteral("/*.*"), work));
    EXPECT_EQ(readFile(work + QStringLiteral("/index.htm")), "index");
    EXPECT_EQ(readFile(work + QStringLiteral("/pics/a.GIF")), "gif");
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/work/copy")));

    const QString inside = root + QStringLiteral("/pics/mirror");
    ASSERT_TRUE(CopyFolderTree(root, inside));
    EXPECT_EQ(readFile(inside + QStringLiteral("/pics/a.GIF")), "gif");
    EXPECT_FALSE(QFileInfo::exists(inside + QStringLiteral("/pics/mirror")));
}

TEST_F(FileOperations, CopyKeepsLinkedFoldersAsLinks)
{
    // A link back to the source would make a followed walk endless.
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/pics/loop")));
    const QString out = path("out");
    ASSERT_TRUE(CopyFolderTree(root, out));
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/pics/loop")).isSymLink());
    EXPECT_EQ(QFileInfo(out + QStringLiteral("/pics/loop")).symLinkTarget(),
              QFileInfo(root).absoluteFilePath());
}

TEST_F(FileOperations, CopySingleFileAndFailures)
{
    const QString out = path("out");
    QDir().mkpath(out);
    ASSERT_TRUE(CopyFolderTree(root + QStringLiteral("/help.ovp"), out));
    EXPECT_EQ(readFile(out + QStringLiteral("/help.ovp")), "project");
    ASSERT_TRUE(CopyFolderTree(root + QStringLiteral("/index.htm"), out + QStringLiteral("/new/x.htm")));
    EXPECT_EQ(readFile(out + QStringLiteral("/new/x.htm")), "index");

    EXPECT_FALSE(CopyFolderTree(path("missing"), out));
    EXPECT_FALSE(CopyFolderTree(path("missing/*.*"), out));
    // Copying a file onto itself must not destroy it.
    EXPECT_FALSE(CopyFolderTree(root + QStringLiteral("/index.htm"), root));
    EXPECT_EQ(readFile(root + QStringLiteral("/index.htm")), "index");
}

TEST_F(FileOperations, ContainsHtmlFiles)
{
    const QString pics = root + QStringLiteral("/pics");
    EXPECT_TRUE(ContainsHtmlFiles(root));
    EXPECT_FALSE(ContainsHtmlFiles(pics));
    writeFile(pics + QStringLiteral("/deep/page.HTML"));
    EXPECT_TRUE(ContainsHtmlFiles(pics));
    EXPECT_FALSE(ContainsHtmlFiles(path("missing")));
}

TEST_F(FileOperations, CollectFileExtensions)
{
    FileExtensions().Clear();
    FileExtensions().Add(QStringLiteral(".css"));
    CollectFileExtensions(root);
    EXPECT_EQ(FileExtensions().Items(),
              QStringList({QString(), QStringLiteral(".css"), QStringLiteral(".gif"),
                           QStringLiteral(".htm"), QStringLiteral(".ovp")}));
    FileExtensions().Clear();
}

TEST(FileExtensionList, SortedUniqueIgnoringCase)
{
    TFileExtensions list;
    for (const char *extension : {".png", ".GIF", ".css", ".gif", ".PNG"})
        list.Add(QLatin1String(extension));
    EXPECT_EQ(list.Items(), QStringList({QStringLiteral(".css"), QStringLiteral(".GIF"),
                                          QStringLiteral(".png")}));
    EXPECT_TRUE(list.Contains(QStringLiteral(".Gif")));
    EXPECT_FALSE(list.Contains(QStringLiteral(".jpg")));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}
