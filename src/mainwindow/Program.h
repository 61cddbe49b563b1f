#pragma once
// The program's forms and data module, created in their fixed order and
// kept for the whole run.

#include <functional>
#include <memory>
#include <string>

namespace data {
class CardData;
}
namespace docs {
class CatalogueWindow;
class DocumentWindow;
}  // namespace docs
namespace filters {
class FilterWindow;
class SortWindow;
}  // namespace filters

namespace mainwindow {

class MainWindow;

class Program {
public:
    Program();
    // Destroys the forms, the last created first, then the data module,
    // which the forms are bound to.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window, the card data, the FAQ window, the windows
    // of the expanded rules and of the game rules, the filter window, the
    // sort window, the tournament rules' window and the catalogue window,
    // each complete before the next begins, and names each ("Form1",
    // "DataModule2", "Form3", "Form5", "Form4", "Form6", "Form7", "Form8",
    // "Form9").  Whatever a creation throws ends the creation and is
    // passed on.
    void CreateForms(const std::string& databaseFile = "MyRald.mdb");

    // Told the name of each form once it has been created (the tests check
    // the order with it).
    std::function<void(const char* name)> OnCreated;

    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<data::CardData> cardData;
    std::unique_ptr<docs::DocumentWindow> faqWindow;
    std::unique_ptr<docs::DocumentWindow> expandedRulesWindow;
    std::unique_ptr<docs::DocumentWindow> rulesWindow;
    std::unique_ptr<filters::FilterWindow> filterWindow;
    std::unique_ptr<filters::SortWindow> sortWindow;
    std::unique_ptr<docs::DocumentWindow> tournamentRulesWindow;
    std::unique_ptr<docs::CatalogueWindow> catalogueWindow;
};

// Creates the program's windows; an error while they are created is shown
// in the error box, and the result is false.
bool CreateWindows(Program& program, const std::string& databaseFile);

// Creates the program's forms and runs the event loop until the main
// window has closed.  An error while the forms are created is shown in the
// error box and ends the run before the main window is ever shown.  The
// result is the exit status: 0 once the main window has closed, 1 (failure)
// when the forms could not be created.
int RunProgram(Program& program, const std::string& databaseFile = "MyRald.mdb");

}  // namespace mainwindow
