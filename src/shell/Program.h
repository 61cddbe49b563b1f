#pragma once
// The program's forms and data module, created in their fixed order and
// kept for the whole run.

#include <functional>
#include <memory>
#include <string>

class TForm1;
class TDataModule2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
namespace search {
class SearchBar;
}

class Program {
public:
    Program();
    // Destroys the forms, the last created first, then the data module,
    // which the forms are bound to.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates Form1, DataModule2, Form3, Form5, Form4, Form6, Form7, Form8
    // and Form9, each complete before the next begins.  Form1 becomes the
    // main window.  Whatever a creation throws ends the creation and is
    // passed on.
    void CreateForms(const std::string& databaseFile = "MyRald.mdb");

    // Told the name of each form once it has been created (for tests, and
    // for the desktop part's hooks into the main window).
    std::function<void(const char* name)> OnCreated;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TDataModule2> DataModule2;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm5> Form5;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TForm6> Form6;
    std::unique_ptr<TForm7> Form7;
    std::unique_ptr<TForm8> Form8;
    std::unique_ptr<TForm9> Form9;
    // The search of the cards' texts, added to the main window after the
    // forms; the main window owns it.
    search::SearchBar* Search = nullptr;
};

// Creates the program's forms and runs the event loop until the main
// window has closed.  An error while the forms are created is shown in the
// error box and ends the run before the main window is ever shown.  The
// result is the exit status: 0 once the main window has closed, 1 (failure)
// when the forms could not be created.
int RunProgram(Program& program, const std::string& databaseFile = "MyRald.mdb");
