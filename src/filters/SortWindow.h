#pragma once
// The sort window: the order of the card list, by name, cost, life or
// moves, in either direction.

#include <array>
#include <string>

#include "data/CardList.h"
#include "data/SortOrder.h"
#include "filters/RadioGroup.h"
#include "filters/SwitchedToolWindow.h"

namespace filters {

class SortWindow : public SwitchedToolWindow {
    Q_OBJECT
public:
    SortWindow(QWidget* owner, QCheckBox& chkSort, data::CardList& cards);

    // Controls: the field ("названию", "цене", "жизням", "ходам") above the
    // direction ("по возрастанию", "по убыванию"); the first item of each
    // is checked at creation, as the start-up's order is by name, ascending.
    RadioGroup* rgField;
    RadioGroup* rgDir;

    // The ORDER BY text of each choice (data::OrderByLine): field (name,
    // cost, life, moves) times 2 plus direction (ascending 0, descending 1).
    std::array<cp1251::Text, data::kSortFieldCount * data::kSortDirectionCount> orderTexts;
    int orderIndex = 0;

    void FormCreate();
    // A pick in either group: the card list takes the chosen order and
    // reopens on its first row, under the same filter.
    void rgFieldClick();

private:
    data::CardList& cards_;
};

}  // namespace filters
