#pragma once
// The catalogue window: shows the full catalogue of the listed cards.

#include "Cp1251.h"
#include "DocumentWindow.h"

class TForm9 : public DocumentWindow {
public:
    TForm9() : DocumentWindow(cp1251::ru("Каталог")), CatalogBrowser(View()) {}
    platform::HtmlView& CatalogBrowser;
};
