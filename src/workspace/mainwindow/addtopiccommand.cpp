// The main window's add command: the add-topic dialog preset from the
// command's tag, the file dialog for existing pages, the questions of copying
// a prebuilt template, then the core's AddTopics.
#include "workspace/mainwindow/mainwindow.h"

#include "workspace/dialogs/addtopicdialog.h"
#include "workspace/tree/addtopics.h"
#include "workspace/tree/treeexpansion.h"
#include "workspace/tree/treeselection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTreeView>

namespace Orivel {

namespace {

class TemplateCopyDialogs : public TemplateCopyPrompts
{
public:
    explicit TemplateCopyDialogs(QWidget *parent) : m_parent(parent) {}

    std::optional<QString> askFolderName(const QString &proposal, const QString &prompt) override
    {
        bool ok = false;
        const QString name = QInputDialog::getText(
            m_parent, QCoreApplication::translate("Orivel::TfrmMain", "Folder"), prompt,
            QLineEdit::Normal, proposal, &ok);
        if (!ok)
            return std::nullopt;
        return name;
    }
    void showError(const QString &message) override
    {
        QMessageBox::critical(m_parent, QString(), message);
    }
    bool askSetDefault(const QString &question) override
    {
        return QMessageBox::information(m_parent, QString(), question,
                                        QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    }

private:
    QWidget *m_parent;
};

} // namespace

QString TfrmMain::TemplateCatalogueFile()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("templates/templates.ini"));
}

void TfrmMain::installAddTopicDialogs()
{
    RunAddTopicDialog = [](TfrmAddNewTopic &dialog) { return dialog.exec() == QDialog::Accepted; };
    ChooseHtmlFiles = [this](const QString &folder) {
        return QFileDialog::getOpenFileNames(this, tr("Select HTML files"), folder,
                                             tr("HTML file (*.html *.htm)"));
    };
}

void TfrmMain::addTopic(int tag)
{
    if (!m_tree->isEnabled()) // no project open
        return;
    TfrmAddNewTopic dialog(TemplateCatalogueFile(), this);
    dialog.ApplyPreset(AddTopicPresetFor(tag, CurrentNode(m_ovp)));
    if (!RunAddTopicDialog(dialog))
        return;
    AddTopicsRequest request = dialog.Request();
    if (request.type == AddItemType::ExistingFiles) {
        request.fileNames = ChooseHtmlFiles(m_ovp.RootDir);
        if (request.fileNames.isEmpty())
            return;
    }

    TemplateCopyDialogs prompts(this);
    AddTopicsResult result;
    runTreeCommand([&] {
        result = AddTopics(m_ovp, request, &prompts);
        // New nodes must be seen: open their parents.
        for (TopicNode *node : std::as_const(result.added)) {
            for (TopicNode *parent = node->parent();
                 parent && parent != m_ovp.TreeView().invisibleRoot(); parent = parent->parent())
                SetNodeExpanded(m_ovp, parent, true);
        }
    });
    if (result.editTitle)
        m_tree->edit(m_ovp.Selection().currentIndex());
}

} // namespace Orivel
