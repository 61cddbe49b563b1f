#pragma once
// The filter window: the twelve filter dimensions of the card list, each
// with its values shown and its values blocked.

#include <functional>

#include "CardList.h"
#include "SwitchedToolWindow.h"

class TDataModule2;

class TForm6 : public SwitchedToolWindow {
    Q_OBJECT
public:
    // Creating the window sets up the filter dimensions of `cards`; the
    // last step calls `enableTimer`, which arms the deferred start-up.
    TForm6(QWidget* owner, QCheckBox& chkFilter, CardList& cards, TDataModule2& dataModule,
           std::function<void()> enableTimer);

    void FormCreate();

private:
    CardList& cards_;
    TDataModule2& dataModule_;
    std::function<void()> enableTimer_;
};
