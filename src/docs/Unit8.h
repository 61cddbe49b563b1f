#pragma once
// The window of the tournament rules.

#include "Cp1251.h"
#include "DocumentWindow.h"

class TForm8 : public DocumentWindow {
public:
    TForm8() : DocumentWindow(cp1251::ru("Турнирные правила")), Rule3Browser(View()) {}
    platform::HtmlView& Rule3Browser;
};
