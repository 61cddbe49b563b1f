#pragma once
// A tool window shown and hidden through a switch of the main window: it
// checks the switch while it is shown and unchecks it when it is hidden,
// whether a click on the switch or its own close box hid it.  The switch's
// handler, run by the change, then finds the window already as it wants it.
//
// Each time it shows, the window fits the screen it opens on: it stands
// within the screen's available geometry, frame included, and is no larger
// than that.  A window of fixed size takes the size its layout asks for, as
// far as the screen allows, and cannot be resized; with less room than its
// controls want it scrolls them (ScrollSheet).

#include <QCheckBox>
#include <QWidget>

namespace filters {

class SwitchedToolWindow : public QWidget {
    Q_OBJECT
public:
    enum class Sizing { Resizable, Fixed };

    // The window stays above `owner`.
    SwitchedToolWindow(QWidget* owner, QCheckBox& windowSwitch, Sizing sizing = Sizing::Resizable);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // What the window's show and hide events do.
    virtual void FormShow();
    virtual void FormHide();

    QCheckBox& switch_;

private:
    // Sets the window's fixed size and its place for the screen it opens on.
    void fitToScreen();

    const Sizing sizing_;
    bool placed_ = false;
};

}  // namespace filters
