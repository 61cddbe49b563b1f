// raldoria-jet-import IN.mdb OUT.sqlite
//
// Reads the Jet file IN into a new SQLite file OUT (see JetImporter.h).
// The program runs it as a child process, so that a file that crashes or
// hangs libmdb cannot take the program with it.  On failure the exit
// status is the fault (JetImporter.h) and standard output holds one line
// in Russian (UTF-8) saying what is wrong with the file.  libmdb's own
// chatter (it prints to both streams) goes to standard error.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include <unistd.h>

#include "platform/jet/JetImporter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.mdb OUT.sqlite\n", argv[0]);
        return 2;
    }
    // The report keeps the real standard output; libmdb's prints land on
    // standard error.
    const int report = dup(1);
    dup2(2, 1);
    // Names from the file come out of libmdb in UTF-8 whatever the locale.
    setenv("MDB_ICONV", "UTF-8", 1);
    int status = 0;
    std::string message;
    try {
        jet::importFile(argv[1], argv[2]);
    } catch (const jet::ImportError& e) {
        message = e.what();
        status = static_cast<int>(e.fault());
    } catch (const std::bad_alloc&) {
        message = "не хватило памяти";
        status = static_cast<int>(jet::Fault::OutOfMemory);
    } catch (const std::exception& e) {
        message = std::string("файл повреждён: ") + e.what();
        status = static_cast<int>(jet::Fault::Damaged);
    }
    if (status != 0) {
        std::remove(argv[2]);
        message += '\n';
        if (report >= 0) (void)!write(report, message.data(), message.size());
    }
    return status;
}
