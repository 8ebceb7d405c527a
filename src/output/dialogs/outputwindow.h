#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfrmOutput;
}

namespace Orivel {

// The build-output window: the lines a build reports, kept on top of the
// main window without blocking it, open until the user closes it.
class TfrmOutput : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmOutput(QWidget *parent = nullptr);
    ~TfrmOutput() override;

    void Clear();
    // Adds a line and lets the event loop run, so the window keeps painting
    // while a long build runs on the user-interface thread.
    void AddLine(const QString &line);
    QString Text() const;

private:
    std::unique_ptr<Ui::TfrmOutput> ui;
};

} // namespace Orivel
