#pragma once
// The window of the game rules of 11.12.04.

#include "Cp1251.h"
#include "DocumentWindow.h"

class TForm5 : public DocumentWindow {
public:
    TForm5() : DocumentWindow(cp1251::ru("Игровые правила 11.12.04")), Rule2Browser(View()) {}
    platform::HtmlView& Rule2Browser;
};
