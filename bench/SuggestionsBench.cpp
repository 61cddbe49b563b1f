// What a query that finds nothing costs on a large database: the index of
// every card built as the program builds it (a slice of 4000 cards' texts
// at a time), then
//   - reading the index's words for the suggestions (their first use), and
//     the memory they take;
//   - the nearest words of misspelt words (index words with a letter
//     taken out, put in, changed, or two swapped), and the whole
//     corrections of a query with them, the index checking each;
//   - a query typed on the Latin layout, read and checked;
// beside, from the same run, the index's own search for a two-word query
// that finds cards, and the 20 ms a query may take from text to list.
//
//   suggestions_bench --db DB [--runs N]      (DB: e.g. SCRATCH/100k/MyRald.mdb)

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Sqlite.h"
#include "search/CardTexts.h"
#include "search/SearchIndex.h"
#include "search/Suggestions.h"
#include "search/TextFold.h"
#include "search/WordForms.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double residentMb() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096.0 / (1024 * 1024);
}

std::u32string letters(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += n;
    }
    return out;
}

std::string utf8(const std::u32string& word) {
    std::string out;
    for (char32_t c : word) search::AppendUtf8(out, c);
    return out;
}

// Misspellings of index words: one of each kind of edit, at a place that
// moves along the words.
std::vector<std::string> misspellings(const std::vector<std::string>& words, std::size_t count) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < words.size() && out.size() < count; ++i) {
        std::u32string w = letters(words[i]);
        if (w.size() < 6) continue;
        const std::size_t at = 1 + i % (w.size() - 2);
        switch (out.size() % 4) {
        case 0: w.erase(at, 1); break;
        case 1: w.insert(at, 1, U'о'); break;
        case 2: w[at] = w[at] == U'а' ? U'о' : U'а'; break;
        default: std::swap(w[at], w[at + 1]); break;
        }
        out.push_back(utf8(w));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    int runs = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--db")) path = argv[i + 1];
        else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: suggestions_bench --db DB [--runs N]\n");
        return 2;
    }
    search::WordForms forms;
    search::SearchIndex index(forms);
    std::size_t cards = 0;
    {
        db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
        search::SqliteTableReader reader(database);
        search::CardTextReader texts(reader);
        for (const search::KeyRange& slice : texts.Slices(4000)) {
            std::vector<search::CardText> part = texts.Read(slice);
            cards += part.size();
            index.Add(part);
        }
        index.Finish();
    }
    forms.ReleaseDictionary();  // as the program does once the texts are indexed

    // The index's words, read for the suggestions.
    const double before = residentMb();
    std::vector<double> loads;
    std::unique_ptr<search::Suggestions> suggestions;
    for (int r = 0; r < runs; ++r) {
        suggestions.reset();
        suggestions = std::make_unique<search::Suggestions>(index, forms);
        const auto t0 = Clock::now();
        suggestions->Prepare();
        loads.push_back(ms(t0, Clock::now()));
    }
    const double after = residentMb();
    std::vector<std::string> words;
    for (const auto& [term, n] : index.Terms())
        if (!term.empty() && static_cast<unsigned char>(term[0]) >= 0x20 && static_cast<unsigned char>(term[0]) >= 0xD0)
            words.push_back(term);
    std::printf("%zu cards; %zu Cyrillic words among the index's terms; Prepare (reading the terms): median %.0f ms, "
                "%.1f MB resident\n",
                cards, words.size(), median(loads), after - before);

    // A word the texts do not hold loads the let-go dictionary again, in
    // the search itself before any suggestion is asked for.
    {
        const auto t0 = Clock::now();
        index.Find("саламанда");
        std::printf("the first query word the texts do not hold (the dictionary loaded again): %.0f ms\n",
                    ms(t0, Clock::now()));
    }

    // Misspelt words taken from across the vocabulary.
    std::vector<std::string> spread;
    for (std::size_t i = 0; i < words.size(); i += std::max<std::size_t>(1, words.size() / 400)) spread.push_back(words[i]);
    std::vector<std::string> typos = misspellings(spread, 40);
    std::vector<double> nearest;
    std::size_t found = 0, notTypo = 0;
    for (int r = 0; r < runs; ++r)
        for (const std::string& typo : typos) {
            const auto t0 = Clock::now();
            const std::vector<std::string> near = suggestions->NearestWords(typo);
            nearest.push_back(ms(t0, Clock::now()));
            if (r == 0) {
                found += !near.empty();
                notTypo += suggestions->WordFinds(typo);
            }
        }
    std::printf("nearest words of %zu misspelt words (%zu of them words of the index after all, %zu with a suggestion): "
                "median %.2f ms, slowest %.2f ms\n",
                typos.size(), notTypo, found, median(nearest), *std::max_element(nearest.begin(), nearest.end()));

    // Whole queries: two-word queries that find cards, misspelt, each
    // correction checked by the index, beside the index's search for the
    // same query spelt right.
    struct Misspelt {
        const char* typed;
        const char* right;
    };
    const Misspelt queries[] = {{"наносит ранеие", "наносит ранение"},
                                {"погибает сосдним", "погибает соседним"},
                                {"атакавать ранения", "атаковать ранения"},
                                {"огненый сущесвто", "огненный существо"}};
    for (const Misspelt& q : queries) {
        std::vector<double> corrections, reference;
        std::string first;
        for (int r = 0; r < runs * 5; ++r) {
            auto t0 = Clock::now();
            const std::vector<search::Correction> c = suggestions->For(q.typed);
            auto t1 = Clock::now();
            index.Find(q.right);
            auto t2 = Clock::now();
            corrections.push_back(ms(t0, t1));
            reference.push_back(ms(t1, t2));
            if (!c.empty()) first = c[0].query;
        }
        std::printf("corrections of \"%s\" -> \"%s\": median %.2f ms; the index's search for \"%s\" %.2f ms; limit of a "
                    "query, text to list, 20 ms\n",
                    q.typed, first.c_str(), median(corrections), q.right, median(reference));
    }

    // A query typed on the Latin layout: read, found, offered.
    std::vector<double> layout;
    std::string offeredReading;
    for (int r = 0; r < runs * 10; ++r) {
        const auto t0 = Clock::now();
        const std::vector<search::Correction> c = suggestions->For("yfyjcbn hfytybt");  // "наносит ранение"
        layout.push_back(ms(t0, Clock::now()));
        if (!c.empty()) offeredReading = c[0].query;
    }
    std::printf("a query on the Latin layout, \"yfyjcbn hfytybt\" -> \"%s\": median %.2f ms\n", offeredReading.c_str(),
                median(layout));
    return 0;
}
