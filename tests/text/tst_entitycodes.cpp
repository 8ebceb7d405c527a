#include <gtest/gtest.h>

#include "text/entitycodes.h"

using namespace Orivel;

TEST(EntityCodesTest, KnowsTheStandardSetAndItsDepartures)
{
    struct Case
    {
        const char16_t *name;
        int code;
    };
    const Case cases[] = {
        // Latin-1
        {u"iexcl", 161}, {u"copy", 169}, {u"shy", 173}, {u"frac34", 190}, {u"Eacute", 201},
        {u"eacute", 233}, {u"ETH", 208}, {u"eth", 240}, {u"szlig", 223}, {u"yuml", 255},
        // symbols and Greek
        {u"fnof", 402}, {u"Alpha", 913}, {u"Sigma", 931}, {u"sigmaf", 962}, {u"omega", 969},
        {u"thetasym", 977}, {u"piv", 982}, {u"hellip", 8230}, {u"image", 8465}, {u"trade", 8482},
        {u"hArr", 8660}, {u"harr", 8596}, {u"sdot", 8901}, {u"lang", 9001}, {u"rang", 9002},
        {u"diams", 9830},
        // special characters
        {u"quot", 34}, {u"amp", 38}, {u"lt", 60}, {u"gt", 62}, {u"OElig", 338}, {u"Yuml", 376},
        {u"zwnj", 8204}, {u"mdash", 8212}, {u"Dagger", 8225}, {u"rsaquo", 8250},
        // departures and additions
        {u"nbsp", 32}, {u"NBSP", 32}, {u"AMP", 38}, {u"COPY", 169}, {u"GT", 62}, {u"LT", 60},
        {u"QUOT", 34}, {u"REG", 174}, {u"brkbar", 166}, {u"die", 168}, {u"hibar", 175},
        {u"Dstrok", 272}, {u"dstrok", 273},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringView(c.name).toString().toStdString());
        EXPECT_EQ(EntityCodes(QStringView(c.name)), c.code);
    }
}

TEST(EntityCodesTest, UnknownNamesGiveMinusOne)
{
    // Case matters, "euro" is left out, and a name is only known once it is complete.
    for (const char16_t *name : {u"euro", u"EACUTE", u"Amp", u"Nbsp", u"eacut", u"eacutes",
                                 u"e", u"", u"&amp;"}) {
        SCOPED_TRACE(QStringView(name).toString().toStdString());
        EXPECT_EQ(EntityCodes(QStringView(name)), -1);
    }
}

TEST(EntityCodesTest, LooksUpAViewIntoLargerText)
{
    const QString text = QStringLiteral("a &copy; b");
    EXPECT_EQ(EntityCodes(QStringView(text).mid(3, 4)), 169);
    EXPECT_EQ(EntityCodes(QStringView(text).mid(3, 3)), -1);
}
