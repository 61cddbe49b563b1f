#pragma once
// The fixture of the window tests: the program's windows on a card
// database of the test's own, with a private registry store, optionally
// the parts the program's entry adds, the deferred start-up run at once and
// the main window shown.

#include <QString>
#include <memory>
#include <string>

#include "MainWindowSupport.h"
#include "ProgramParts.h"
#include "WindowSupport.h"
#include "data/CardData.h"
#include "data/CardList.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"

namespace window_support {

struct RunOptions {
    // The parts the entry adds: the search field, decks, assistive tools.
    bool parts = false;
    // The main window is shown before the start-up runs, as the program
    // shows it (otherwise after).
    bool showBeforeStartUp = false;
    // Waits until the main window is active, not only exposed.
    bool waitActive = false;
    // The folder of the user's registry store and cache (PrivateRegistry);
    // a fresh one when empty.
    QString userFolder = {};
};

class RunningProgram {
public:
    explicit RunningProgram(const std::string& databaseFile, const RunOptions& options = {});
    virtual ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    mainwindow::MainWindow& window() const { return *program.mainWindow; }
    MainWindowControls controls() const { return ui(window()); }
    data::CardData& dm() const { return *program.cardData; }
    data::CardList& cards() const { return window().Cards(); }

    PrivateRegistry registry;  // first made, last gone
    mainwindow::Program program;
    std::unique_ptr<ProgramParts> parts;
};

}  // namespace window_support
