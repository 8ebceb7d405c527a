#include <gtest/gtest.h>

#include "text/charsetcodepages.h"
#include "text/languages.h"

#include <QRegularExpression>

using namespace Orivel;

TEST(LanguagesTest, LooksUpIdsWithoutRegardToCase)
{
    struct Case
    {
        const char *id;
        int codePage;
        const char *name;
        const char *dictionary;
    };
    const Case cases[] = {
        {"0x0404", 950, "Chinese (Taiwan)", "en_US"},
        {"0x0c04", 950, "Chinese (Hong Kong SAR)", "en_US"},
        {"0x0809", 1252, "English (United Kingdom)", "en_GB"},
        {"0x0c0a", 1252, "Spanish (International Sort)", "es_ES"},
        {"0X041E", 874, "Thai", "en_US"},
    };
    const TLanguages &languages = Languages();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(languages.GetCodepageById(id), c.codePage);
        EXPECT_EQ(languages.GetNameById(id).toStdString(), c.name);
        EXPECT_EQ(languages.GetDictionaryById(id).toStdString(), c.dictionary);
        const int index = languages.GetIndexById(id);
        ASSERT_GE(index, 0);
        EXPECT_EQ(languages.GetItem(index).Name.toStdString(), c.name);
    }
}

TEST(LanguagesTest, UnknownIdGivesEmptyResults)
{
    const TLanguages &languages = Languages();
    for (const QString &id : {QStringLiteral("0x9999"), QString(), QStringLiteral("0x04")}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(languages.GetCodepageById(id), 0);
        EXPECT_EQ(languages.GetIndexById(id), -1);
        EXPECT_TRUE(languages.GetDictionaryById(id).isEmpty());
        EXPECT_TRUE(languages.GetNameById(id).isEmpty());
    }
}

TEST(LanguagesTest, RowsKeepTheirFieldsAndOrder)
{
    const TLanguages &languages = Languages();
    ASSERT_GT(languages.GetCount(), 2);

    const TLanguage &first = languages.GetItem(0);
    EXPECT_EQ(first.Id.toStdString(), "0x0436");
    EXPECT_EQ(first.Name.toStdString(), "Afrikaans");
    EXPECT_EQ(first.CodePage, 1252);
    EXPECT_EQ(first.Dictionary.toStdString(), "en_US");
    EXPECT_EQ(languages.GetItem(languages.GetCount() - 1).Name.toStdString(), "Zulu");

    // Dialog lists are filled by appending, and a list index must be a row index.
    QStringList names{QStringLiteral("already there")};
    languages.NameToStringLists(names);
    ASSERT_EQ(names.size(), languages.GetCount() + 1);
    for (int i = 0; i < languages.GetCount(); ++i)
        EXPECT_EQ(names.at(i + 1), languages.GetItem(i).Name);
}

// Catches transcription slips: every row needs a well-formed id, a dictionary and a
// code page that the project can turn into an output charset and a font set.
TEST(LanguagesTest, EveryRowIsUsable)
{
    static const QRegularExpression idForm(QStringLiteral("^0x[0-9A-F]{4}$"));
    const TLanguages &languages = Languages();
    for (int i = 0; i < languages.GetCount(); ++i) {
        const TLanguage &row = languages.GetItem(i);
        SCOPED_TRACE(row.Name.toStdString());
        EXPECT_TRUE(idForm.match(row.Id).hasMatch()) << row.Id.toStdString();
        EXPECT_FALSE(row.Name.isEmpty());
        EXPECT_FALSE(row.Dictionary.isEmpty());
        EXPECT_FALSE(CodePageToCharsetName(row.CodePage).isEmpty()) << row.CodePage;
        EXPECT_EQ(languages.GetIndexById(row.Id), i) << "duplicate id " << row.Id.toStdString();
    }
}

TEST(LanguagesTest, LanguageTagsForDocuments)
{
    EXPECT_EQ(LanguageTagById(QStringLiteral("0x0409")), QStringLiteral("en-US"));
    EXPECT_EQ(LanguageTagById(QStringLiteral("0x0804")), QStringLiteral("zh-CN"));
    EXPECT_EQ(LanguageTagById(QStringLiteral("0x0404")), QStringLiteral("zh-TW"));
    EXPECT_EQ(LanguageTagById(QStringLiteral("0x0411")), QStringLiteral("ja-JP"));
    EXPECT_EQ(LanguageTagById(QStringLiteral("0x9999")), QString());
}
