#pragma once
// The FAQ window: shows the FAQ book of the listed cards.

#include "Cp1251.h"
#include "DocumentWindow.h"

class TForm3 : public DocumentWindow {
public:
    TForm3() : DocumentWindow(cp1251::ru("ЧАВО")), FAQBrowser(View()) {}
    platform::HtmlView& FAQBrowser;
};
