#include "editor/commands/findbar.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace Orivel {

TFindBar::TFindBar(QWebEngineView *view, QWidget *parent)
    : QWidget(parent), m_view(view), m_edit(new QLineEdit(this)), m_result(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(tr("查找:"), this));
    m_edit->setClearButtonEnabled(true);
    layout->addWidget(m_edit, 1);
    const auto button = [this, layout](const QString &text, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        layout->addWidget(b);
        return b;
    };
    QToolButton *previous = button(QStringLiteral("▲"), tr("查找上一个 (Shift+Enter)"));
    QToolButton *next = button(QStringLiteral("▼"), tr("查找下一个 (Enter)"));
    auto *matchCase = new QCheckBox(tr("区分大小写"), this);
    layout->addWidget(matchCase);
    layout->addWidget(m_result);
    QToolButton *close = button(QStringLiteral("✕"), tr("关闭 (Esc)"));

    connect(previous, &QToolButton::clicked, this, [this] { FindNext(true); });
    connect(next, &QToolButton::clicked, this, [this] { FindNext(false); });
    connect(close, &QToolButton::clicked, this, &TFindBar::Close);
    connect(matchCase, &QCheckBox::toggled, this, [this](bool on) { m_matchCase = on; });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        FindNext(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
    connect(m_view->page(), &QWebEnginePage::findTextFinished, this,
            [this](const QWebEngineFindTextResult &result) {
                m_found = result.numberOfMatches() > 0;
                m_result->setText(m_edit->text().isEmpty() ? QString()
                                  : m_found ? tr("%1/%2").arg(result.activeMatch()).arg(result.numberOfMatches())
                                            : tr("找不到"));
                emit searched(m_found);
            });
    hide();
}

void TFindBar::Open(const QString &text)
{
    if (!text.isEmpty())
        m_edit->setText(text);
    show();
    m_edit->setFocus();
    m_edit->selectAll();
}

void TFindBar::FindNext(bool backward)
{
    QWebEnginePage::FindFlags flags;
    if (backward)
        flags |= QWebEnginePage::FindBackward;
    if (m_matchCase)
        flags |= QWebEnginePage::FindCaseSensitively;
    m_view->page()->findText(m_edit->text(), flags);
}

void TFindBar::Close()
{
    m_view->page()->findText(QString());
    m_result->clear();
    hide();
    m_view->setFocus();
}

void TFindBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace Orivel
