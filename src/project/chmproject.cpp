/*
 * Turns the project's yes/no settings into the integer bit sets of the viewer window and copies
 * the stored settings from one project to another. Each Set method rebuilds its own result from
 * the flags through bitSet and reads no earlier result, so they can run in any order and be
 * repeated. Nothing recomputes the sets when a flag changes: after Assign or an edit the Set
 * methods have to run again before the sets are read. ShowPane, UseFolder, Content and Index enter
 * none of the sets.
 */
#include "project/chmproject.h"

#include <initializer_list>
#include <utility>

namespace Orivel {

namespace {

// start plus the bit of every flag that is set.
int bitSet(int start, std::initializer_list<std::pair<bool, int>> flags)
{
    // Bits are joined with OR, so a bit that start already holds is not counted twice.
    int bits = start;
    for (const auto &[set, bit] : flags) {
        if (set)
            bits |= bit;
    }
    return bits;
}

} // namespace

void TCHMProject::Assign(const TCHMProject &source)
{
    // The list is kept by hand: a new stored field needs a line here as well as a key in chmKeys,
    // or the target keeps its old value after a copy.
    Top = source.Top;
    Left = source.Left;
    Height = source.Height;
    Width = source.Width;
    PaneWidth = source.PaneWidth;
    DefaultTab = source.DefaultTab;
    ShowMSDNMenu = source.ShowMSDNMenu;
    ShowPanesToolbar = source.ShowPanesToolbar;
    ShowPane = source.ShowPane;
    HideToolbar = source.HideToolbar;
    HideToolbarText = source.HideToolbarText;
    StayOnTop = source.StayOnTop;
    Maximize = source.Maximize;
    Hide = source.Hide;
    Locate = source.Locate;
    Back = source.Back;
    bForward = source.bForward;
    Stop = source.Stop;
    Refresh = source.Refresh;
    Home = source.Home;
    Print = source.Print;
    Option = source.Option;
    Jump1 = source.Jump1;
    Jump2 = source.Jump2;
    AutoShowHide = source.AutoShowHide;
    AutoSync = source.AutoSync;
    Content = source.Content;
    Index = source.Index;
    Search = source.Search;
    Favorite = source.Favorite;
    UseFolder = source.UseFolder;
    AutoTrack = source.AutoTrack;
    SelectRow = source.SelectRow;
    PlusMinus = source.PlusMinus;
    ShowSelection = source.ShowSelection;
    ShowRoot = source.ShowRoot;
    DrawLines = source.DrawLines;
    AutoExpand = source.AutoExpand;
    RightToLeft = source.RightToLeft;
    LeftScroll = source.LeftScroll;
    Border = source.Border;
    DialogFrame = source.DialogFrame;
    RaisedEdge = source.RaisedEdge;
    SunkenEdge = source.SunkenEdge;
    SavePosition = source.SavePosition;
    ContentsFont = source.ContentsFont;
    IndexFont = source.IndexFont;
    Title = source.Title;
    Language = source.Language;
    Font = source.Font;
    DefaultTopic = source.DefaultTopic;
}

void TCHMProject::SetToolbar()
{
    // With the default flags the low buttons make 0x7E and Locate, Option and Print make 0x3800,
    // together 0x387E.
    Toolbar = bitSet(0, {{Hide, 0x2},
                         {Locate, 0x800},
                         {Back, 0x4},
                         {bForward, 0x8},
                         {Stop, 0x10},
                         {Refresh, 0x20},
                         {Home, 0x40},
                         {Print, 0x2000},
                         {Option, 0x1000},
                         {Jump1, 0x40000},
                         {Jump2, 0x80000}});
}

void TCHMProject::SetFace()
{
    // 0x2000 is set whatever the flags are, and Search brings two bits that come and go together.
    // The default flags give 0x2000 | 0x20 | 0x100 | 0x20400 | 0x1000 = 0x23520.
    Face = bitSet(0x2000, {{ShowMSDNMenu, 0x10000},
                           {HideToolbar, 0x8000},
                           {HideToolbarText, 0x40},
                           {ShowPanesToolbar, 0x20},
                           {AutoShowHide, 0x1},
                           {AutoSync, 0x100},
                           {Search, 0x400 | 0x20000},
                           {Favorite, 0x1000},
                           {SavePosition, 0x40000}});
}

void TCHMProject::SetWindow()
{
    // The base bits stay in either case; Maximize turns 0xB0000 into 0x10B0000.
    Window = bitSet(0xB0000, {{Maximize, 0x1000000}});
}

void TCHMProject::SetWindowEx()
{
    WindowEx = bitSet(0, {{StayOnTop, 0x8}});
}

void TCHMProject::SetWinStyle()
{
    // The default flags PlusMinus, ShowSelection, ShowRoot and DrawLines give 0x27.
    WinStyle = bitSet(0, {{AutoTrack, 0x200},
                          {SelectRow, 0x1000},
                          {PlusMinus, 0x1},
                          {ShowSelection, 0x20},
                          {ShowRoot, 0x4},
                          {DrawLines, 0x2},
                          {AutoExpand, 0x400},
                          {Border, 0x800000},
                          {DialogFrame, 0x400000}});
}

void TCHMProject::SetWinStyleEx()
{
    WinStyleEx = bitSet(0, {{RightToLeft, 0x2000},
                            {LeftScroll, 0x4000},
                            {RaisedEdge, 0x100},
                            {SunkenEdge, 0x200}});
}

} // namespace Orivel
