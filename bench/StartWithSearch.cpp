// Start-up with and without the search, in one process, alternating: the
// time from creating the forms to the data being ready (the deferred
// start-up done: card list composed, the card view asked for the first
// page), the time until the search's index is ready after that, and the
// longest the event loop waited between two 10 ms ticks while the index
// was built (the window stays responsive when that stays small).  Without
// the search, the bar is taken out right after the forms are created.
// Every start with the search finds the index cache empty (a folder of the
// bench's own), so that the index is built.
//
// --warm: in turn, a start on an empty cache (the index built, then
// cached), one on the cache that start left (the index loaded) and one
// without the search: the time from data ready to the index ready, cold
// against warm, the warm one against its 300 ms; and data ready of each.
//
//   start_with_search --db FILE [--runs N] [--warm]
//   start_with_search --db FILE --once [--cache DIR [--cold]]
// --once: one start with the search, kept until the index is ready, so
// that /usr/bin/time -v gives the program's peak memory with the index;
// the cache is an empty folder of its own unless --cache names one (used
// as it stands, emptied first with --cold); --once-without: one start
// without the search, kept for 3 s.

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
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

// Starts the program on `db`, with the search (its cache in
// XDG_CACHE_HOME) or without; the times from the start to data ready and
// from there to the index ready.
struct SearchStart {
    double dataReady = 0, indexReady = 0;
    bool fromCache = false;
};
std::optional<SearchStart> startOnce(const std::string& db, bool withSearch) {
    QElapsedTimer clock;
    clock.start();
    mainwindow::Program program;
    program.CreateForms(db);
    search::SearchBar* bar = withSearch ? new search::SearchBar(*program.mainWindow) : nullptr;
    program.mainWindow->show();
    program.mainWindow->StartUpNow();
    SearchStart start;
    start.dataReady = clock.nsecsElapsed() / 1e6;
    if (!bar) {
        QTest::qWait(1000);
        return start;
    }
    if (!QTest::qWaitFor([&] { return bar->IndexReady(); }, 120000)) return std::nullopt;
    start.indexReady = clock.nsecsElapsed() / 1e6 - start.dataReady;
    start.fromCache = bar->IndexFromCache();
    return start;
}

// In turn: a start on an empty cache, one on the cache it left, one
// without the search.
int warmAgainstCold(const std::string& db, int runs, const QString& cache) {
    std::vector<double> cold, warm, coldData, warmData, bareData;
    // Round 0 (not counted) warms the process up.
    for (int r = 0; r <= runs; ++r) {
        QDir(cache + "/raldoria").removeRecursively();
        const std::optional<SearchStart> first = startOnce(db, true);
        const std::optional<SearchStart> second = startOnce(db, true);
        const std::optional<SearchStart> bare = startOnce(db, false);
        if (!first || !second || !bare || first->fromCache || !second->fromCache) return 1;
        if (r == 0) continue;
        cold.push_back(first->indexReady);
        coldData.push_back(first->dataReady);
        warm.push_back(second->indexReady);
        warmData.push_back(second->dataReady);
        bareData.push_back(bare->dataReady);
    }
    std::printf("index ready after data ready: warm %.0f ms, cold %.0f ms (medians of %d each; limit 300 ms, ratio "
                "%.2f)\n",
                median(warm), median(cold), runs, median(warm) / 300.0);
    std::printf("data ready: warm %.0f ms, cold %.0f ms, without the search %.0f ms (warm / without %.2f)\n",
                median(warmData), median(coldData), median(bareData), median(warmData) / median(bareData));
    return 0;
}

int main(int argc, char** argv) {
    std::string db;
    int runs = 5;
    bool once = false, bare = false, warm = false, cold = false;
    QString cacheFolder;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--db") && i + 1 < argc) db = argv[++i];
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--once")) once = true;
        else if (!std::strcmp(argv[i], "--once-without")) once = bare = true;
        else if (!std::strcmp(argv[i], "--warm")) warm = true;
        else if (!std::strcmp(argv[i], "--cold")) cold = true;
        else if (!std::strcmp(argv[i], "--cache") && i + 1 < argc) cacheFolder = QString::fromLocal8Bit(argv[++i]);
    }
    if (db.empty()) {
        std::fprintf(stderr, "usage: start_with_search --db FILE [--runs N] [--warm] | --once [--cache DIR [--cold]] | "
                             "--once-without\n");
        return 2;
    }
    platform::GuardedApplication app(argc, argv);
    // The index cache: a folder of the bench's own, never the user's.
    QTemporaryDir ownCache;
    if (cacheFolder.isEmpty()) cacheFolder = ownCache.path();
    if (cold) QDir(cacheFolder + "/raldoria").removeRecursively();
    qputenv("XDG_CACHE_HOME", cacheFolder.toLocal8Bit());
    if (warm) return warmAgainstCold(db, runs, cacheFolder);
    std::vector<double> with, without, indexReady, longestGap, earlyWith, earlyWithout;
    // Run 0 (not counted unless --once) warms the process up: the first
    // start pays the first allocations and the browser engine's start.
    for (int r = once ? 1 : 0; r <= (once ? 1 : 2 * runs); ++r) {
        const bool search = once ? !bare : r % 2 == 1;
        if (search && !once) QDir(cacheFolder + "/raldoria").removeRecursively();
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
        if (once) std::printf("index %s\n", bar->IndexFromCache() ? "loaded from the cache" : "built");
    }
    std::printf("data ready with the search %.0f ms, without %.0f ms, ratio %.2f (limit 1.00 + noise)\n", median(with),
                without.empty() ? 0.0 : median(without), without.empty() ? 0.0 : median(with) / median(without));
    std::printf("index ready %.0f ms after data ready\n", median(indexReady));
    std::printf("longest event-loop wait, first 3 s: with the search %.0f ms, without %.0f ms; "
                "after them until the index is ready %.0f ms\n",
                median(earlyWith), earlyWithout.empty() ? 0.0 : median(earlyWithout), median(longestGap));
    return 0;
}
