#pragma once

#include "workspace/tree/addtopics.h"

#include <QDialog>
#include <QList>

#include <memory>

namespace Ui {
class TfrmAddNewTopic;
}

namespace Orivel {

// Asks what the add command puts into the tree: the section (tab), the
// insert mode, the kind of item, a count or title rule, and the prebuilt
// template to copy. The caller presets it and carries out Request().
class TfrmAddNewTopic : public QDialog
{
    Q_OBJECT

public:
    // catalogueFile: the prebuilt template catalogue (templates.ini); its
    // pictures are found beside it.
    explicit TfrmAddNewTopic(const QString &catalogueFile, QWidget *parent = nullptr);
    ~TfrmAddNewTopic() override;

    // Opens on preset's tab with its kind and insert position.
    void ApplyPreset(const AddTopicPreset &preset);
    int Kind() const { return m_kind; }
    const QList<PrebuiltTemplate> &Templates() const { return m_templates; }

    // What was chosen; fileNames stays empty (the caller asks for files).
    AddTopicsRequest Request() const;

private:
    void tabChanged();
    void templateChanged();
    void updateControls();

    std::unique_ptr<Ui::TfrmAddNewTopic> ui;
    QString m_catalogueFolder;
    QList<PrebuiltTemplate> m_templates;
    int m_kind = 0;
    int m_insertPosition = 1;
};

} // namespace Orivel
