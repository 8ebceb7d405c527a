#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TfrmSelectWhenStart;
}

namespace Orivel {

// The entries of the start dialog's project list: the recent projects, or
// only the sample project when there are none; the sample in the documents
// folder wins over the one beside the program. Shown in the
// "<My Documents>" form.
QStringList StartDialogEntries(const QStringList &recentProjects, const QString &documentsFolder,
                               const QString &programFolder);

// The dialog that asks at start what to open.
class TfrmSelectWhenStart : public QDialog
{
    Q_OBJECT

public:
    enum class Choice { NewProject, OpenProject, RecentProject };

    TfrmSelectWhenStart(const QStringList &entries, QWidget *parent = nullptr);
    ~TfrmSelectWhenStart() override;

    Choice SelectedChoice() const;
    int NewKind() const;
    // The chosen list entry with "<My Documents>" expanded back.
    QString SelectedFile() const;
    // Whether the first choice (create a project) is offered.
    void SetNewProjectAvailable(bool available);

private:
    void updateEnabled();

    std::unique_ptr<Ui::TfrmSelectWhenStart> ui;
};

} // namespace Orivel
