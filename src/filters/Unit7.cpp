#include "Unit7.h"

#include "Cp1251.h"
#include "QtText.h"

TForm7::TForm7(QWidget* owner, QCheckBox& chkSort, CardList& cards) : SwitchedToolWindow(owner, chkSort), cards_(cards) {
    setWindowTitle(platform::toQString(cp1251::ru("Сортировка")));
    FormCreate();
}

void TForm7::FormCreate() {
    orderTexts = {
        "ORDER BY card_name ASC, card_nset ASC",
        "ORDER BY card_name DESC, card_nset ASC",
        "ORDER BY type_index ASC, cost ASC, card_name ASC, card_nset ASC",
        "ORDER BY type_index DESC, cost DESC, card_name ASC, card_nset ASC",
        "ORDER BY life ASC, card_name ASC, card_nset ASC",
        "ORDER BY life DESC, card_name ASC, card_nset ASC",
        "ORDER BY move ASC, card_name ASC, card_nset ASC",
        "ORDER BY move DESC, card_name ASC, card_nset ASC",
    };
}
