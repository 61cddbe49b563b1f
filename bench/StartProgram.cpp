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

#include "data/CardData.h"
#include "data/CardList.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--db") != 0) {
        std::fprintf(stderr, "usage: start_program --db FILE\n");
        return 2;
    }
    const std::string db = argv[2];
    platform::GuardedApplication app(argc, argv);
    mainwindow::Program program;
    program.CreateForms(db);
    program.mainWindow->show();
    program.mainWindow->StartUpNow();
    QTest::qWait(1000);
    std::printf("cards: %d\n", program.cardData->ADOGlobal.RecordCount());
    return 0;
}
