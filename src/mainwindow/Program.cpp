/*
 * Builds the main window, the card data and the secondary windows in dependency order, then hands
 * control to the application's event loop. The main window comes first, is bound to the card data,
 * and then supplies the switches and card list that the filter and sort windows take. Teardown
 * runs in reverse, except that the card data goes last.
 */
#include "mainwindow/Program.h"

#include <cstdlib>

#include "data/CardData.h"
#include "docs/CatalogueWindow.h"
#include "docs/DocumentWindow.h"
#include "filters/FilterWindow.h"
#include "filters/SortWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/Cp1251.h"
#include "platform/ui/Application.h"

namespace mainwindow {

Program::Program() = default;

// Explicit resets are needed because members would otherwise die in reverse declaration order,
// which destroys cardData before the mainWindow bound to it. After a partial creation the missing
// forms are null, and resetting them does nothing.
Program::~Program() {
    catalogueWindow.reset();
    tournamentRulesWindow.reset();
    sortWindow.reset();
    filterWindow.reset();
    rulesWindow.reset();
    expandedRulesWindow.reset();
    faqWindow.reset();
    mainWindow.reset();
    cardData.reset();
}

void Program::CreateForms(const std::string& databaseFile) {
    auto created = [this](const char* name) {
        // Calling an empty std::function would throw, so an unset hook is skipped.
        if (OnCreated) OnCreated(name);
    };
    mainWindow = std::make_unique<MainWindow>(*this);
    platform::Application::SetMainForm(mainWindow.get());
    created("Form1");
    cardData = std::make_unique<data::CardData>(databaseFile);
    // Has to come before the filter and sort windows below, which are passed Cards().
    mainWindow->AttachDataModule(*cardData);
    created("DataModule2");
    faqWindow = std::make_unique<docs::DocumentWindow>(cp1251::ru("ЧАВО"));
    created("Form3");
    expandedRulesWindow = std::make_unique<docs::DocumentWindow>(cp1251::ru("Игровые правила 11.12.04"));
    created("Form5");
    rulesWindow = std::make_unique<docs::DocumentWindow>(cp1251::ru("Игровые правила  05.06.04"));
    created("Form4");
    filterWindow = std::make_unique<filters::FilterWindow>(mainWindow.get(), *mainWindow->filterSwitch_, mainWindow->Cards(), *cardData,
                                     [form1 = mainWindow.get()] { form1->startTimer_->start(); });
    created("Form6");
    sortWindow = std::make_unique<filters::SortWindow>(mainWindow.get(), *mainWindow->sortSwitch_, mainWindow->Cards());
    created("Form7");
    tournamentRulesWindow = std::make_unique<docs::DocumentWindow>(cp1251::ru("Турнирные правила"));
    created("Form8");
    catalogueWindow = std::make_unique<docs::CatalogueWindow>();
    created("Form9");
}

bool CreateWindows(Program& program, const std::string& databaseFile) {
    try {
        program.CreateForms(databaseFile);
    } catch (...) {
        platform::Application::ShowError(platform::Application::CurrentExceptionMessage());
        return false;
    }
    return true;
}

int RunProgram(Program& program, const std::string& databaseFile) {
    if (!CreateWindows(program, databaseFile)) return EXIT_FAILURE;
    return platform::Application::Run();
}

}  // namespace mainwindow
