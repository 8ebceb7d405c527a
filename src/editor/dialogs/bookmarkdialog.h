#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

namespace Ui {
class TBookmarks;
}

namespace Orivel {

// Asks for a bookmark's name and lists the page's other bookmarks. For an
// existing bookmark the dialog also offers to clear it.
class TBookmarks : public QDialog
{
    Q_OBJECT

public:
    // The result when "清除" closed the dialog: the bookmark is removed.
    enum : int { Cleared = 2 };

    explicit TBookmarks(QWidget *parent = nullptr);
    ~TBookmarks() override;

    void SetNames(const QStringList &names);
    void SetName(const QString &name);
    QString Name() const;
    // An existing bookmark is edited: "清除" shows.
    void SetEditing(bool editing);

    // Presses "确定": the name is taken only when it holds no forbidden
    // character; otherwise the warning is shown and the dialog stays.
    void Confirm();

    std::function<void(const QString &warning)> ShowWarning;

private:
    void updateOk();

    std::unique_ptr<Ui::TBookmarks> ui;
};

} // namespace Orivel
