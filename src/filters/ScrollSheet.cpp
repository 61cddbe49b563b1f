/*
 * Wraps one sheet in a scroll area that follows the keyboard focus and reports a preferred size to
 * the surrounding layout.
 */
#include "filters/ScrollSheet.h"

#include <QApplication>

namespace filters {

ScrollSheet::ScrollSheet(QWidget* sheet, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(sheet);
    // The signal covers the whole application, so controls outside this sheet must be filtered
    // out; `now` is null when no widget gains the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now)) ShowControl(now);
    });
}

void ScrollSheet::ShowControl(QWidget* control) {
    const QRect area(control->mapTo(widget(), QPoint(0, 0)), control->size());
    // Halving rounds down, hence the extra pixel: a control 101 wide gets margins of 51 about its
    // centre.
    if (area.width() <= viewport()->width() && area.height() <= viewport()->height())
        ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1, area.height() / 2 + 1);
    else
        // Too large to be seen whole: where its cursor or current row is.
        ensureWidgetVisible(control, 0, 0);
}

void ScrollSheet::SetNaturalSize(QSize size) {
    natural_ = size;
    updateGeometry();
}

QSize ScrollSheet::sizeHint() const {
    if (natural_.isValid()) return natural_;
    const int frame = 2 * frameWidth();
    return (widget() ? widget()->sizeHint() : QSize()) + QSize(frame, frame);
}

}  // namespace filters
