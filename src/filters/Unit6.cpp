#include "Unit6.h"

#include "Cp1251.h"
#include "QtText.h"
#include "Unit2.h"

TForm6::TForm6(QWidget* owner, QCheckBox& chkFilter, CardList& cards, TDataModule2& dataModule,
               std::function<void()> enableTimer)
    : SwitchedToolWindow(owner, chkFilter), cards_(cards), dataModule_(dataModule), enableTimer_(std::move(enableTimer)) {
    setWindowTitle(platform::toQString(cp1251::ru("Фильтры")));
    FormCreate();
}

void TForm6::FormCreate() { cards_.SetupFilterSets({}, enableTimer_); }
