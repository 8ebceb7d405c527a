#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QWebEngineView;

namespace Orivel {

// The editor's find bar: the engine finds and marks the text in the page
// (forwards or backwards, with or without regard to case); Escape or the
// close button hides the bar and gives the page the focus back.
class TFindBar : public QWidget
{
    Q_OBJECT

public:
    explicit TFindBar(QWebEngineView *view, QWidget *parent = nullptr);

    // Shows the bar with the text to find (the selected text, when given).
    void Open(const QString &text = QString());
    void FindNext(bool backward = false);
    void Close();

    QLineEdit *Edit() const { return m_edit; }
    // Whether the last search found the text; the bar says so too.
    bool LastFound() const { return m_found; }

signals:
    void searched(bool found);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWebEngineView *m_view;
    QLineEdit *m_edit;
    QLabel *m_result;
    bool m_matchCase = false;
    bool m_found = false;
};

} // namespace Orivel
