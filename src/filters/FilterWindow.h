#pragma once
// The filter window: the filter attributes of the card list, each with its
// values shown and its values blocked, placed as the table of attributes
// (data/FilterAttributes.h) says.
//
// Three tabs, each with two columns of dimensions.  A dimension is a grid
// of the values still shown (its lookup), ">>>" above "<<<", and the list
// box of its blocked values.  ">>>" or a double click on a grid row blocks
// the grid's current value; "<<<" or a double click on the list box
// unblocks the selected entry.  The work is done by BlockValue and
// UnblockValue of BlockedValues.h; the window only wires its controls.
// Each control has an accessible name that says which attribute it serves.
//
// Keys: Tab goes from the tab row through the open tab's dimensions as
// they stand (the left column from the top, then the right one; in each,
// the values, ">>>", "<<<" and the blocked values), then back to the tab
// row; Shift+Tab the other way.  A tab whose page has less room than it
// wants, in a window kept within the screen, scrolls.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>

#include "data/CardList.h"
#include "data/FilterAttributes.h"
#include "filters/BlockedListBox.h"
#include "filters/SwitchedToolWindow.h"
#include "platform/ui/DBGrid.h"

namespace data { class CardData; }

namespace filters {

class FilterWindow : public SwitchedToolWindow {
    Q_OBJECT
public:
    // Creating the window sets up the filter dimensions of `cards`; the
    // last step calls `enableTimer`, which arms the deferred start-up.
    FilterWindow(QWidget* owner, QCheckBox& chkFilter, data::CardList& cards, data::CardData& dataModule,
           std::function<void()> enableTimer);

    // Controls.  The tabs "Базовые", "Цена/Автор", "Дополнительные"; the
    // last is open when the window is first shown.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    // The controls of one filter attribute, named after its stem
    // (data::FilterAttribute): the grid of the values shown, ">>>", "<<<"
    // and the list of its blocked values.
    platform::DBGrid* Grid(data::Attribute attribute) const { return controlsOf(attribute).grid; }
    QPushButton* BlockButton(data::Attribute attribute) const { return controlsOf(attribute).block; }
    QPushButton* UnblockButton(data::Attribute attribute) const { return controlsOf(attribute).unblock; }
    BlockedListBox* BlockedBox(data::Attribute attribute) const { return controlsOf(attribute).box; }

    void FormCreate();

    // ">>>" and a double click on the attribute's grid: blocks the grid's
    // current value.
    void BlockCurrentValue(data::Attribute attribute);
    // "<<<" and a double click on the attribute's list box: unblocks the
    // selected entry.
    void UnblockSelectedValue(data::Attribute attribute);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    struct Controls {
        platform::DBGrid* grid = nullptr;
        QPushButton* block = nullptr;
        QPushButton* unblock = nullptr;
        BlockedListBox* box = nullptr;
    };
    const Controls& controlsOf(data::Attribute attribute) const {
        return controls_[static_cast<size_t>(data::Index(attribute))];
    }

    void createControls();
    // The controls of tab `tab` (0-based) in the order Tab takes them.
    QList<QWidget*> tabChain(int tab) const;

    // By attribute.
    std::array<Controls, data::kAttributeCount> controls_;
    data::CardList& cards_;
    data::CardData& dataModule_;
    std::function<void()> enableTimer_;
};

}  // namespace filters
