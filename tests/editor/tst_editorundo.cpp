// The undo history over the real editing surface: typing, undoing and redoing
// with the selection put back.

#include "editortestsupport.h"

#include "editor/history/dhtmledithistory.h"

#include "qstringtest.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Orivel;
using namespace Orivel::Testing;

namespace {

const QString Page = QStringLiteral(
    "<html><head><title>u</title></head><body><p>alpha beta</p><p>gamma</p></body></html>");

// Wires a history to the shared surface the way the command layer does.
class EditorUndo : public ::testing::Test
{
protected:
    TDHTMLEdit &edit = SharedEditor();
    TDHTMLEditHistory history{&edit};
    std::unique_ptr<QObject> wiring = std::make_unique<QObject>();
    int looks = 0;

    void SetUp() override
    {
        history.CurrentURL = [] { return QStringLiteral(ORIVEL_SAMPLE_FOLDER "/page.htm"); };
        QObject::connect(&edit, &TDHTMLEdit::OnDisplayChanged, wiring.get(), [this] {
            if (!edit.Busy()) {
                history.Look();
                ++looks;
            }
        });
        QObject::connect(&edit, &TDHTMLEdit::OnDocumentComplete, wiring.get(),
                         [this] { history.RestoreSelection(); });
        history.Clear();
        ASSERT_TRUE(LoadPage(Page));
        ASSERT_TRUE(WaitFor([this] { return history.Position == 0; }));
    }

    // Puts the caret after `offset` characters of the paragraph.
    void caretIn(int paragraph, int offset)
    {
        TextRange r = edit.DOM().getElementsByTagName(QStringLiteral("p")).at(paragraph).createTextRange();
        r.collapse(true);
        r.moveStart(QStringLiteral("character"), offset);
        r.select();
    }

    // Types like the author: key events to the surface, then waits until the
    // history recorded the change.
    void type(const QString &text)
    {
        const int before = history.Position;
        edit.setFocus();
        QTest::keyClicks(edit.focusProxy(), text);
        ASSERT_TRUE(WaitFor([&] { return history.Position > before; }));
    }

    void undo()
    {
        history.Undo();
        ASSERT_TRUE(edit.WaitUntilLoaded());
        Settle(50);
    }

    void redo()
    {
        history.Redo();
        ASSERT_TRUE(edit.WaitUntilLoaded());
        Settle(50);
    }

    QString selected() { return edit.DOM().selection().createRange().text(); }
    QString firstParagraph() { return edit.DOM().getElementsByTagName(QStringLiteral("p")).at(0).innerHTML(); }
};

} // namespace

TEST_F(EditorUndo, OneLetterMakesAnUndoAndUndoingReturnsToTheUnchangedBase)
{
    EXPECT_FALSE(history.CanUndo());
    caretIn(0, 5);
    type(QStringLiteral("x"));
    EXPECT_TRUE(history.CanUndo());
    EXPECT_EQ(firstParagraph(), QStringLiteral("alphax beta"));

    undo();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());
    EXPECT_EQ(edit.DocumentHTML(), Page);
    EXPECT_FALSE(edit.IsDirty());
    EXPECT_EQ(edit.BaseURL(), QUrl::fromLocalFile(QStringLiteral(ORIVEL_SAMPLE_FOLDER "/")).toString());
}

TEST_F(EditorUndo, TypingAfterAnUndoDropsTheRedoStates)
{
    caretIn(0, 5);
    type(QStringLiteral("1"));
    type(QStringLiteral("2"));
    undo();
    ASSERT_TRUE(history.CanRedo());
    type(QStringLiteral("3"));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Source.size(), 3);
    EXPECT_EQ(firstParagraph(), QStringLiteral("alpha13 beta"));
}

TEST_F(EditorUndo, TwoUndosAndTwoRedosRestoreTextAndSelection)
{
    caretIn(0, 5);
    type(QStringLiteral("A"));
    // The second change replaces a selected word.
    TextRange word = edit.DOM().getElementsByTagName(QStringLiteral("p")).at(1).createTextRange();
    word.select();
    type(QStringLiteral("B"));
    const QString afterB = edit.DocumentHTML();
    // The caret moves at the newest state; redo still goes back to the change.
    caretIn(0, 1);
    Settle(100);

    undo();
    EXPECT_EQ(firstParagraph(), QStringLiteral("alphaA beta"));
    undo();
    EXPECT_EQ(edit.DocumentHTML(), Page);
    EXPECT_FALSE(history.CanUndo());

    redo();
    EXPECT_EQ(firstParagraph(), QStringLiteral("alphaA beta"));
    // The caret right after the typed letter, as the change left it.
    TextRange caret = edit.DOM().selection().createRange();
    caret.moveStart(QStringLiteral("character"), -6);
    EXPECT_EQ(caret.text(), QStringLiteral("alphaA"));

    redo();
    EXPECT_EQ(edit.DocumentHTML(), afterB);
    caret = edit.DOM().selection().createRange();
    caret.moveStart(QStringLiteral("character"), -1);
    EXPECT_EQ(caret.text(), QStringLiteral("B"));
    EXPECT_FALSE(history.CanRedo());
}
