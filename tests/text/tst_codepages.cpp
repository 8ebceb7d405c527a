/*
 * Checks conversion between Unicode text and bytes in a given code page. Most tests encode, decode
 * or do both and compare the result, covering real scripts, characters a page lacks, broken bytes
 * and unknown pages. The fallback for unknown pages is a setting shared by the whole process, so
 * the test that changes it sets it to 0 again at its end.
 */
#include "text/charsetcodepages.h"
#include "text/codepages.h"

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

struct Sample
{
    int codePage;
    const char *utf8Text;
};

// Text of each language's own script, in the code pages that pages are written in.
const Sample samples[] = {
    {936, "简体中文帮助 — 目录"},
    {950, "繁體中文說明檔"},
    {932, "日本語のヘルプ、カタカナ"},
    {949, "한국어 도움말"},
    {1251, "Справка по программе"},
    {1250, "Příliš žluťoučký kůň"},
    {1252, "Café “quoted” – €"},
    {1253, "Ελληνικά"},
    {1254, "Türkçe yardım"},
    {1255, "עברית"},
    {1256, "العربية"},
    {1257, "Lietuvių kalba"},
    {1258, "Đơn ư"},
    {874, "ภาษาไทย"},
    {20866, "Русский"},
    {28592, "Łódź"},
    {65001, "混合 text ✓"},
};

} // namespace

TEST(CodePages, TextRoundTripsThroughEveryLanguageCodePage)
{
    for (const Sample &sample : samples) {
        const QString text = QString::fromUtf8(sample.utf8Text);
        const QByteArray bytes = UnicodeToCodePage(text, sample.codePage);
        // No sample contains a question mark, so one in the bytes means that a character could not
        // be encoded.
        EXPECT_FALSE(bytes.contains('?')) << sample.codePage;
        EXPECT_EQ(CodePageToUnicode(bytes, sample.codePage), text) << sample.codePage;
    }
}

TEST(CodePages, EveryCharsetTableCodePageHasAConverter)
{
    for (int codePage : CharsetTableCodePages()) {
        EXPECT_TRUE(IsCodePageSupported(codePage)) << codePage;
        const QString ascii = QStringLiteral("<p>Plain ASCII 123</p>");
        EXPECT_EQ(CodePageToUnicode(UnicodeToCodePage(ascii, codePage), codePage), ascii)
            << codePage;
    }
}

TEST(CodePages, KnownBytesDecode)
{
    EXPECT_EQ(CodePageToUnicode(QByteArray("\xC4\xE3\xBA\xC3"), 936), QString::fromUtf8("你好"));
    // The second byte, 0x41, is also the ASCII letter A, so the decoder has to consume the two
    // bytes as a pair.
    EXPECT_EQ(CodePageToUnicode(QByteArray("\xA7\x41"), 950), QString::fromUtf8("你"));
    EXPECT_EQ(CodePageToUnicode(QByteArray("\x82\xA0"), 932), QString::fromUtf8("あ"));
    EXPECT_EQ(CodePageToUnicode(QByteArray("\xCF\xF0"), 1251), QString::fromUtf8("Пр"));
    EXPECT_EQ(CodePageToUnicode(QByteArray("\x93x\x94"), 1252), QString::fromUtf8("“x”"));
}

TEST(CodePages, UnencodableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(UnicodeToCodePage(QString::fromUtf8("a中b"), 1252), QByteArray("a?b"));
    // Only the end is compared: however Ж is encoded, the x after it must survive.
    EXPECT_EQ(UnicodeToCodePage(QString::fromUtf8("Жx"), 936).right(1), QByteArray("x"));
    EXPECT_EQ(UnicodeToCodePage(QString::fromUtf8("한"), 1251), QByteArray("?"));
}

TEST(CodePages, InvalidBytesStillDecode)
{
    // A lone lead byte and bytes that are not UTF-8 give replacement characters.
    const QString gbk = CodePageToUnicode(QByteArray("ab\xC4"), 936);
    EXPECT_TRUE(gbk.startsWith(QStringLiteral("ab")));
    // The literal is split because a hex escape takes every hex digit that follows, and the b
    // would become part of \xFE.
    const QString utf8 = CodePageToUnicode(QByteArray("a\xFF\xFE" "b"), 65001);
    EXPECT_EQ(utf8.front(), u'a');
    EXPECT_EQ(utf8.back(), u'b');
    EXPECT_TRUE(utf8.contains(QChar(QChar::ReplacementCharacter)));
}

TEST(CodePages, UnknownCodePageFallsBackToTheSystemCodePage)
{
    // Fixing the system page makes the expected bytes the same on every machine. Page 0 takes the
    // same fallback as the unknown 99999.
    SetSystemAnsiCodePage(1252);
    EXPECT_EQ(CodePageToUnicode(QByteArray("caf\xE9"), 99999), QString::fromUtf8("café"));
    EXPECT_EQ(UnicodeToCodePage(QString::fromUtf8("café"), 99999), QByteArray("caf\xE9"));
    EXPECT_EQ(CodePageToUnicode(QByteArray("caf\xE9"), 0), QString::fromUtf8("café"));
    SetSystemAnsiCodePage(0);
}

TEST(CodePages, DecodingStopsAtZeroByteButFileDecodingDoesNot)
{
    // The explicit size is needed because QByteArray would otherwise end the text at the zero
    // byte.
    const QByteArray bytes("ab\0cd", 5);
    EXPECT_EQ(CodePageToUnicode(bytes, 1252), QStringLiteral("ab"));
    EXPECT_EQ(DecodeCodePage(bytes, 1252).size(), 5);
}

TEST(CodePages, UserDefinedKeepsEveryByte)
{
    QByteArray all;
    // Starts at 1 because CodePageToUnicode stops at a zero byte.
    for (int i = 1; i < 256; ++i)
        all += char(i);
    EXPECT_EQ(UnicodeToCodePage(CodePageToUnicode(all, 50000), 50000), all);
}

TEST(CodePages, ByteCharsAreReinterpretedInTheCodePage)
{
    // "مرحبا" in code page 1256, one byte per character.
    const QString byteChars = QString::fromLatin1("\xE3\xD1\xCD\xC8\xC7");
    // Each character's code is taken as a byte, so U+00E3 stands for byte 0xE3, and the bytes are
    // then decoded as page 1256.
    EXPECT_EQ(ByteCharsToUnicode(byteChars, 1256), QString::fromUtf8("مرحبا"));
}

TEST(CodePages, Latin1PagesKeepTypographicCharacters)
{
    const QString text = QString::fromUtf8("“Save” — café");
    const QByteArray bytes = UnicodeToCodePage(text, 28591);
    // Strict ISO-8859-1 has no curly quotes or long dash. They are written with their 1252 bytes
    // instead, 0x93, 0x94 and 0x97, and decoding has to accept the same bytes.
    EXPECT_EQ(bytes, QByteArray("\x93Save\x94 \x97 caf\xE9"));
    EXPECT_EQ(CodePageToUnicode(bytes, 28591), text);
}
