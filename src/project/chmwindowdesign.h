#pragma once

#include <QString>
#include <QStringList>

namespace Orivel {

// The rules of the CHM window designer that need no widget: which parts of
// the mock-up and of its settings panel show for the viewer parts chosen,
// and the pane-font texts.

// The check boxes the pane rules read.
struct DesignerChecks
{
    bool panesToolbar = true; // "导航窗格,主题窗格和按钮"
    bool toolbar = true;      // "显示工具栏"
    bool pane = true;         // "显示导航窗格"
    bool content = true;
    bool index = true;
    bool search = true;
    bool favorite = true;
};

// What the pane rules make of them. The two buttons "隐藏/显示" and "查找"
// are left alone when buttonsRuled is false.
struct DesignerView
{
    bool toolbarAndPaneBoxesEnabled = true;
    bool toolbarVisible = true;
    bool paneAreaVisible = true;
    bool toolbarAndNavigationPagesVisible = true;
    bool contentsTablePageVisible = true;
    bool buttonsRuled = true;
    bool hideButtonShowsHide = true; // picture 13 "Hide", else 12 "Show"
    bool hideShowEnabled = true;     // cleared when not enabled
    bool locateEnabled = true;       // cleared when not enabled
};

DesignerView DesignerPaneRules(const DesignerChecks &checks);

// The entries of "默认选项卡:" for the checked panes, in pane order, and the
// pane number (0 contents, 1 index, 2 search, 3 favourites) of an entry.
QStringList DefaultTabEntries(const DesignerChecks &checks);
int PaneOfDefaultTabEntry(const QString &entry);
QString DefaultTabEntryOfPane(int pane);

// A pane font "face,size,charset". Only a text of at least three parts sets
// anything: a blank face is the viewer's default, a size or charset that is
// not a whole number reads 8 or 0.
struct PaneFont
{
    bool valid = false;
    QString face;
    int size = 8;
    int charset = 0;
};

PaneFont ParsePaneFont(const QString &text);
QString PaneFontText(const QString &face, int size, int charset);

// The entries of the font dialog's "字符集:" list; an entry's number is the
// text before its first blank.
QStringList FontCharsetEntries();
int FontCharsetOfEntry(const QString &entry);

} // namespace Orivel
