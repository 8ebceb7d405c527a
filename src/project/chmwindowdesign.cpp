/*
 * Works out, without touching a widget, what the window designer shows for a given set of check
 * boxes, and converts between stored values and list texts. Panes are numbered 0 to 3 throughout,
 * and the functions for default tabs translate between that number and the entry text. Pane fonts
 * and charsets are likewise parsed from and built into text here.
 */
#include "project/chmwindowdesign.h"

#include "text/stringutils.h"

namespace Orivel {

namespace {

// The index is the pane number that DefaultTab stores, so reordering the names would change the
// meaning of saved projects.
const char *const defaultTabNames[] = {"Contents", "Index", "Search", "Favorites"};

const char *const fontCharsets[] = {
    "0   ANSI",
    "1   DEFAULT",
    "2   SYMBOL",
    "77  MAC",
    "128 SHIFTJIS - Japanese",
    "129 HANGEUL - KOREAN",
    "130 JOHAB - KOREAN",
    "134 GB2312 - (PRC) Chinese (Simplified)",
    "136 CHINESE BIG5 - Chinese (Traditional)",
    "161 GREEK",
    "162 TURKISH",
    "163 VIETNAMESE",
    "177 HEBREW",
    "178 ARABIC Simplified",
    "179 ARABIC Traditional",
    "180 ARABIC user",
    "181 HEBREW user",
    "186 BALTIC",
    "204 RUSSIAN",
    "222 THAI",
    "238 EASTEUROPE",
    "254 PC437",
    "255 OEM",
};

// The whole text must be a number within int range: "12pt" or an empty text gives the fallback,
// while "-8" passes as -8.
int wholeNumberOr(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

DesignerView DesignerPaneRules(const DesignerChecks &checks)
{
    DesignerView view;
    view.toolbarAndPaneBoxesEnabled = checks.panesToolbar;
    const bool anyPane = checks.content || checks.index || checks.search || checks.favorite;
    if (checks.panesToolbar) {
        view.paneAreaVisible = checks.pane && anyPane;
        view.hideButtonShowsHide = view.paneAreaVisible;
        view.hideShowEnabled = anyPane;
        view.locateEnabled = checks.content;
        view.toolbarVisible = checks.toolbar;
        view.toolbarAndNavigationPagesVisible = true;
    } else {
        // The hide and locate fields keep their defaults here; they carry no rule while
        // buttonsRuled is false and must not be applied.
        view.buttonsRuled = false;
        view.toolbarVisible = false;
        view.paneAreaVisible = false;
        view.toolbarAndNavigationPagesVisible = false;
    }
    view.contentsTablePageVisible = checks.content && checks.panesToolbar;
    return view;
}

QStringList DefaultTabEntries(const DesignerChecks &checks)
{
    const bool shown[] = {checks.content, checks.index, checks.search, checks.favorite};
    QStringList entries;
    // Unchecked panes leave no gap. With only Index and Favorites checked the entries sit at rows
    // 0 and 1 while their panes are 1 and 3, so a row must be turned into a pane through its text.
    for (int pane = 0; pane < 4; ++pane) {
        if (shown[pane])
            entries << QString::fromLatin1(defaultTabNames[pane]);
    }
    return entries;
}

int PaneOfDefaultTabEntry(const QString &entry)
{
    for (int pane = 0; pane < 4; ++pane) {
        if (entry == QLatin1String(defaultTabNames[pane]))
            return pane;
    }
    return -1;
}

QString DefaultTabEntryOfPane(int pane)
{
    return pane >= 0 && pane < 4 ? QString::fromLatin1(defaultTabNames[pane]) : QString();
}

PaneFont ParsePaneFont(const QString &text)
{
    const QStringList parts = SplitTrimmed(text, u',');
    PaneFont font;
    // Parts after the third are ignored. "X,ten,204" gives face X, size 8 and charset 204.
    if (parts.size() < 3)
        return font;
    font.valid = true;
    font.face = parts.at(0);
    font.size = wholeNumberOr(parts.at(1), 8);
    font.charset = wholeNumberOr(parts.at(2), 0);
    return font;
}

QString PaneFontText(const QString &face, int size, int charset)
{
    return face + u',' + QString::number(size) + u',' + QString::number(charset);
}

QStringList FontCharsetEntries()
{
    QStringList entries;
    for (const char *entry : fontCharsets)
        entries << QString::fromLatin1(entry);
    return entries;
}

int FontCharsetOfEntry(const QString &entry)
{
    // The fallback is -1 because 0 is a real charset: "0   ANSI" gives 0, "77  MAC" gives 77, and
    // an empty entry gives -1.
    return wholeNumberOr(entry.section(u' ', 0, 0), -1);
}

} // namespace Orivel
