// Texts handed to the page inside scripts: every character must arrive as
// it was, whatever the page holds.

#include "qstringtest.h"

#include "editor/control/scriptcall.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

// A literal is also valid JSON; reading it back must give the text.
QString readBack(const QString &literal)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson((u'[' + literal + u']').toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << literal.toStdString();
    return document.array().at(0).toString();
}

TEST(ScriptLiteral, TextsComeBackUnchanged)
{
    const QString texts[] = {
        QString(),
        u8s("plain <p class=\"x\">text</p>"),
        u8s("quote \" backslash \\ slash / </script>"),
        u8s("lines\r\nand\ttabs\x01\x1f"),
        QString(u8s("separators ")) + QChar(0x2028) + QChar(0x2029),
        u8s("中文 ©®€ 😀"),
    };
    for (const QString &text : texts) {
        const QString literal = ScriptLiteral(text);
        EXPECT_EQ(readBack(literal), text) << literal.toStdString();
        // Nothing in the literal may end a script line.
        EXPECT_FALSE(literal.contains(u'\n') || literal.contains(QChar(0x2028)))
            << literal.toStdString();
    }
    // Other values keep their JSON form.
    EXPECT_EQ(ScriptLiteral(QVariantList{1, u8s("a"), true}), u8s("[1,\"a\",true]"));
}

} // namespace
