// The data ready for the catalogue and nothing else: creates the data
// module (the connection and its fourteen queries) and composes the card
// list as the start-up does, then ends.  Its peak resident memory, read by
// /usr/bin/time -v, is the memory the catalogue needs for a database.
//
//   load_cards --db FILE

#include <cstdio>
#include <cstring>
#include <exception>

#include "data/CardData.h"
#include "data/CardList.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--db") != 0) {
        std::fprintf(stderr, "usage: load_cards --db FILE\n");
        return 2;
    }
    try {
        data::CardData module(argv[2]);
        data::CardList list(module);
        list.SetupFilterSets({}, nullptr);
        list.ComposeInitialList();
        std::printf("cards: %d\n", module.ADOGlobal.RecordCount());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "load_cards: %s\n", e.what());
        return 1;
    }
    return 0;
}
