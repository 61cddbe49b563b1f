#pragma once
// A tool window shown and hidden through a switch of the main window: it
// checks the switch while it is shown and unchecks it when it is hidden,
// whether a click on the switch or its own close box hid it.  The switch's
// handler, run by the change, then finds the window already as it wants it.

#include <QCheckBox>
#include <QWidget>

class SwitchedToolWindow : public QWidget {
    Q_OBJECT
public:
    // The window stays above `owner` and cannot be resized.
    SwitchedToolWindow(QWidget* owner, QCheckBox& windowSwitch);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // What the window's show and hide events do.
    virtual void FormShow();
    virtual void FormHide();

    QCheckBox& switch_;

private:
    bool placed_ = false;
};
