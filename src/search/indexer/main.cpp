// raldoria-index DATABASE CACHE_FOLDER PROGRAM
//
// Builds the search index of an SQLite card database and saves it in the
// cache folder, from where the program loads it as on a warm start.  The
// program runs it as a child process when an index must be built, so that
// the build's working memory (the engine's buffers, the dictionary's lines,
// a slice of the texts) is never the program's, and all of it goes back to
// the system when the child ends.  PROGRAM is the program's file: the index
// is sealed as that program's.  The database is only read.
//
// Exit status: 0 the index is cached; 1 it could not be (why, on standard
// error); 2 the command line is wrong.

#include <sys/resource.h>

#include <atomic>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include "search/IndexBuild.h"
#include "search/Suggestions.h"
#include "search/IndexCache.h"

namespace {

constexpr const char* kProgram = "raldoria-index";
// As the program's own build thread: the window gets the processor
// whenever both want it.
constexpr int kNice = 10;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Использование: " << kProgram << " БАЗА_ДАННЫХ ПАПКА_КЭША ПРОГРАММА\n";
        return 2;
    }
    setpriority(PRIO_PROCESS, 0, kNice);
    const std::string database = argv[1];
    try {
        const search::IndexCache cache(argv[2], search::IndexCache::DefaultInputs(), argv[3]);
        const std::optional<search::IndexCache::Key> key = cache.KeyFor(database);
        if (!key) {
            std::cerr << kProgram << ": не удалось прочитать базу данных " << database << '\n';
            return 1;
        }
        const std::atomic<bool> stop{false};
        const std::unique_ptr<search::SearchIndex> index = search::BuildIndexOfFile(database, stop);
        // The typo suggestions' tables go with it: the program takes them
        // as they are instead of walking the index for them.
        if (index) search::Suggestions(*index).KeepWithIndex();
        if (!index || !cache.Save(*index, *key)) {
            std::cerr << kProgram << ": не удалось записать указатель в папку " << argv[2] << '\n';
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << e.what() << '\n';
        return 1;
    }
}
