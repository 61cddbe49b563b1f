#pragma once
// The list box of a filter dimension's blocked values: one entry per
// blocked value, its name as text and its key in a CFilter that the entry
// owns, in the order the values were blocked (never sorted).

#include <QListWidget>
#include <functional>
#include <memory>
#include <string>

#include "data/CSet.h"

namespace filters {

class BlockedListBox : public QListWidget, public data::BlockedList {
    Q_OBJECT
public:
    explicit BlockedListBox(QWidget* parent = nullptr);

    // `text` is Windows-1251.
    void Append(const cp1251::Text& text, std::unique_ptr<data::CFilter> filter) override;
    int SelectedIndex() const override;
    data::CFilter& FilterAt(int index) const override;
    // Afterwards no entry is selected.
    std::unique_ptr<data::CFilter> TakeSelected() override;

    // A double click of the left button anywhere on the box, after the
    // press has selected the entry under it (if any); runs inside the
    // application's guard.
    std::function<void()> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace filters
