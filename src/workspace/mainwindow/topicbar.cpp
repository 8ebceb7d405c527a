#include "workspace/mainwindow/topicbar.h"

#include "project/topictreemodel.h"
#include "workspace/mainwindow/treepicturelist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Orivel {

namespace {

constexpr int IconChoices = 42;

QToolButton *linkButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setEnabled(false);
    return button;
}

} // namespace

TopicBar::TopicBar(QWidget *parent)
    : QWidget(parent),
      m_icon(new QComboBox(this)),
      m_title(new QLineEdit(this)),
      m_url(new QLineEdit(this)),
      m_noLink(linkButton(tr("无链接"), this)),
      m_blankPage(linkButton(tr("链接到空白页"), this)),
      m_existingPage(linkButton(tr("链接到现有的 HTML 文件"), this))
{
    // Item n shows picture n - 1, so the item index is a topic's Icon value.
    m_icon->addItem(tr("Auto"));
    for (int i = 1; i <= IconChoices; ++i)
        m_icon->addItem(QIcon(TreePictureAt(i - 1)), QString::number(i));
    m_icon->setEnabled(false);
    m_title->setReadOnly(true);
    m_url->setReadOnly(true);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(tr("标题:"), this), 0, 1);
    layout->addWidget(m_title, 0, 2, 1, 3);
    layout->addWidget(new QLabel(tr("URL:"), this), 1, 1);
    layout->addWidget(m_url, 1, 2);
    layout->addWidget(m_noLink, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_blankPage);
    buttons->addWidget(m_existingPage);
    layout->addLayout(buttons, 1, 4);
    layout->setColumnStretch(2, 1);
    ShowNode(nullptr);
}

void TopicBar::ShowNode(const TopicNode *node)
{
    if (!node) {
        m_icon->setCurrentIndex(-1);
        m_title->clear();
        m_url->clear();
        return;
    }
    const int icon = node->data.Icon;
    m_icon->setCurrentIndex(icon >= 0 && icon <= IconChoices ? icon : 0);
    m_title->setText(node->caption);
    m_url->setText(node->data.Url);
}

} // namespace Orivel
