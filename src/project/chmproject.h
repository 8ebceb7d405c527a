#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Orivel {

// Settings of a compiled-help build: the look of the viewer window and the
// working values one build fills in. The stored fields are saved with the
// project; the working ones are set afresh for each build, and
// output/chmprojectwriter writes and compiles the project files from them.
class TCHMProject
{
public:
    using TextCallback = std::function<void(const QString &)>;

    // Copies the stored fields only; AutoSearch, the callbacks, the bit sets
    // and the working texts stay as they are.
    void Assign(const TCHMProject &source);

    // Window-definition bit sets computed from the flags below.
    void SetToolbar();
    void SetFace();
    void SetWindow();
    void SetWindowEx();
    void SetWinStyle();
    void SetWinStyleEx();

    // Viewer window in pixels.
    int Top = 70;
    int Left = 100;
    int Height = 420;
    int Width = 600;
    int PaneWidth = 200;
    int DefaultTab = 0; // 0 contents, 1 index, 2 search, 3 favourites
    bool AutoSearch = true; // working: list every file of SourceFolder
    TextCallback pLOGSTRING; // working: compiler log lines
    TextCallback pPROGRESS;  // working: compiler progress lines
    bool ShowMSDNMenu = false;
    bool ShowPanesToolbar = true;
    bool ShowPane = true;
    bool HideToolbar = false;
    bool HideToolbarText = false;
    bool StayOnTop = false;
    bool Maximize = false;
    // Toolbar buttons.
    bool Hide = true;
    bool Locate = true;
    bool Back = true;
    bool bForward = true;
    bool Stop = true;
    bool Refresh = true;
    bool Home = true;
    bool Print = true;
    bool Option = true;
    bool Jump1 = false;
    bool Jump2 = false;
    bool AutoShowHide = false;
    bool AutoSync = true;
    // Panes; Content and Index also decide whether those files are written.
    bool Content = true;
    bool Index = true;
    bool Search = true;
    bool Favorite = true;
    bool UseFolder = false;
    // Contents tree styles.
    bool AutoTrack = false;
    bool SelectRow = false;
    bool PlusMinus = true;
    bool ShowSelection = true;
    bool ShowRoot = true;
    bool DrawLines = true;
    bool AutoExpand = false;
    bool RightToLeft = false;
    bool LeftScroll = false;
    bool Border = false;
    bool DialogFrame = false;
    bool RaisedEdge = false;
    bool SunkenEdge = false;
    bool SavePosition = false;
    // "face,size,charset"; an empty face is the viewer's default.
    QString ContentsFont = QStringLiteral(",8,0");
    QString IndexFont = QStringLiteral(",8,0");
    QString Title;
    QString Language; // "0x" + four hex digits
    QString Font;
    QString DefaultTopic; // with "/" separators
    // Working: the bit sets.
    int Toolbar = 0;
    int Face = 0;
    int Window = 0;
    int WindowEx = 0;
    int WinStyle = 0;
    int WinStyleEx = 0;
    // Working: one build's files and texts.
    QStringList Files;
    QString Folder;
    QString SourceFolder; // relative to Folder
    QString CHM;
    QString TOC;
    QString IndexList;
    QString Alias;
    QString Map;
    QString HHPFile;
    QString HHCFile;
    QString HHKFile;
    QString HFile;
    QString LOGFile;
    // Working: code page of the project's language. Titles, the index and the
    // texts the viewer shows are written in it; 0 is the system's.
    int CodePage = 0;
    TextCallback OnInfo;
};

} // namespace Orivel
