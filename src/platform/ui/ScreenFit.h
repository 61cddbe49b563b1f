#pragma once
// Keeps a top-level window on the screen it opens on.

#include <QMargins>

class QWidget;

namespace platform {

// What the window system adds around `window`'s content: as it is once the
// window has been shown; before that, `stand-in`'s (another window of the
// program, such as the main window), else room for a usual title bar and
// border.
QMargins FrameAllowance(const QWidget& window, const QWidget* standIn = nullptr);

// Makes `window` no larger than the available area of the screen it stands
// on (its owner's, before it is first shown), frame included, and moves it
// inside that area.  A window that fits already stays as it is.
void FitToScreen(QWidget& window);

}  // namespace platform
