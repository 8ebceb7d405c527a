#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace Orivel {

class TopicNode;

// The fields of the current topic above the editor: icon chooser, title,
// URL and the three link buttons. Shown read-only until editing lands.
class TopicBar : public QWidget
{
    Q_OBJECT

public:
    explicit TopicBar(QWidget *parent = nullptr);

    // Shows node's fields; nullptr (or several selected topics) empties them.
    void ShowNode(const TopicNode *node);

    QComboBox *IconBox() const { return m_icon; }
    QLineEdit *TitleEdit() const { return m_title; }
    QLineEdit *UrlEdit() const { return m_url; }

private:
    QComboBox *m_icon;
    QLineEdit *m_title;
    QLineEdit *m_url;
    QToolButton *m_noLink;
    QToolButton *m_blankPage;
    QToolButton *m_existingPage;
};

} // namespace Orivel
