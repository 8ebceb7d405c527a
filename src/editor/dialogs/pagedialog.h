#pragma once

#include "editor/control/domobjects.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;

namespace Ui {
class TfrmPageProperties;
}

namespace Orivel {

class TframSelectColor;

// The page dialog: the body's background picture and colour, text and link
// colours and margins, written back on "确定". Only the fields the author
// changed are written.
class TfrmPageProperties : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPageProperties(QWidget *parent = nullptr);
    ~TfrmPageProperties() override;

    void initialize(const DomElement &body);
    void Apply();
    void accept() override;

    // "...": the new background picture text for the current one; a null
    // string when the author cancelled.
    std::function<QString(const QString &current)> ChoosePicture;

private:
    struct ColorField
    {
        const char *Attribute;
        QCheckBox *Box;
        TframSelectColor *Frame;
    };
    QList<ColorField> colorFields() const;
    QStringList shownFields() const;
    void Action1Update();

    std::unique_ptr<Ui::TfrmPageProperties> ui;
    DomElement m_body;
    QStringList m_shown;
};

} // namespace Orivel
