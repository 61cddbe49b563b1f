// The program's start-up and nothing after it: creates the forms, shows
// the main window, runs the deferred start-up (the card list composed, the
// grid filled, the card view on the first card), lets the event loop settle
// for a second and ends.  Its peak resident memory, read by
// /usr/bin/time -v, is the program's own (the browser engine's helper
// processes are apart).
//
//   start_program --db FILE

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <string>

#include "Application.h"
#include "CardList.h"
#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--db") != 0) {
        std::fprintf(stderr, "usage: start_program --db FILE\n");
        return 2;
    }
    const std::string db = argv[2];
    platform::GuardedApplication app(argc, argv);
    Program program;
    program.CreateForms(db);
    program.Form1->show();
    program.Form1->Timer1Timer();
    QTest::qWait(1000);
    std::printf("cards: %d\n", program.DataModule2->ADOGlobal.RecordCount());
    return 0;
}
