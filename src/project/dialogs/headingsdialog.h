#pragma once

#include "project/docpdfsettings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class TfrmHeadings;
}

namespace Orivel {

class TfrmFontDialog;

// The nine heading styles of the Word document: a preview per level and a
// button that opens the level's font dialog.
class TfrmHeadings : public QDialog
{
    Q_OBJECT

public:
    using Fonts = std::array<TDocFont, TDocPDFSettings::HeadingCount>;

    explicit TfrmHeadings(const Fonts &fonts, QWidget *parent = nullptr);
    ~TfrmHeadings() override;

    // The fonts of the nine font dialogs.
    Fonts HeadingFonts() const;
    // Opens the font dialog of level 1 to 9; Cancel there resets its controls.
    void ButtonClick(int level);
    QLabel *Preview(int level) const;

    // Shows a font dialog modally; tests replace it.
    std::function<int(TfrmFontDialog &dialog)> RunFontDialog;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Each preview shows its level's font and name.
    void Update();

    std::unique_ptr<Ui::TfrmHeadings> ui;
    std::array<TfrmFontDialog *, TDocPDFSettings::HeadingCount> m_fontDialogs{};
    std::array<QLabel *, TDocPDFSettings::HeadingCount> m_previews{};
};

} // namespace Orivel
