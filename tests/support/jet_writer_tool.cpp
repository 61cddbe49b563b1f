// jet-writer-tool IN.sqlite OUT.mdb: converts an SQLite card database into
// a Jet 4.0 file, for the end-to-end test and the benchmarks.  Test-only.

#include <cstdio>
#include <exception>

#include "JetWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.sqlite OUT.mdb\n", argv[0]);
        return 2;
    }
    try {
        jetwriter::convertSqliteToJet4(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
