// make_synthetic_db: writes a synthetic card database for the benchmarks.
//
//   make_synthetic_db --cards N [--seed S] --out FILE [--schema db/schema.sql]
//
// The same N and S give the same bytes.  Prints what it wrote.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "SyntheticDb.h"

int main(int argc, char** argv) {
    synthetic::Options options;
    options.schemaFile = RALDORIA_SCHEMA_SQL;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* name = argv[i];
        const char* value = argv[i + 1];
        if (!std::strcmp(name, "--cards"))
            options.cards = std::atoi(value);
        else if (!std::strcmp(name, "--seed"))
            options.seed = std::strtoull(value, nullptr, 10);
        else if (!std::strcmp(name, "--out"))
            options.out = value;
        else if (!std::strcmp(name, "--schema"))
            options.schemaFile = value;
        else {
            std::fprintf(stderr, "make_synthetic_db: unknown option %s\n", name);
            return 2;
        }
    }
    if (options.out.empty() || options.cards < 1 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: make_synthetic_db --cards N [--seed S] --out FILE [--schema SCHEMA.sql]\n");
        return 2;
    }
    try {
        synthetic::Summary s = synthetic::WriteSyntheticDatabase(options);
        std::printf("%s: %d cards in %d sets, %d reprints, %d artists, %d cards with %d FAQ entries\n",
                    options.out.c_str(), s.cards, s.sets, s.reprints, s.authors, s.cardsWithFaq, s.faqEntries);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_synthetic_db: %s\n", e.what());
        return 1;
    }
    return 0;
}
