/*
 * Moves the stored CHM settings between a TCHMProject and one section of a settings file. One
 * table pairs each key text with a member and serves both directions, so a field added there is
 * read and written alike. Reading passes along fallback values built anew for each call; writing
 * frames the keys with the section line and a blank line. The key texts are part of the file
 * format: after renaming one, even the odd "bForward", values saved under the old text no longer
 * match.
 */
#include "project/chmproject.h"
#include "project/projectsections.h"
#include "project/settingkeys.h"

namespace Orivel {

namespace {

// In writing order: the first column of the settings, then the second, then
// the fonts and texts.
const SettingKey<TCHMProject> chmKeys[] = {
    {"Top", &TCHMProject::Top},
    {"Left", &TCHMProject::Left},
    {"Height", &TCHMProject::Height},
    {"Width", &TCHMProject::Width},
    {"PaneWidth", &TCHMProject::PaneWidth},
    {"DefaultTab", &TCHMProject::DefaultTab},
    {"ShowMSDNMenu", &TCHMProject::ShowMSDNMenu},
    {"ShowPanesToolbar", &TCHMProject::ShowPanesToolbar},
    {"ShowPane", &TCHMProject::ShowPane},
    {"HideToolbar", &TCHMProject::HideToolbar},
    {"HideToolbarText", &TCHMProject::HideToolbarText},
    {"StayOnTop", &TCHMProject::StayOnTop},
    {"Maximize", &TCHMProject::Maximize},
    {"Hide", &TCHMProject::Hide},
    {"Locate", &TCHMProject::Locate},
    {"Back", &TCHMProject::Back},
    {"bForward", &TCHMProject::bForward},
    {"Stop", &TCHMProject::Stop},
    {"Refresh", &TCHMProject::Refresh},
    {"Home", &TCHMProject::Home},
    {"Print", &TCHMProject::Print},
    {"Option", &TCHMProject::Option},
    {"Jump1", &TCHMProject::Jump1},
    {"Jump2", &TCHMProject::Jump2},
    {"AutoShowHide", &TCHMProject::AutoShowHide},
    {"AutoSync", &TCHMProject::AutoSync},
    {"Content", &TCHMProject::Content},
    {"Index", &TCHMProject::Index},
    {"Search", &TCHMProject::Search},
    {"Favorite", &TCHMProject::Favorite},
    {"UseFolder", &TCHMProject::UseFolder},
    {"AutoTrack", &TCHMProject::AutoTrack},
    {"SelectRow", &TCHMProject::SelectRow},
    {"PlusMinus", &TCHMProject::PlusMinus},
    {"ShowSelection", &TCHMProject::ShowSelection},
    {"ShowRoot", &TCHMProject::ShowRoot},
    {"DrawLines", &TCHMProject::DrawLines},
    {"AutoExpand", &TCHMProject::AutoExpand},
    {"RightToLeft", &TCHMProject::RightToLeft},
    {"LeftScroll", &TCHMProject::LeftScroll},
    {"Border", &TCHMProject::Border},
    {"DialogFrame", &TCHMProject::DialogFrame},
    {"RaisedEdge", &TCHMProject::RaisedEdge},
    {"SunkenEdge", &TCHMProject::SunkenEdge},
    {"SavePosition", &TCHMProject::SavePosition},
    {"ContentsFont", &TCHMProject::ContentsFont},
    {"IndexFont", &TCHMProject::IndexFont},
    {"Title", &TCHMProject::Title},
    {"Language", &TCHMProject::Language},
    {"Font", &TCHMProject::Font},
    {"DefaultTopic", &TCHMProject::DefaultTopic},
};

// Values for keys missing from a file: fixed, not the values held before.
TCHMProject fileDefaults()
{
    // No flag is set below, so the fallback for a missing flag is its member initializer in
    // TCHMProject. Changing an initializer there therefore also changes how files without that key
    // are read.
    TCHMProject defaults;
    // The geometry differs from the initializers on purpose of the rule above: a new object is 600
    // by 420 at left 100, top 70, while a file without these keys gives 700 by 500 at 50, 50.
    defaults.Top = 50;
    defaults.Left = 50;
    defaults.Height = 500;
    defaults.Width = 700;
    defaults.PaneWidth = 270;
    defaults.DefaultTab = 0;
    defaults.ContentsFont = QStringLiteral(",8,0");
    defaults.IndexFont = QStringLiteral(",8,0");
    defaults.Title.clear();
    defaults.Language.clear();
    defaults.Font.clear();
    defaults.DefaultTopic.clear();
    return defaults;
}

} // namespace

void CHMProjectReadFromIni(const IniDocument &ini, const QString &section, TCHMProject &settings)
{
    ReadSettingKeys(ini, section, chmKeys, fileDefaults(), settings);
}

void CHMProjectSaveToIni(IniLineWriter &out, const QString &section, const TCHMProject &settings)
{
    // The section line has to come before the keys, since in an INI file a key belongs to the
    // nearest header above it.
    out.section(section);
    WriteSettingKeys(out, chmKeys, settings);
    out.blankLine();
}

} // namespace Orivel
