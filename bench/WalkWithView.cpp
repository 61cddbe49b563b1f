// Page generation over the card list with and without the windows that
// follow it: the grid and the card view must cost a walk no more than a few
// percent.  Median of nine runs of each, interleaved, pages written to the
// given program folder (a tmpfs keeps the disk out of the figure).
//
//   walk_with_view --db DB --dir PROGRAM_FOLDER      (PROGRAM_FOLDER/HTML must exist)

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "MainWindowSupport.h"
#include "data/CardData.h"
#include "data/CardList.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "pages/CardPages.h"
#include "pages/TextBuffer.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    std::string db, dir;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--db")) db = argv[i + 1];
        if (!std::strcmp(argv[i], "--dir")) dir = argv[i + 1];
    }
    if (db.empty() || dir.empty()) {
        std::fprintf(stderr, "usage: walk_with_view --db DB --dir PROGRAM_FOLDER\n");
        return 2;
    }
    if (dir.back() != '/') dir += '/';
    platform::GuardedApplication app(argc, argv);

    // The bare walk: the data module and the card list alone, as the export runs.
    data::CardData bareModule(db);
    data::CardList bareList(bareModule);
    bareList.SetupFilterSets({}, nullptr);
    bareList.ComposeInitialList();
    pages::TextBuffer memo;

    // The program: main window shown, grid and card view following the list.
    mainwindow::Program program;
    program.CreateForms(db);
    program.mainWindow->show();
    program.mainWindow->StartUpNow();
    MainWindowTestAccess::appDir(*program.mainWindow) = dir;
    QTest::qWait(500);

    std::vector<double> bare, windows;
    for (int run = 0; run < 9; ++run) {
        bareList.ComposeCardQuery();
        QElapsedTimer t;
        t.start();
        pages::GenerateCardPages(bareModule, pages::HtmlFolder(dir), memo);
        bare.push_back(t.nsecsElapsed() / 1e6);

        program.mainWindow->Cards().ComposeCardQuery();
        QTest::qWait(200);
        t.restart();
        window_support::ui(*program.mainWindow).mnuGenerate->trigger();
        windows.push_back(t.nsecsElapsed() / 1e6);
        QTest::qWait(300);
    }
    std::sort(bare.begin(), bare.end());
    std::sort(windows.begin(), windows.end());
    const double b = bare[bare.size() / 2], w = windows[windows.size() / 2];
    std::printf("cards: %d\nbare walk: %.0f ms\nwalk with grid and card view: %.0f ms\nratio: %.3f\n",
                bareModule.ADOGlobal.RecordCount(), b, w, w / b);
    return 0;
}
