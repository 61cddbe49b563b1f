/*
 * Builds the program's windows around one shared data module, then hands control to the event
 * loop. Form1 comes first because later forms take its controls and card list by reference, so
 * teardown has to run the other way.
 */
#include "Program.h"

#include <cstdlib>

#include "Application.h"
#include "SearchBar.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"

Program::Program() = default;

// Member destruction alone would free DataModule2 before Form1, as it is declared after it; the
// explicit resets keep it alive until Form1 is gone.
Program::~Program() {
    Form9.reset();
    Form8.reset();
    Form7.reset();
    Form6.reset();
    Form4.reset();
    Form5.reset();
    Form3.reset();
    Form1.reset();
    DataModule2.reset();
}

void Program::CreateForms(const std::string& databaseFile) {
    auto created = [this](const char* name) {
        if (OnCreated) OnCreated(name);
    };
    Form1 = std::make_unique<TForm1>(*this);
    platform::Application::SetMainForm(Form1.get());
    created("Form1");
    DataModule2 = std::make_unique<TDataModule2>(databaseFile);
    Form1->AttachDataModule(*DataModule2);
    created("DataModule2");
    Form3 = std::make_unique<TForm3>();
    created("Form3");
    Form5 = std::make_unique<TForm5>();
    created("Form5");
    Form4 = std::make_unique<TForm4>();
    created("Form4");
    // The callback holds a bare Form1 pointer, valid because Form6 is destroyed first.
    Form6 = std::make_unique<TForm6>(Form1.get(), *Form1->chkFilter, Form1->Cards(), *DataModule2,
                                     [form1 = Form1.get()] { form1->Timer1.start(); });
    created("Form6");
    Form7 = std::make_unique<TForm7>(Form1.get(), *Form1->chkSort, Form1->Cards());
    created("Form7");
    Form8 = std::make_unique<TForm8>();
    created("Form8");
    Form9 = std::make_unique<TForm9>();
    created("Form9");
    // Made after the Form9 notice, so an OnCreated handler still finds Search null.
    Search = new search::SearchBar(*Form1, *Form1->ToolBar1, Form1->edFind, *Form1->HTMLBrowser,
                                   DataModule2->ADOConnection1, DataModule2->ADOGlobal);
}

int RunProgram(Program& program, const std::string& databaseFile) {
    try {
        program.CreateForms(databaseFile);
    } catch (...) {
        platform::Application::ShowError(platform::Application::CurrentExceptionMessage());
        return EXIT_FAILURE;
    }
    // Outside the try: only creation errors become EXIT_FAILURE here.
    return platform::Application::Run();
}
