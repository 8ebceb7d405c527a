#include "project/chmproject.h"

#include <gtest/gtest.h>

using namespace Orivel;

TEST(CHMProject, ConstructionValues)
{
    const TCHMProject p;
    EXPECT_EQ(std::tuple(p.Top, p.Left, p.Height, p.Width, p.PaneWidth, p.DefaultTab),
              std::tuple(70, 100, 420, 600, 200, 0));
    const bool onByDefault[] = {p.AutoSearch, p.ShowPanesToolbar, p.ShowPane, p.Hide, p.Locate,
                                p.Back, p.bForward, p.Stop, p.Refresh, p.Home, p.Print, p.Option,
                                p.AutoSync, p.Content, p.Index, p.Search, p.Favorite, p.PlusMinus,
                                p.ShowSelection, p.ShowRoot, p.DrawLines};
    for (bool on : onByDefault)
        EXPECT_TRUE(on);
    const bool offByDefault[] = {p.ShowMSDNMenu, p.HideToolbar, p.HideToolbarText, p.StayOnTop,
                                 p.Maximize, p.Jump1, p.Jump2, p.AutoShowHide, p.UseFolder,
                                 p.AutoTrack, p.SelectRow, p.AutoExpand, p.RightToLeft,
                                 p.LeftScroll, p.Border, p.DialogFrame, p.RaisedEdge,
                                 p.SunkenEdge, p.SavePosition};
    for (bool off : offByDefault)
        EXPECT_FALSE(off);
    EXPECT_EQ(p.ContentsFont, QStringLiteral(",8,0"));
    EXPECT_EQ(p.IndexFont, QStringLiteral(",8,0"));
    EXPECT_TRUE(p.Title.isEmpty() && p.Language.isEmpty() && p.DefaultTopic.isEmpty());
    EXPECT_EQ(p.Toolbar | p.Face | p.Window | p.WindowEx | p.WinStyle | p.WinStyleEx, 0);
}

TEST(CHMProject, AssignCopiesStoredFieldsOnly)
{
    TCHMProject source;
    source.Top = 1;
    source.Left = 2;
    source.Height = 3;
    source.Width = 4;
    source.PaneWidth = 5;
    source.DefaultTab = 2;
    source.ShowMSDNMenu = true;  // first copied flag
    source.Option = false;
    source.UseFolder = true;
    source.SavePosition = true;  // last copied flag
    source.ContentsFont = QStringLiteral("Arial,9,0");
    source.IndexFont = QStringLiteral("Arial,10,0");
    source.Title = QStringLiteral("Help");
    source.Language = QStringLiteral("0x0409");
    source.Font = QStringLiteral("Tahoma,8,0");
    source.DefaultTopic = QStringLiteral("a/b.htm");
    // Working fields that must not travel.
    source.AutoSearch = false;
    source.pLOGSTRING = [](const QString &) {};
    source.SetFace();
    source.Files = {QStringLiteral("x.htm")};
    source.Folder = QStringLiteral("/tmp/work/");
    source.CHM = QStringLiteral("out.chm");
    source.TOC = QStringLiteral("toc");

    TCHMProject target;
    target.Assign(source);
    EXPECT_EQ(std::tuple(target.Top, target.Left, target.Height, target.Width, target.PaneWidth,
                         target.DefaultTab),
              std::tuple(1, 2, 3, 4, 5, 2));
    EXPECT_TRUE(target.ShowMSDNMenu);
    EXPECT_FALSE(target.Option);
    EXPECT_TRUE(target.UseFolder);
    EXPECT_TRUE(target.SavePosition);
    EXPECT_EQ(target.ContentsFont, source.ContentsFont);
    EXPECT_EQ(target.IndexFont, source.IndexFont);
    EXPECT_EQ(target.Title, source.Title);
    EXPECT_EQ(target.Language, source.Language);
    EXPECT_EQ(target.Font, source.Font);
    EXPECT_EQ(target.DefaultTopic, source.DefaultTopic);

    EXPECT_TRUE(target.AutoSearch);
    EXPECT_FALSE(target.pLOGSTRING);
    EXPECT_EQ(target.Face, 0);
    EXPECT_TRUE(target.Files.isEmpty());
    EXPECT_TRUE(target.Folder.isEmpty() && target.CHM.isEmpty() && target.TOC.isEmpty());
}

TEST(CHMProject, BitSets)
{
    struct Case
    {
        const char *name;
        void (*setUp)(TCHMProject &);
        int toolbar, face, window, windowEx, winStyle, winStyleEx;
    };
    const Case cases[] = {
        {"construction values", [](TCHMProject &) {},
         0x2 | 0x800 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x2000 | 0x1000,
         0x2000 | 0x20 | 0x100 | 0x400 | 0x20000 | 0x1000, 0xB0000, 0, 0x1 | 0x20 | 0x4 | 0x2, 0},
        {"everything off",
         [](TCHMProject &p) {
             p.ShowPanesToolbar = p.Hide = p.Locate = p.Back = p.bForward = p.Stop = p.Refresh =
                 p.Home = p.Print = p.Option = p.AutoSync = p.Search = p.Favorite = p.PlusMinus =
                     p.ShowSelection = p.ShowRoot = p.DrawLines = false;
         },
         0, 0x2000, 0xB0000, 0, 0, 0},
        {"menu, search and favourites alone",
         [](TCHMProject &p) {
             p.ShowPanesToolbar = p.Hide = p.Locate = p.Back = p.bForward = p.Stop = p.Refresh =
                 p.Home = p.Print = p.Option = p.AutoSync = p.PlusMinus = p.ShowSelection =
                     p.ShowRoot = p.DrawLines = false;
             p.ShowMSDNMenu = true;
         },
         0, 0x33400, 0xB0000, 0, 0, 0},
        {"the flags that are off by default",
         [](TCHMProject &p) {
             p.ShowPanesToolbar = p.Hide = p.Locate = p.Back = p.bForward = p.Stop = p.Refresh =
                 p.Home = p.Print = p.Option = p.AutoSync = p.Search = p.Favorite = p.PlusMinus =
                     p.ShowSelection = p.ShowRoot = p.DrawLines = false;
             p.Jump1 = p.Jump2 = p.ShowMSDNMenu = p.HideToolbar = p.HideToolbarText =
                 p.AutoShowHide = p.SavePosition = p.Maximize = p.StayOnTop = p.AutoTrack =
                     p.SelectRow = p.AutoExpand = p.Border = p.DialogFrame = p.RightToLeft =
                         p.LeftScroll = p.RaisedEdge = p.SunkenEdge = true;
         },
         0x40000 | 0x80000, 0x2000 | 0x10000 | 0x8000 | 0x40 | 0x1 | 0x40000, 0xB0000 | 0x1000000,
         0x8, 0x200 | 0x1000 | 0x400 | 0x800000 | 0x400000, 0x2000 | 0x4000 | 0x100 | 0x200},
    };
    for (const Case &c : cases) {
        TCHMProject p;
        c.setUp(p);
        p.SetToolbar();
        p.SetFace();
        p.SetWindow();
        p.SetWindowEx();
        p.SetWinStyle();
        p.SetWinStyleEx();
        EXPECT_EQ(p.Toolbar, c.toolbar) << c.name;
        EXPECT_EQ(p.Face, c.face) << c.name;
        EXPECT_EQ(p.Window, c.window) << c.name;
        EXPECT_EQ(p.WindowEx, c.windowEx) << c.name;
        EXPECT_EQ(p.WinStyle, c.winStyle) << c.name;
        EXPECT_EQ(p.WinStyleEx, c.winStyleEx) << c.name;
    }
}
