#include "filters/SwitchedToolWindow.h"

#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "platform/ui/Accessible.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenFit.h"

namespace filters {

SwitchedToolWindow::SwitchedToolWindow(QWidget* owner, QCheckBox& windowSwitch, Sizing sizing)
    : QWidget(owner, Qt::Tool), switch_(windowSwitch), sizing_(sizing) {
    // Esc hides the window; its switch follows.
    platform::AddEscapeKey(*this, true);
}

void SwitchedToolWindow::setVisible(bool visible) {
    if (visible) fitToScreen();
    QWidget::setVisible(visible);
}

void SwitchedToolWindow::fitToScreen() {
    QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen) return;
    if (sizing_ == Sizing::Fixed) {
        const QSize most = screen->availableGeometry().size().shrunkBy(platform::FrameAllowance(*this, owner));
        setFixedSize(sizeHint().boundedTo(most.expandedTo(QSize(1, 1))));
    }
    if (!placed_ && owner) {
        // The first time, over the card view and below the toolbar, so that
        // the grid and the switches stay in reach; the window system may
        // place it anew.
        const QRect ownerArea = owner->geometry();
        move(QPoint(std::max(ownerArea.left() + 300, ownerArea.right() - width() - 24), ownerArea.top() + 70));
    }
    placed_ = true;
    platform::FitToScreen(*this);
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

}  // namespace filters
