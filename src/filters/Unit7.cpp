/*
 * Builds a window with two radio groups and turns their combined choice into the card list's ORDER
 * BY text. Either group's click runs the same handler, which picks a text from a table filled
 * during construction, stores it in the shared card list and has the query composed again.
 */
#include "Unit7.h"

#include <QLayout>
#include <QVBoxLayout>

#include "Cp1251.h"
#include "QtText.h"

namespace {
QString ruText(const char* utf8) { return platform::toQString(cp1251::ru(utf8)); }
}  // namespace

TForm7::TForm7(QWidget* owner, QCheckBox& chkSort, CardList& cards) : SwitchedToolWindow(owner, chkSort), cards_(cards) {
    setWindowTitle(ruText("Сортировка"));

    rgField = new RadioGroup(ruText("Поле сортировки"),
                             {ruText("названию"), ruText("цене"), ruText("жизням"), ruText("ходам")}, this);
    rgField->setObjectName("rgField");
    rgDir = new RadioGroup(ruText("Направление сортировки"), {ruText("по возрастанию"), ruText("по убыванию")}, this);
    rgDir->setObjectName("rgDir");
    // No handler is attached yet, so these initial choices cannot recompose the query.
    rgField->SetItemIndex(0);
    rgDir->SetItemIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgField);
    layout->addWidget(rgDir);
    // The window takes the size its groups need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();
    rgField->OnClick = [this] { rgFieldClick(); };
    rgDir->OnClick = [this] { rgFieldClick(); };
}

void TForm7::FormCreate() {
    // The order must match the radio buttons; name and set tie-breakers stay ascending even in
    // descending sorts.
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

void TForm7::rgFieldClick() {
    // Life (2) descending (1) gives 2 * 2 + 1 = 5, "ORDER BY life DESC".
    orderIndex = rgField->ItemIndex() * 2 + rgDir->ItemIndex();
    cards_.sqlOrder = orderTexts.at(static_cast<size_t>(orderIndex));
    cards_.ComposeCardQuery();
}
