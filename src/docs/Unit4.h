#pragma once
// The window of the game rules of 05.06.04.

#include "Cp1251.h"
#include "DocumentWindow.h"

class TForm4 : public DocumentWindow {
public:
    TForm4() : DocumentWindow(cp1251::ru("Игровые правила  05.06.04")), Rule1Browser(View()) {}
    platform::HtmlView& Rule1Browser;
};
