#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace Orivel {

class TopicNode;

// The fields of the current topic above the editor: icon chooser, title,
// URL and the three link buttons. Only what the author does in them is
// reported (filling them from the model reports nothing).
class TopicBar : public QWidget
{
    Q_OBJECT

public:
    explicit TopicBar(QWidget *parent = nullptr);

    // Shows node's fields; nullptr (or several selected topics) empties them.
    void ShowNode(const TopicNode *node);
    // What the URL box shows while the topic's page is open.
    void ShowUrlText(const QString &text);
    // Which fields take input: the icon box also for several topics; title,
    // URL and link buttons for one topic.
    void SetFieldsEnabled(bool icon, bool titleAndUrl);
    // The link buttons that change something for the URL box's text.
    void UpdateLinkButtons();

    QComboBox *IconBox() const { return m_icon; }
    QLineEdit *TitleEdit() const { return m_title; }
    QLineEdit *UrlEdit() const { return m_url; }
    QToolButton *BlankPageButton() const { return m_blankPage; }
    QToolButton *ExistingPageButton() const { return m_existingPage; }
    QToolButton *NoLinkButton() const { return m_noLink; }

signals:
    void titleEdited(const QString &title);
    // The URL box was left after its text was changed.
    void urlEdited(const QString &url);
    void iconChosen(int icon);
    void linkToBlankPage();
    void linkToExistingPage();
    void linkToNothing();

private:
    QComboBox *m_icon;
    QLineEdit *m_title;
    QLineEdit *m_url;
    QToolButton *m_noLink;
    QToolButton *m_blankPage;
    QToolButton *m_existingPage;
};

} // namespace Orivel
