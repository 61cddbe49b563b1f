#include "SwitchedToolWindow.h"

#include <QShowEvent>

#include "Application.h"

SwitchedToolWindow::SwitchedToolWindow(QWidget* owner, QCheckBox& windowSwitch)
    : QWidget(owner, Qt::Tool), switch_(windowSwitch) {}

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
