#pragma once
// A sheet of controls that scrolls when its window, kept within the
// screen, has less room than the sheet wants.
//
// A frameless scroll area around one sheet.  Where there is room the sheet
// takes the whole viewport; below the sheet's minimum size the viewport
// scrolls.  The area asks for the sheet's full size (or `natural`, when
// set), where a plain QScrollArea caps its wish at a few dozen lines of
// text.  The area itself takes no focus, and a control of the sheet that
// takes it (by Tab, a click or an assistive tool) is scrolled into view.

#include <QScrollArea>

namespace filters {

class ScrollSheet : public QScrollArea {
    Q_OBJECT
public:
    // The area owns `sheet`.
    explicit ScrollSheet(QWidget* sheet, QWidget* parent = nullptr);

    // What the sheet wants, in place of its own size hint; an invalid size
    // goes back to the hint.
    void SetNaturalSize(QSize size);

    QSize sizeHint() const override;

    // Scrolls `control`, a control of the sheet, into view: whole where the
    // view can hold it (Qt's ensureWidgetVisible shows only a list's
    // current row), else where its cursor or current row is.
    void ShowControl(QWidget* control);

private:
    QSize natural_;
};

}  // namespace filters
