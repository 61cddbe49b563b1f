#pragma once
// The sort window: the order of the card list, by name, cost, life or
// moves, in either direction.

#include <array>
#include <string>

#include "CardList.h"
#include "SwitchedToolWindow.h"

class TForm7 : public SwitchedToolWindow {
    Q_OBJECT
public:
    TForm7(QWidget* owner, QCheckBox& chkSort, CardList& cards);

    // The ORDER BY text of each choice: field (name, cost, life, moves)
    // times 2 plus direction (ascending 0, descending 1).
    std::array<std::string, 8> orderTexts;
    int orderIndex = 0;

    void FormCreate();

private:
    CardList& cards_;
};
