#pragma once

#include <QSize>

class QSettings;

namespace Orivel {

// The main window's remembered place and look.
struct WindowState
{
    int left = 50;
    int top = 50;
    int height = 650;
    int width = 900;
    int navWidth = 270;
    bool maximized = true;
    bool showBorder = true;
    bool showDetail = false;
    bool operator==(const WindowState &) const = default;
};

// Reads the stored state, keeping the window on a screen of the given size
// and at least 918 x 700. Any missing or non-integer value gives all the
// defaults above, which are applied as they stand.
WindowState LoadWindowState(const QSettings &settings, QSize screen);
void SaveWindowState(QSettings &settings, const WindowState &state);

} // namespace Orivel
