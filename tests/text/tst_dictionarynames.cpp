#include <gtest/gtest.h>

#include "text/dictionarynames.h"

using namespace Orivel;

TEST(DictionaryNamesTest, LooksUpIdentifiers)
{
    struct Case
    {
        const char *identifier;
        const char *name;
    };
    const Case cases[] = {
        {"EN_US", "English (United States)"},
        {"en_us", "English (United States)"},
        {"af_af", "Afrikaans"},
        {"zu_zu", "Zulu"},
        {"bg_qa", "Bulgarian"},
        {"rm_rm", "Rhaeto_Romanic"},
        {"ar_ae", "Arabic (U.A.E.)"},
        // Identifiers listed twice resolve to the name that sorts first.
        {"en_en", "English"},
        {"KO_KO", "Korean"},
        {"no_no", "Norwegian (Bokmal)"},
        {"sr_sr", "Serbian (Cyrillic)"},
        // Unknown: the caller falls back to the folder name.
        {"bg_bg", ""},
        {"en", ""},
        {"en_us:English (United States)", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(DictionaryNames(QString::fromLatin1(c.identifier)).toStdString(), c.name);
    }
}
