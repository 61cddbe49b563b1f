#include "SwitchedToolWindow.h"

#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "Application.h"

SwitchedToolWindow::SwitchedToolWindow(QWidget* owner, QCheckBox& windowSwitch, Sizing sizing)
    : QWidget(owner, Qt::Tool), switch_(windowSwitch), sizing_(sizing) {}

void SwitchedToolWindow::setVisible(bool visible) {
    if (visible) fitToScreen();
    QWidget::setVisible(visible);
}

void SwitchedToolWindow::fitToScreen() {
    QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = frameAllowance();
    const QSize most = room.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    if (sizing_ == Sizing::Fixed)
        setFixedSize(sizeHint().boundedTo(most));
    else if (size().boundedTo(most) != size())
        resize(size().boundedTo(most));

    // The frame's top left corner, as a window's position is.
    QPoint at = pos();
    if (!placed_ && owner) {
        // The first time, over the card view and below the toolbar, so that
        // the grid and the switches stay in reach; the window system may
        // place it anew.
        const QRect ownerArea = owner->geometry();
        at = QPoint(std::max(ownerArea.left() + 300, ownerArea.right() - width() - 24), ownerArea.top() + 70);
    }
    placed_ = true;
    const QSize outer = size().grownBy(frame);
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.left() + room.width() - outer.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.top() + room.height() - outer.height())));
    move(at);
}

QMargins SwitchedToolWindow::frameAllowance() const {
    if (const QWindow* window = windowHandle()) {
        const QMargins known = window->frameMargins();
        if (!known.isNull()) return known;
    }
    const int border = 4;
    return {border, border + fontMetrics().height() + 14, border, border};
}

void SwitchedToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show (the owner restored from the task bar) is the
    // window system's, not a show of this window.
    if (!event->spontaneous()) platform::Application::Guard([this] { FormShow(); });
}

void SwitchedToolWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) platform::Application::Guard([this] { FormHide(); });
}

void SwitchedToolWindow::FormShow() { switch_.setChecked(true); }

void SwitchedToolWindow::FormHide() { switch_.setChecked(false); }
