// The memory of the whole program while "Полный каталог" is shown, and
// after its window closes: the program's own process and every process it
// started (Qt WebEngine's zygote, renderers, GPU and utility processes),
// sampled from /proc every 100 ms by a thread of its own, so that the
// samples go on while the event loop is busy writing the catalogue.
//
//   catalogue_memory --db DB --dir PROGRAM_FOLDER [--settle MS] [--timeout S] [--read]
//
// PROGRAM_FOLDER/HTML must exist; the catalogue is written there.  The run:
// the program as its entry makes it (forms, decks, accessibility), its
// start-up, then the catalogue command; it waits until the catalogue
// window's page has loaded and been scrolled from top to bottom (as a
// reader would), and, with --read, goes on through every part of a
// catalogue shown in parts (the window's "next part" button, found by its
// object name) the same way.  Then the window is closed.  Each phase lasts
// until its page is loaded (at most --timeout s, default 900) and
// scrolled, plus --settle ms (default 4000).
//
// Printed (MB; RSS summed over the processes, PSS summed beside it: RSS
// counts the pages the processes share once in each of them):
//   start        after the start-up and the settling time
//   peak         the highest sum of any sample from the command to the close
//   shown        at the end of the last phase with the window open
//   closed       the settling time after the window closed
// and at the peak, each process apart.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

#include "MainWindowSupport.h"
#include "a11y/Accessibility.h"
#include "decks/ui/DeckPart.h"
#include "docs/CatalogueWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Program.h"
#include "platform/ui/Application.h"

namespace {

struct Process {
    int pid = 0;
    std::string kind;  // "program", or WebEngine's --type= of the process
    double rssMb = 0, pssMb = 0;
};

struct Sample {
    double rssMb = 0, pssMb = 0;
    std::vector<Process> processes;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value in kB of a "Name:   123 kB" line of a /proc status file.
double kbField(const std::string& text, const char* name) {
    const size_t at = text.find(name);
    if (at == std::string::npos) return 0;
    return std::strtod(text.c_str() + at + std::strlen(name), nullptr);
}

int parentOf(int pid) {
    const std::string stat = readAll("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');  // the name may hold spaces
    if (close == std::string::npos) return -1;
    char state = 0;
    int ppid = -1;
    std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid);
    return ppid;
}

// Renderers are forked by a zygote and keep its command line; they are
// told by their parent.
std::string kindOf(int pid, int parent) {
    if (pid == getpid()) return "program";
    if (parent != getpid()) return "renderer";
    std::string cmd = readAll("/proc/" + std::to_string(pid) + "/cmdline");
    std::replace(cmd.begin(), cmd.end(), '\0', ' ');
    const size_t at = cmd.find("--type=");
    if (at == std::string::npos) return "other";
    std::string kind = cmd.substr(at + 7, cmd.find(' ', at) - at - 7);
    if (kind == "zygote" && cmd.find("--utility-sub-type") != std::string::npos) kind = "utility";
    return kind;
}

// This process and all its descendants.
Sample sampleNow() {
    std::map<int, int> parents;
    if (DIR* d = opendir("/proc")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] >= '1' && e->d_name[0] <= '9') parents[std::atoi(e->d_name)] = 0;
        closedir(d);
    }
    for (auto& [pid, parent] : parents) parent = parentOf(pid);
    std::vector<int> tree{getpid()};
    for (size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i]) tree.push_back(pid);
    Sample sample;
    for (int pid : tree) {
        Process p;
        p.pid = pid;
        p.rssMb = kbField(readAll("/proc/" + std::to_string(pid) + "/status"), "VmRSS:") / 1024;
        p.pssMb = kbField(readAll("/proc/" + std::to_string(pid) + "/smaps_rollup"), "Pss:") / 1024;
        if (p.rssMb == 0) continue;  // gone meanwhile
        p.kind = kindOf(pid, parents[pid]);
        sample.rssMb += p.rssMb;
        sample.pssMb += p.pssMb;
        sample.processes.push_back(p);
    }
    return sample;
}

// Samples every 100 ms and keeps the sample with the highest RSS sum.
class Sampler {
public:
    Sampler() : thread_([this] { run(); }) {}
    ~Sampler() {
        stop_ = true;
        thread_.join();
    }
    void resetPeak() {
        std::lock_guard<std::mutex> lock(mutex_);
        peak_ = {};
    }
    Sample peak() {
        std::lock_guard<std::mutex> lock(mutex_);
        return peak_;
    }

private:
    void run() {
        while (!stop_) {
            Sample s = sampleNow();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (s.rssMb > peak_.rssMb) peak_ = std::move(s);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    std::mutex mutex_;
    Sample peak_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// One line for the sum; with `apart`, a line for each process after it.
void print(const char* what, const Sample& s, bool apart = false) {
    std::printf("%-8s RSS %7.1f MB   PSS %7.1f MB   processes %zu\n", what, s.rssMb, s.pssMb, s.processes.size());
    if (apart)
        for (const Process& p : s.processes)
            std::printf("    %-16s pid %-7d RSS %7.1f MB   PSS %7.1f MB\n", p.kind.c_str(), p.pid, p.rssMb, p.pssMb);
}

int gTimeoutMs = 900000;

// Runs `start`, waits for the catalogue view's page to finish loading (at
// most --timeout s), then scrolls it to its middle and its end and waits
// `settle` ms.  The view is asked for after `start`, as an engine may put a
// new widget in place of the one before.
bool loadAndRead(platform::HtmlView& html, int settle, const std::function<void()>& start) {
    bool finished = false;
    start();
    auto* view = qobject_cast<QWebEngineView*>(html.Engine().widget());
    if (!view) return false;
    auto connection = QObject::connect(view, &QWebEngineView::loadFinished, [&](bool) { finished = true; });
    // A renderer that gives up (out of memory, or killed) leaves the page
    // empty; that is told, as the figures after it are then not a page's.
    // (The connection goes with the page.)
    QObject::connect(view->page(), &QWebEnginePage::renderProcessTerminated,
                                  [](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                                      std::printf("the catalogue's renderer ended: status %d, exit code %d\n",
                                                  int(status), code);
                                  });
    QElapsedTimer clock;
    clock.start();
    while (!finished && clock.elapsed() < gTimeoutMs) QTest::qWait(50);
    QObject::disconnect(connection);
    view = qobject_cast<QWebEngineView*>(html.Engine().widget());
    for (const char* script : {"window.scrollTo(0, document.documentElement.scrollHeight / 2)",
                               "window.scrollTo(0, document.documentElement.scrollHeight)"}) {
        if (view) view->page()->runJavaScript(QString::fromLatin1(script));
        QTest::qWait(500);
    }
    QTest::qWait(settle);
    return finished;
}

}  // namespace

int main(int argc, char** argv) {
    std::string db, dir;
    int settle = 4000;
    bool read = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--db") && i + 1 < argc) db = argv[++i];
        else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) dir = argv[++i];
        else if (!std::strcmp(argv[i], "--settle") && i + 1 < argc) settle = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc) gTimeoutMs = std::atoi(argv[++i]) * 1000;
        else if (!std::strcmp(argv[i], "--read")) read = true;
    }
    if (db.empty() || dir.empty()) {
        std::fprintf(stderr, "usage: catalogue_memory --db DB --dir PROGRAM_FOLDER [--settle MS] [--timeout S] [--read]\n");
        return 2;
    }
    if (dir.back() != '/') dir += '/';
    a11y::EnableWebAccessibility();
    platform::GuardedApplication app(argc, argv);
    mainwindow::Program program;
    program.CreateForms(db);
    mainwindow::MainWindow& form = *program.mainWindow;
    // The parts the program's entry adds that name and watch the windows.
    decks::ui::DeckPart decks(form);
    a11y::AccessibilityPart accessibility;
    form.show();
    form.StartUpNow();
    MainWindowTestAccess::appDir(form) = dir;
    QTest::qWait(settle);

    Sampler sampler;
    QTest::qWait(300);
    print("start", sampleNow(), true);
    sampler.resetPeak();

    docs::CatalogueWindow& window = *program.catalogueWindow;
    QElapsedTimer clock;
    clock.start();
    int parts = 1;
    bool loaded = loadAndRead(window.View(), settle, [&] { window_support::ui(form).mnuFull->trigger(); });
    std::printf("catalogue written and shown, first page read: %.1f s%s\n", clock.elapsed() / 1000.0,
                loaded ? "" : " (the page did not finish loading)");
    print("part 1", sampleNow(), true);
    if (read) {
        while (auto* next = window.findChild<QAbstractButton*>(QStringLiteral("btNextPart"))) {
            if (!next->isEnabled() || !next->isVisible()) break;
            loaded = loadAndRead(window.View(), settle, [&] { next->click(); }) && loaded;
            ++parts;
            print(("part " + std::to_string(parts)).c_str(), sampleNow());
        }
        std::printf("parts read: %d in %.1f s\n", parts, clock.elapsed() / 1000.0);
    }
    print("shown", sampleNow());
    const Sample peak = sampler.peak();
    print("peak", peak, true);

    window.close();
    QTest::qWait(settle);
    print("closed", sampleNow(), true);
    return loaded ? 0 : 1;
}
