// The program's entry.  It opens the card database of the current folder,
// composes the card list as the start-up does and reports how many cards
// it lists.  It reads no arguments and returns 0, also after an error,
// which it reports with its message.

#include <array>
#include <exception>
#include <iostream>

#include "CardList.h"
#include "Cp1251.h"
#include "Unit2.h"

int main() {
    try {
        TDataModule2 dataModule;
        CardList cardList(dataModule);
        cardList.SetupFilterSets({}, nullptr);
        cardList.ComposeInitialList();
        std::cout << cp1251::toUtf8(cp1251::ru("Энциклопедия Ралдора: карт в списке: ")) << dataModule.ADOGlobal.RecordCount()
                  << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "Raldoria: " << cp1251::toUtf8(e.what()) << std::endl;
    } catch (...) {
        std::cerr << "Raldoria: " << std::endl;
    }
    return 0;
}
