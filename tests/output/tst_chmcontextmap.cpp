#include "output/chmcontextmap.h"

#include "qstringtest.h"

#include <gtest/gtest.h>

using namespace Orivel;

namespace {

struct Case
{
    const char *name;
    const char *alias;
    const char *map;
    QStringList files;
    const char *expectedAlias;
    const char *expectedMap;
    QStringList extraFiles;
    QStringList leftOut;
};

} // namespace

TEST(ChmContextMap, EachPageEntryCarriesOneNameAndEveryNameAPage)
{
    const QStringList files = {u8s("a.htm"), u8s("sub\\B.htm")};
    const Case cases[] = {
        {"distinct pages stay as they are", "IDH_1=a.htm\r\nIDH_2=sub/B.htm\r\n",
         "#define IDH_1 1\r\n#define IDH_2 2\r\n", files, "IDH_1=a.htm\r\nIDH_2=sub/B.htm\r\n",
         "#define IDH_1 1\r\n#define IDH_2 2\r\n", {}, {}},
        {"later names of a page get forms of their own", "IDH_1=a.htm\r\nIDH_2=a.htm\r\nIDH_3=a.htm\r\n",
         "#define IDH_1 1\r\n#define IDH_2 2\r\n#define IDH_3 3\r\n", files,
         "IDH_1=a.htm\r\nIDH_2=./a.htm\r\nIDH_3=././a.htm\r\n",
         "#define IDH_1 1\r\n#define IDH_2 2\r\n#define IDH_3 3\r\n", {u8s("./a.htm"), u8s("././a.htm")}, {}},
        // chmcmd compares without letter case and "\" as "/"; the further
        // form names the file as it is on disk.
        {"another spelling of the same page", "IDH_1=sub\\B.htm\r\nIDH_2=SUB/b.htm\r\n",
         "#define IDH_1 1\r\n#define IDH_2 2\r\n", files, "IDH_1=sub/B.htm\r\nIDH_2=./sub/B.htm\r\n",
         "#define IDH_1 1\r\n#define IDH_2 2\r\n", {u8s("./sub/B.htm")}, {}},
        {"a page not in the file list", "IDH_1=gone.htm\r\nIDH_2=a.htm\r\n",
         "#define IDH_1 1\r\n#define IDH_2 2\r\n", files, "IDH_2=a.htm\r\n", "#define IDH_2 2\r\n", {},
         {u8s("IDH_1")}},
        {"nothing to map", "", "", files, "", "", {}, {}},
    };
    for (const Case &c : cases) {
        const ChmContextMap result = CompilableContextMap(u8s(c.alias), u8s(c.map), c.files);
        EXPECT_EQ(result.alias, u8s(c.expectedAlias)) << c.name;
        EXPECT_EQ(result.map, u8s(c.expectedMap)) << c.name;
        EXPECT_EQ(result.extraFiles, c.extraFiles) << c.name;
        EXPECT_EQ(result.leftOut, c.leftOut) << c.name;
    }
}
