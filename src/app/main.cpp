// The program's entry: the application named "Raldoria", its forms, its
// event loop.  The command line (CommandLine.h) may name the card database
// to open; without one the desktop part chooses it (src/desktop).  The
// result is 0 once the main window has closed or the help or version was
// printed, 1 when the database could not be opened, 2 for a usage error.

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "a11y/Accessibility.h"
#include "app/CommandLine.h"
#include "decks/ui/DeckPart.h"
#include "desktop/ui/DesktopStart.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/Application.h"
#include "search/ui/SearchBar.h"

namespace {

// Prints the help or the version, or says what is wrong with the line;
// the result is the exit status.
int answer(const app::CommandLine& line) {
    switch (line.action) {
        case app::CommandLine::Action::Help: std::fputs(app::CommandLineHelp().c_str(), stdout); return EXIT_SUCCESS;
        case app::CommandLine::Action::Version: std::fputs(app::CommandLineVersion().c_str(), stdout); return EXIT_SUCCESS;
        case app::CommandLine::Action::Error:
            std::fputs(app::CommandLineUsageError(line.error).c_str(), stderr);
            return app::kUsageErrorStatus;
        case app::CommandLine::Action::Run: break;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Help and version need no display: they are answered before the
    // application connects to one.  Qt's own options are still on this
    // line, so an option unknown here may be Qt's: the line is read again
    // once Qt has taken them.
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i) arguments.append(QFile::decodeName(argv[i]));
        const app::CommandLine early = app::ParseCommandLine(arguments);
        if (early.action == app::CommandLine::Action::Help || early.action == app::CommandLine::Action::Version)
            return answer(early);
    }
    // Web pages reach screen readers in every run.
    a11y::EnableWebAccessibility();
    platform::GuardedApplication application(argc, argv);
    platform::Application::SetTitle("Raldoria");
    const app::CommandLine line = app::ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (line.action != app::CommandLine::Action::Run) return answer(line);
    const desktop::ui::Start start = desktop::ui::PrepareStart(line.database);
    // The error box has said why; the run has failed.
    if (start.ended) return EXIT_FAILURE;
    // The windows, in their fixed order, on the chosen database.
    mainwindow::Program program;
    if (!mainwindow::CreateWindows(program, start.database)) return EXIT_FAILURE;
    mainwindow::MainWindow& window = *program.mainWindow;
    // Then each part, which joins the main window through its face: the
    // database's pages folder, the page commands' progress and the Файл
    // menu's databases; the search field; the deck switch, window and menu;
    // assistive tools over the whole application.  The parts leave before
    // the windows do.
    desktop::ui::Attach(window, start);
    auto* search = new search::SearchBar(window);  // the window owns it
    decks::ui::DeckPart decks(window);
    decks.OfferToSearch(*search);  // колода:можно
    a11y::AccessibilityPart accessibility;
    return platform::Application::Run();
}
