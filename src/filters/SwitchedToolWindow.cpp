#include "SwitchedToolWindow.h"

#include <QShowEvent>
#include <algorithm>

#include "Application.h"

SwitchedToolWindow::SwitchedToolWindow(QWidget* owner, QCheckBox& windowSwitch)
    : QWidget(owner, Qt::Tool), switch_(windowSwitch) {}

void SwitchedToolWindow::setVisible(bool visible) {
    if (visible && !placed_ && parentWidget()) {
        // The first time, over the card view and below the toolbar, so that
        // the grid and the switches stay in reach; the window system may
        // place it anew.
        placed_ = true;
        // The layout has not fixed the size yet; its hint is that size.
        const QRect owner = parentWidget()->geometry();
        const int x = std::max(owner.left() + 300, owner.right() - sizeHint().width() - 24);
        move(x, owner.top() + 70);
    }
    QWidget::setVisible(visible);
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
