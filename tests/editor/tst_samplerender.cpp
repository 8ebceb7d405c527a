// Renders sample pages in the editing surface to PNG files before and after a
// few edits, for a person to look at. The pictures go to the folder named by
// ORIVEL_EDITOR_SHOTS, else to editor-shots beside the test program.

#include "editortestsupport.h"

#include "editor/control/scriptcall.h"
#include "text/textfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWebEnginePage>

#include <gtest/gtest.h>

using namespace Orivel;
using namespace Orivel::Testing;

namespace {

QString shotFolder()
{
    const QString named = qEnvironmentVariable("ORIVEL_EDITOR_SHOTS");
    const QString folder = named.isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("editor-shots"))
        : named;
    QDir().mkpath(folder);
    return folder;
}

bool picturesLoaded(TDHTMLEdit &edit)
{
    return RunScriptSync(edit.page(), QStringLiteral(
                             "Array.from(document.images).every(function (i) {"
                             " return i.complete && i.naturalWidth > 0; })"))
        .value_or(false).toBool();
}

QImage shoot(TDHTMLEdit &edit, const QString &name)
{
    Settle(300); // lets the engine paint
    const QImage image = edit.grab().toImage();
    image.save(QDir(shotFolder()).filePath(name));
    return image;
}

} // namespace

TEST(SampleRender, SamplePagesBeforeAndAfterEdits)
{
    TDHTMLEdit &edit = SharedEditor();
    const QString sample = QStringLiteral(ORIVEL_SAMPLE_FOLDER);
    for (const char *file : {"welcome.htm", "zh_quickstart.htm"}) {
        const QString name = QString::fromLatin1(file).section(u'.', 0, 0);
        const QString page = LoadTextFile(QDir(sample).filePath(QString::fromLatin1(file)));
        ASSERT_FALSE(page.isEmpty()) << file;
        ASSERT_TRUE(LoadPage(page, sample));
        EXPECT_TRUE(WaitFor([&] { return picturesLoaded(edit); })) << file;
        const QImage before = shoot(edit, name + QStringLiteral("-before.png"));

        // A heading turned red and bold, a ruler and a line of new text.
        const QList<DomElement> paragraphs = edit.DOM().getElementsByTagName(QStringLiteral("p"));
        ASSERT_GT(paragraphs.size(), 2);
        paragraphs.at(1).createTextRange().select();
        ASSERT_TRUE(edit.ExecCommand(5000).Ok());
        ASSERT_TRUE(edit.ExecCommand(5046, 2, QStringLiteral("#ff0000")).Ok());
        TextRange after = paragraphs.at(1).createTextRange();
        after.collapse(false);
        after.pasteHTML(QStringLiteral("<hr><p><i>Added in the editor.</i></p>"));
        const QImage edited = shoot(edit, name + QStringLiteral("-after.png"));

        EXPECT_FALSE(before.isNull());
        EXPECT_NE(before, edited) << file;
        EXPECT_TRUE(edit.DocumentHTML().contains(QStringLiteral("<i>Added in the editor.</i>")));
    }
}
