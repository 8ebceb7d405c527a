#pragma once

#include "editor/control/domobjects.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TfrmPicture;
}

namespace Orivel {

// The picture dialog: source, alternative text, alignment, border and
// spacing of the picture at the caret, written back on "确定". Only the
// fields the author changed are written.
class TfrmPicture : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPicture(QWidget *parent = nullptr);
    ~TfrmPicture() override;

    // Reads the picture; false (fields empty) when the element is none.
    bool initialize(const DomElement &picture);
    // Writes the changed fields into the picture.
    void Apply();
    void accept() override;

    // "浏览器": the new source text for the current one; a null string when
    // the author cancelled.
    std::function<QString(const QString &current)> ChoosePicture;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Fields
    {
        QString Source, Text, Border, Hspace, Vspace, Width, Height;
        int Align = 0;
        bool WidthPercent = false, HeightPercent = false;
        bool operator==(const Fields &) const = default;
    };
    Fields shownFields() const;
    void cbAlignClick();

    std::unique_ptr<Ui::TfrmPicture> ui;
    DomElement m_picture;
    Fields m_shown;
    QString m_readWidth, m_readHeight;
};

} // namespace Orivel
