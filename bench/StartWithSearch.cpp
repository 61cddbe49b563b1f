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
// that /usr/bin/time -v gives the program's peak memory with the index.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Application.h"
#include "Program.h"
#include "SearchBar.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string db;
    int runs = 5;
    bool once = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--db") && i + 1 < argc) db = argv[++i];
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--once")) once = true;
    }
    if (db.empty()) {
        std::fprintf(stderr, "usage: start_with_search --db FILE [--runs N] [--once]\n");
        return 2;
    }
    platform::GuardedApplication app(argc, argv);
    std::vector<double> with, without, indexReady, longestGap;
    for (int r = 0; r < (once ? 1 : 2 * runs); ++r) {
        const bool search = once || r % 2 == 0;
        QElapsedTimer clock;
        clock.start();
        Program program;
        program.CreateForms(db);
        if (!search) {
            delete program.Search;
            program.Search = nullptr;
        }
        program.Form1->show();
        program.Form1->Timer1Timer();
        const double ready = clock.nsecsElapsed() / 1e6;
        (search ? with : without).push_back(ready);
        if (!search) continue;
        QElapsedTimer tick;
        tick.start();
        double gap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            gap = std::max(gap, tick.nsecsElapsed() / 1e6);
            tick.restart();
        });
        ticker.start();
        if (!QTest::qWaitFor([&] { return program.Search->IndexReady(); }, 120000)) return 1;
        indexReady.push_back(clock.nsecsElapsed() / 1e6 - ready);
        longestGap.push_back(gap);
    }
    std::printf("data ready with the search %.0f ms, without %.0f ms, ratio %.2f (limit 1.00 + noise)\n", median(with),
                without.empty() ? 0.0 : median(without), without.empty() ? 0.0 : median(with) / median(without));
    std::printf("index ready %.0f ms after data ready; longest event-loop wait meanwhile %.0f ms\n", median(indexReady),
                median(longestGap));
    return 0;
}
