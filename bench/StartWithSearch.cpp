// Start-up with and without the search, in one process, alternating: the
// time from creating the forms to the data being ready (the deferred
// start-up done: card list composed, the card view asked for the first
// page), the time until the search's index is ready after that, and the
// longest the event loop waited between two 10 ms ticks while the index
// was built (the window stays responsive when that stays small).  Without
// the search, the bar is taken out right after the forms are created.
//
//   start_with_search --db FILE [--runs N] [--once]
// --once: one start with the search, kept until the index is ready, so
// that /usr/bin/time -v gives the program's peak memory with the index;
// --once-without: one start without the search, kept for 3 s.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/CardData.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/Application.h"
#include "search/ui/SearchBar.h"

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string db;
    int runs = 5;
    bool once = false, bare = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--db") && i + 1 < argc) db = argv[++i];
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--once")) once = true;
        else if (!std::strcmp(argv[i], "--once-without")) once = bare = true;
    }
    if (db.empty()) {
        std::fprintf(stderr, "usage: start_with_search --db FILE [--runs N] [--once]\n");
        return 2;
    }
    platform::GuardedApplication app(argc, argv);
    std::vector<double> with, without, indexReady, longestGap, earlyWith, earlyWithout;
    // Run 0 (not counted unless --once) warms the process up: the first
    // start pays the first allocations and the browser engine's start.
    for (int r = once ? 1 : 0; r <= (once ? 1 : 2 * runs); ++r) {
        const bool search = once ? !bare : r % 2 == 1;
        QElapsedTimer clock;
        clock.start();
        mainwindow::Program program;
        program.CreateForms(db);
        // The search joins the main window as the program's entry adds it.
        search::SearchBar* bar = search ? new search::SearchBar(*program.mainWindow) : nullptr;
        program.mainWindow->show();
        program.mainWindow->StartUpNow();
        const double ready = clock.nsecsElapsed() / 1e6;
        if (r == 0) continue;
        (search ? with : without).push_back(ready);
        // The event loop's longest wait in the first 3 s (the first page
        // loads then, with or without the search), and after them until
        // the index is ready.
        QElapsedTimer tick, since;
        tick.start();
        since.start();
        double early = 0, late = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            double& gap = since.elapsed() < 3000 ? early : late;
            gap = std::max(gap, tick.nsecsElapsed() / 1e6);
            tick.restart();
        });
        ticker.start();
        QTest::qWait(3000);
        (search ? earlyWith : earlyWithout).push_back(early);
        if (!search && once) return 0;
        if (!search) continue;
        if (!QTest::qWaitFor([&] { return bar->IndexReady(); }, 120000)) return 1;
        indexReady.push_back(clock.nsecsElapsed() / 1e6 - ready);
        longestGap.push_back(late);
    }
    std::printf("data ready with the search %.0f ms, without %.0f ms, ratio %.2f (limit 1.00 + noise)\n", median(with),
                without.empty() ? 0.0 : median(without), without.empty() ? 0.0 : median(with) / median(without));
    std::printf("index ready %.0f ms after data ready\n", median(indexReady));
    std::printf("longest event-loop wait, first 3 s: with the search %.0f ms, without %.0f ms; "
                "after them until the index is ready %.0f ms\n",
                median(earlyWith), earlyWithout.empty() ? 0.0 : median(earlyWithout), median(longestGap));
    return 0;
}
