// The automatic writing of a database's pages on open, timed whole: the
// windowless writer over its own connection (opening the database and
// composing the list included), bare or inside the progress dialog the
// program shows (offscreen here), so that the dialog's cost is seen.
//
//   pages_on_open --db FILE --out DIR [--dialog]   (DIR is emptied first)
//
// Prints "<pages> pages in <ms> ms".

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "desktop/PagesFolder.h"
#include "desktop/ui/DesktopStart.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::string db, out;
    bool dialog = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--db") && i + 1 < argc) db = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--dialog")) dialog = true;
    }
    if (db.empty() || out.empty()) {
        std::fprintf(stderr, "usage: pages_on_open --db FILE --out DIR [--dialog]\n");
        return 2;
    }
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    const auto start = std::chrono::steady_clock::now();
    int pages = 0;
    if (dialog)
        desktop::ui::RunWithProgress(nullptr, "pages", true, [&](const pages::Progress& progress) {
            pages = desktop::WriteCardPages(db, out, progress);
        });
    else
        pages = desktop::WriteCardPages(db, out, {});
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("%d pages in %lld ms\n", pages, static_cast<long long>(ms.count()));
    return 0;
}
