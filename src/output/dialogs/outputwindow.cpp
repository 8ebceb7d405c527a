#include "output/dialogs/outputwindow.h"

#include "ui_outputwindow.h"

#include <QCoreApplication>

namespace Orivel {

TfrmOutput::TfrmOutput(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ui(std::make_unique<Ui::TfrmOutput>())
{
    ui->setupUi(this);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
}

TfrmOutput::~TfrmOutput() = default;

void TfrmOutput::Clear()
{
    ui->memo->clear();
}

void TfrmOutput::AddLine(const QString &line)
{
    ui->memo->appendPlainText(line);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TfrmOutput::Text() const
{
    return ui->memo->toPlainText();
}

} // namespace Orivel
