// The program's entry: the application named "Raldoria", its forms, its
// event loop.  The first argument names the card database to open; without
// one the desktop part chooses it (src/desktop).  The result is 0.

#include <QCoreApplication>

#include <memory>
#include <string_view>

#include "Accessibility.h"
#include "Application.h"
#include "DesktopStart.h"
#include "DeckPart.h"
#include "Program.h"

int main(int argc, char** argv) {
    // Web pages reach screen readers in every run.
    a11y::EnableWebAccessibility();
    platform::GuardedApplication application(argc, argv);
    platform::Application::SetTitle("Raldoria");
    const desktop::ui::Start start = desktop::ui::PrepareStart(QCoreApplication::arguments().mid(1));
    if (start.ended) return 0;
    Program program;
    // Decks join the main window once every form exists (after the last,
    // Form9), and leave before the forms do.
    std::unique_ptr<decks::ui::DeckPart> deckPart;
    // Accessible names and keys for every window, the deck window's too.
    std::unique_ptr<a11y::AccessibilityPart> accessibility;
    program.OnCreated = [&](const char* name) {
        if (std::string_view(name) != "Form9") return;
        deckPart = std::make_unique<decks::ui::DeckPart>(program);
        accessibility = std::make_unique<a11y::AccessibilityPart>(program, deckPart.get());
    };
    desktop::ui::Attach(program, start);
    return RunProgram(program, start.database);
}
