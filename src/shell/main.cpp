// The program's entry: the application named "Raldoria", its forms, its
// event loop.  The arguments are not read; the result is 0.

#include <memory>
#include <string_view>

#include "Application.h"
#include "DeckPart.h"
#include "Program.h"

int main(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    platform::Application::SetTitle("Raldoria");
    Program program;
    // Decks join the main window once every form exists (after the last,
    // Form9), and leave before the forms do.
    std::unique_ptr<decks::ui::DeckPart> deckPart;
    program.OnCreated = [&](const char* name) {
        if (std::string_view(name) == "Form9") deckPart = std::make_unique<decks::ui::DeckPart>(program);
    };
    return RunProgram(program);
}
