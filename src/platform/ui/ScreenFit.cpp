/*
 * Works out a window's outer size as content plus frame, limits it to the screen's available area
 * and shifts it inside. The frame has to be known first, since geometry() and setGeometry() deal
 * with the content alone.
 */
#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

QMargins frameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

}  // namespace

QMargins FrameAllowance(const QWidget& window, const QWidget* standIn) {
    // Until a frame is known, both rectangles coincide and the margins are all zero.
    const QMargins known = frameOf(window);
    if (!known.isNull()) return known;
    if (standIn) {
        const QMargins other = frameOf(*standIn->window());
        if (!other.isNull()) return other;
    }
    const int border = 4;
    return {border, border + window.fontMetrics().height() + 14, border, border};
}

void FitToScreen(QWidget& window) {
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen) screen = owner ? owner->screen() : window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameAllowance(window, owner);
    // The floor of 1 by 1 keeps the size positive when the frame alone would fill the area.
    const QSize size = window.size().boundedTo(area.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
    const QSize outer = size.grownBy(frame);
    // Where the frame stands, or is to stand when the window is first shown.
    const QPoint at = window.frameGeometry().topLeft();
    // With an area from 0 to 1919 and an outer width of 800, x may reach 1120. When the window is
    // wider than the area, max keeps the bounds in order and the left edge wins.
    const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    // The content's place: the window system puts the frame around it.
    const QRect wanted(QPoint(x + frame.left(), y + frame.top()), size);
    if (wanted != window.geometry()) window.setGeometry(wanted);
}

}  // namespace platform
