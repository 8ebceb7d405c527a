#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TfrmInsertHyperlink;
}

namespace Orivel {

// A topic chosen for a link: its project Url and its title.
struct ChosenTopic
{
    QString Url;
    QString Title;
};

// Collects a link's text, address, bookmark and window choice, and helps to
// build the address: a topic of the project, a file, a mail or web address.
// The opener fills the fields and the page's places before showing it.
class TfrmInsertHyperlink : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmInsertHyperlink(QWidget *parent = nullptr);
    ~TfrmInsertHyperlink() override;

    // The page being edited (its folder is what addresses are relative to),
    // whether it was ever saved, the project folder, and the folder a file
    // choice starts in when the address names no file.
    QString PageFile;
    bool PageSaved = true;
    QString ProjectFolder;
    QString StartFolder;

    // The bookmark names of the page being edited, CR LF separated.
    std::function<QString()> OwnBookmarkNames;
    // The select-topic dialog, preset to a project Url.
    std::function<std::optional<ChosenTopic>(const QString &url)> ChooseTopic;
    // A file dialog preset to a file or folder; empty when cancelled.
    std::function<QString(const QString &start)> ChooseFile;
    std::function<void(const QString &message)> ShowInformation;

    // Fills the fields; call RefreshBookmarks afterwards.
    void SetText(const QString &text, bool editable);
    void SetAddress(const QString &address);
    void SetBookmark(const QString &bookmark);
    void SetNewWindow(bool newWindow);
    // The bookmark list for the address: the bookmarks of the file it
    // names, or of the page itself when it is empty.
    void RefreshBookmarks();

    QString Text() const;
    bool TextEditable() const;
    QString Address() const;
    QString Bookmark() const;
    bool NewWindow() const;
    // The bookmark choices shown.
    QStringList BookmarkChoices() const;
    bool OkEnabled() const;

    // The address buttons.
    void ChooseTopicAddress();
    void ChooseFileAddress();
    void MailAddress();
    void WebAddress();
    // "移除链接": the address is emptied and the dialog confirmed.
    void RemoveLink();

private:
    bool refusedForUnsavedPage();
    void updateOk();

    std::unique_ptr<Ui::TfrmInsertHyperlink> ui;
};

} // namespace Orivel
