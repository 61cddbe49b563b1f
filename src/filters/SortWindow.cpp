#include "filters/SortWindow.h"

#include <QAbstractButton>
#include <QLayout>
#include <QVBoxLayout>

#include "filters/ScrollSheet.h"
#include "platform/Cp1251.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/QtText.h"

namespace filters {

namespace {
QString ruText(const char* utf8) { return platform::toQString(cp1251::ru(utf8)); }
}  // namespace

SortWindow::SortWindow(QWidget* owner, QCheckBox& chkSort, data::CardList& cards)
    : SwitchedToolWindow(owner, chkSort, Sizing::Fixed), cards_(cards) {
    setWindowTitle(ruText("Сортировка"));

    // The two groups stand on a sheet that scrolls should the screen be
    // smaller than they are.
    auto* sheet = new QWidget;
    rgField = new RadioGroup(ruText("Поле сортировки"),
                             {ruText("названию"), ruText("цене"), ruText("жизням"), ruText("ходам")}, sheet);
    rgField->setObjectName("rgField");
    rgDir = new RadioGroup(ruText("Направление сортировки"), {ruText("по возрастанию"), ruText("по убыванию")}, sheet);
    rgDir->setObjectName("rgDir");
    rgField->SetItemIndex(0);
    rgDir->SetItemIndex(0);
    for (RadioGroup* group : {rgField, rgDir}) {
        platform::SetAccessibleName(group, group->title(), ruText("Стрелки выбирают вариант"));
        for (int i = 0; i < group->Count(); ++i)
            platform::SetAccessibleName(group->Button(i), group->title() + ruText(": ") + group->Button(i)->text());
    }
    auto* groups = new QVBoxLayout(sheet);
    groups->addWidget(rgField);
    groups->addWidget(rgDir);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScrollSheet(sheet, this));
    // The window takes the size its groups need, as far as the screen
    // allows, and cannot be resized (SwitchedToolWindow).
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    FormCreate();
    rgField->OnClick = [this] { rgFieldClick(); };
    rgDir->OnClick = [this] { rgFieldClick(); };
}

void SortWindow::FormCreate() {
    // The groups' items stand in the order of the card data's fields and
    // directions.
    for (size_t i = 0; i < orderTexts.size(); ++i)
        orderTexts[i] = data::OrderByLine(static_cast<data::SortField>(i / data::kSortDirectionCount),
                                          static_cast<data::SortDirection>(i % data::kSortDirectionCount));
}

void SortWindow::rgFieldClick() {
    orderIndex = rgField->ItemIndex() * 2 + rgDir->ItemIndex();
    cards_.sqlOrder = orderTexts.at(static_cast<size_t>(orderIndex));
    cards_.ComposeCardQuery();
}

}  // namespace filters
