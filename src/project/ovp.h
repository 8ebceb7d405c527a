#pragma once

#include "project/docpdfsettings.h"
#include "project/chmproject.h"
#include "project/topictreemodel.h"
#include "text/fileresult.h"

#include <QByteArray>
#include <QItemSelectionModel>
#include <QObject>
#include <QString>

namespace Orivel {

// The one open project: its settings, the CHM viewer settings, the Word/PDF
// export settings and the topic tree with its three section roots. Paths are
// native in memory; the project file keeps them in its own form.
class TOvp : public QObject
{
    Q_OBJECT

public:
    explicit TOvp(QObject *parent = nullptr);
    ~TOvp() override;

    int Ver = 0;
    bool ProjectChanged = false;
    QString ProjectFilename;
    bool IsClosed = true;
    bool IsNew = true;
    int DefaultItem = 0;
    QString Dictionary;
    QString Title;
    QString RootDir; // ends with a separator
    QString DefaultTopic;
    QString CompiledFile;
    bool DefaultTemplate = true;
    QString Encoding;
    QString CustomTemplate;
    QString Language;
    bool DeleteProject = false;
    bool ViewCompiledFile = true;
    int HasChild = 0;
    int NoChild = 10;
    QString HtmlHelpTemplate;
    QString HtmlHelpTitle;
    int HtmlHelpCodepage = 0;             // not used
    bool HtmlHelpSimulateUnicode = false; // not used
    QString HtmlHelpOutputEncoding;
    bool HtmlHelpTitleSame = true;
    QByteArray HtmlHelpTemplateStream; // not used; older files carry it
    QString WebHelpDefault;
    QString WebHelpOutputFolder;
    QString WebHelpTemplate;
    QString WebHelpTitle;
    bool WebHelpDefaultSame = true;
    bool WebHelpTemplateSame = true;
    bool WebHelpTilteSame = true;
    int WebHelpLanguage = 1;
    QByteArray WebHelpTemplateStream; // not used; older files carry it
    bool StartFromRoot = true;
    bool AutoCollapse = false;
    bool DrawLines = true;
    int HeadProperties = 1;
    int PageProperties = 1;
    bool RealColorIcon = false;
    bool ShowIndex = true;
    int NavWidth = 270;
    bool WebHelpClassicFrames = false; // the frame set instead of the responsive page
    QString WebFontColor;
    QString WebBackColor;
    int WebBackground = 1;
    QString HHPFolder;
    QString SingleHtmlFilename;
    QString SingleHtmlOutputFolder;
    QString SingleHtmlTitle;
    bool SingleHtmlHasToc = false;
    bool SingleHtmlSame = true;
    QString WordFileTitle;
    bool WordFileTitleSame = true;
    QString WordFile;
    QString PDFfile;
    TCHMProject CHMSetting;
    TDocPDFSettings DocSetting; // survives clearing

    TopicTreeModel &TreeView() { return m_tree; }
    const TopicTreeModel &TreeView() const { return m_tree; }
    // The tree's selection, shared with the main window's tree view.
    QItemSelectionModel &Selection() { return m_selection; }
    TopicNode *tnTableOfContents = nullptr;
    TopicNode *tnUnvisiblePages = nullptr;
    TopicNode *tnTemplates = nullptr;

    // Empties the tree below the three roots and resets every field but the
    // export settings. Clear is the same.
    void Initialize();
    void Clear() { Initialize(); }
    void ClearTreeView();

    // Tree pictures of every topic, from their sections and icon choices.
    void SetIcon();
    void SetTocRealIcon(TopicNode *parentNode, int kind);
    void SetRealIcon(TopicNode *node, int kind);

    int NewSensitiveNumber() const;
    void AutoSensitiveNumber();

    // The project file. Reading replaces settings and tree (the caller clears
    // the project first); failures name the file and change nothing.
    FileResult ReadFromIni(const QString &fileName);
    FileResult SaveToIni(const QString &fileName);
    FileResult Save() { return SaveToIni(ProjectFilename); }
    FileResult ImportTocFromAnotherIni(const QString &fileName);

    // The section root of a topic kind (0, 1, 2); nullptr for other kinds.
    TopicNode *sectionRoot(int kind) const;

signals:
    // Raised after a project file or an imported table of contents was read.
    void OnLoad(Orivel::TOvp *sender);

private:
    friend class ProjectFile;
    void markChanged();

    TopicTreeModel m_tree;
    QItemSelectionModel m_selection;
    bool m_trackChanges = true;
};

} // namespace Orivel
