#pragma once
// A synthetic card database for the benchmarks: any number of invented
// cards with the schema of the sample database (db/schema.sql), spread over
// sets, elements, rarities, types, costs, artists, terrains, artefacts,
// heroes, incorporeal creatures and symbiotes as a real catalogue is, with
// reprints (one name in several sets) and FAQ entries for about a third of
// the cards.
//
// Deterministic: one seed and one number of cards always write the same
// bytes, on any machine with the same SQLite.  Random choices come from our
// own PRNG (SplitMix64), never from the standard distributions, whose
// output differs between standard libraries.

#include <cstdint>
#include <string>

namespace synthetic {

struct Options {
    int cards = 1000;
    std::uint64_t seed = 1;
    std::string schemaFile;  // db/schema.sql
    std::string out;         // the database file, replaced when it exists
};

// What was written, for the generator's report.
struct Summary {
    int cards = 0, sets = 0, authors = 0, reprints = 0, cardsWithFaq = 0, faqEntries = 0;
};

// Writes the database to a temporary file beside `out` and renames it over
// `out` once complete.  Throws std::runtime_error naming the file on any
// failure; `out` is then left as it was.
Summary WriteSyntheticDatabase(const Options& options);

// The generator's PRNG: SplitMix64.  Public so that its sequence is pinned by a test.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= result < n (n > 0); the bias of the remainder is below 2^-32.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // lo <= result <= hi.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True with probability percent/100.
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

}  // namespace synthetic
