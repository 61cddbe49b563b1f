#pragma once
// The parts the program's entry (src/app/main.cpp) adds to the windows, in
// its order, for the window tests that need them: the search field, the
// deck part, the accessibility part.

#include <memory>

#include "a11y/Accessibility.h"
#include "decks/ui/DeckPart.h"
#include "mainwindow/MainWindow.h"
#include "search/ui/SearchBar.h"

namespace window_support {

struct ProgramParts {
    explicit ProgramParts(mainwindow::MainWindow& window)
        : search(new search::SearchBar(window)),
          decks(std::make_unique<decks::ui::DeckPart>(window)),
          accessibility(std::make_unique<a11y::AccessibilityPart>()) {
        decks->OfferToSearch(*search);
    }
    ~ProgramParts() {
        accessibility.reset();
        decks.reset();
    }
    ProgramParts(const ProgramParts&) = delete;
    ProgramParts& operator=(const ProgramParts&) = delete;

    search::SearchBar* search;  // the window owns it
    std::unique_ptr<decks::ui::DeckPart> decks;
    std::unique_ptr<a11y::AccessibilityPart> accessibility;
};

}  // namespace window_support
