#pragma once

class QApplication;

namespace Orivel {

// The windowed start: the component check, the splash, the main window with
// its hidden output window, then the project named on the command line (and
// an unattended build when a switch follows it) or the start dialog. Runs the
// event loop; returns the program's exit status.
int RunApplicationWindow(QApplication &app);

} // namespace Orivel
