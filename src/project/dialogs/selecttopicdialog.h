#pragma once

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>

class QTreeWidgetItem;

namespace Ui {
class TfrmSelectTopic;
}

namespace Orivel {

class TOvp;
class TopicNode;

// Picks a topic or template of the project, or any page in the project
// folder, and gives back its address. The caller puts the current address
// in with SetUrl, calls Initialize, shows the dialog and on OK reads Url().
class TfrmSelectTopic : public QDialog
{
    Q_OBJECT

public:
    enum Mode { TopicsMode = 1, TemplatesMode = 2 };

    explicit TfrmSelectTopic(const TOvp &ovp, QWidget *parent = nullptr);
    ~TfrmSelectTopic() override;

    void SetUrl(const QString &url);
    QString Url() const;
    // The title of the topic chosen in the tree; empty for a file chosen
    // by name.
    QString Title() const;
    // Mode 1 keeps the table of contents and the pages outside it, any other
    // mode only the templates; selects the node whose Url is the address.
    void Initialize(int mode);

    // Asks for a page file in the project folder; tests replace it.
    std::function<QString(const QString &folder)> ChooseHtmlFile;

private:
    void copyTree();
    void selectionChanged();
    void expandAll();
    void chooseFile();
    void updateOk();

    std::unique_ptr<Ui::TfrmSelectTopic> ui;
    const TOvp &m_ovp;
    // The copy's items read their records from the project's nodes.
    QHash<const QTreeWidgetItem *, const TopicNode *> m_nodes;
};

} // namespace Orivel
