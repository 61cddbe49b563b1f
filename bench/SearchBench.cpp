// The full-text search, each figure beside its reference measured in the
// same run:
//   - building the index of 30k cards with our tokenizer (dictionary loaded
//     afresh each time) against FTS5's built-in unicode61 tokenizer
//     indexing the same texts (markup already taken out); and the
//     program's build from the file in three passes against one pass;
//   - a two-word query at 100k cards, from the query text to the narrowed
//     card list, against the 20 ms it must stay under, with the same query
//     through unicode61 beside it;
//   - the memory of the index at 100k cards (resident memory gained while
//     it is built, at its peak and at rest), beside unicode61's;
//   - the per-user cache at 100k: the file's size, the time to hash the
//     database, to save the index and to load it back as a warm start does;
//   - the recall of the lemmas and stems together against each alone, on
//     a database's texts (the sample's);
//   - a query of three conditions and two words at 100k cards, from the
//     query text to the narrowed card list, against the 20 ms it must stay
//     under, with beside it the two words alone through our index, and the
//     same query answered the plain way: the three conditions as one SQL
//     statement over the card database's own tables (bound parameters),
//     the two words through unicode61, the keys intersected.
//
//   search_bench --data DIR [--runs N] [--recall SAMPLE_DB] [--conditions-only]
// DIR holds 30k/MyRald.mdb and 100k/MyRald.mdb (bench/run-all.sh makes them);
// with --conditions-only only the last figure is measured, on 100k.

#include <malloc.h>
#include <sqlite3.h>

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/CardData.h"
#include "data/CardList.h"
#include "platform/Sqlite.h"
#include "search/CardSearch.h"
#include "search/CardTexts.h"
#include "search/IndexBuild.h"
#include "search/IndexCache.h"
#include "search/SearchIndex.h"
#include "search/TextFold.h"
#include "search/WordForms.h"

namespace {

using Clock = std::chrono::steady_clock;

// A folder of the bench's own, removed at the end.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        char name[] = "/tmp/search_bench.XXXXXX";
        path = mkdtemp(name) ? name : "/tmp/search_bench";
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The CPU time of this thread, in ms: on a machine shared with other
// builds it moves less than the wall time.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double residentMb() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096.0 / (1024 * 1024);
}

std::vector<search::CardText> readTexts(const std::string& path) {
    db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
    search::SqliteTableReader reader(database);
    return search::ReadCardTexts(reader);
}

// The reference: FTS5 with unicode61 over the same texts, markup taken out.
struct Reference {
    sqlite3* db = nullptr;
    explicit Reference(const std::vector<search::CardText>& cards) {
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db,
                     "CREATE VIRTUAL TABLE cards USING fts5(name, body, faq, author, other, content='', columnsize=0, "
                     "tokenize='unicode61 remove_diacritics 2'); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO cards(rowid, name, body, faq, author, other) VALUES (?1,?2,?3,?4,?5,?6)", -1, &s, nullptr);
        for (const search::CardText& c : cards) {
            sqlite3_bind_int64(s, 1, c.key);
            const std::string* texts[] = {&c.name, &c.text, &c.faq, &c.author, &c.other};
            std::string stripped[5];
            for (int i = 0; i < 5; ++i) {
                stripped[i] = search::StripMarkup(*texts[i]);
                sqlite3_bind_text(s, i + 2, stripped[i].data(), static_cast<int>(stripped[i].size()), SQLITE_STATIC);
            }
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    ~Reference() { sqlite3_close(db); }
    std::vector<std::int64_t> keys(const std::string& match) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT rowid FROM cards WHERE cards MATCH ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, match.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::int64_t> keys;
        while (sqlite3_step(s) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
        return keys;
    }
    std::size_t count(const std::string& match) { return keys(match).size(); }
};

void buildFigures(const std::string& path, int runs) {
    if (runs <= 0) return;
    const std::vector<search::CardText> cards = readTexts(path);
    // Each build from nothing to an index ready for queries: ours loads the
    // dictionary afresh; neither counts taking its index down again.
    std::vector<double> ours, reference, dictionary, teardown;
    for (int r = 0; r < runs; ++r) {
        auto t0 = Clock::now();
        auto ref = std::make_unique<Reference>(cards);
        auto t1 = Clock::now();
        ref.reset();
        auto t2 = Clock::now();
        auto forms = std::make_unique<search::WordForms>();
        auto t3 = Clock::now();
        auto index = std::make_unique<search::SearchIndex>(*forms);
        index->Add(cards);
        index->Finish();
        auto t4 = Clock::now();
        index.reset();
        forms.reset();
        auto t5 = Clock::now();
        reference.push_back(ms(t0, t1));
        ours.push_back(ms(t2, t4));
        dictionary.push_back(ms(t2, t3));
        teardown.push_back(ms(t4, t5));
    }
    const double o = median(ours), u = median(reference);
    std::printf("index build, %zu cards: ours %.0f ms (of which loading the dictionary %.0f ms), unicode61 %.0f ms, "
                "ratio %.2f (limit 2.00); taking ours down again %.0f ms\n",
                cards.size(), o, median(dictionary), u, o / u, median(teardown));
    // The program's build from the file, in three passes (the texts read
    // twice, the dictionary loaded once per 8000 words), against one pass
    // over the texts read slice by slice with the dictionary loaded once.
    std::vector<double> passes, onePass;
    const std::atomic<bool> stop{false};
    for (int r = 0; r < runs; ++r) {
        auto t0 = Clock::now();
        auto index = search::BuildIndexOfFile(path, stop);
        auto t1 = Clock::now();
        index.reset();
        auto t2 = Clock::now();
        {
            db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
            search::SqliteTableReader reader(database);
            search::CardTextReader texts(reader);
            search::WordForms forms;
            search::SearchIndex single(forms);
            for (const search::KeyRange& slice : texts.Slices(search::kIndexSlice)) single.Add(texts.Read(slice));
            single.Finish();
            onePass.push_back(ms(t2, Clock::now()));
        }
        passes.push_back(ms(t0, t1));
    }
    std::printf("index build from the file, %zu cards, texts read included: three passes %.0f ms, one pass %.0f ms, "
                "ratio %.2f\n",
                cards.size(), median(passes), median(onePass), median(passes) / median(onePass));
}

void queryAndMemoryFigures(const std::string& path, int runs) {
    data::CardData dm(path);
    data::CardList list(dm);
    list.SetupFilterSets({}, nullptr);
    list.ComposeInitialList();
    // Ours built as the program builds it (BuildIndexOfFile), its peak
    // gain in resident memory sampled while it is built.
    const double before = residentMb();
    std::atomic<bool> building{true};
    double peak = before;
    std::thread sampler([&] {
        while (building) {
            std::ifstream statm("/proc/self/statm");
            long size = 0, resident = 0;
            statm >> size >> resident;
            peak = std::max(peak, resident * 4096.0 / (1024 * 1024));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const std::atomic<bool> stop{false};
    std::unique_ptr<search::SearchIndex> index = search::BuildIndexOfFile(path, stop);
    building = false;
    sampler.join();
    std::printf("index pages: %lld, %lld of them free\n", static_cast<long long>(index->Pages().first),
                static_cast<long long>(index->Pages().second));
    const double withOurs = residentMb();
    std::printf("index build's peak resident gain, %zu cards: %.1f MB\n", index->Size(), peak - before);
    std::vector<search::CardText> cards = readTexts(path);
    const double withTexts = residentMb();
    std::unique_ptr<Reference> ref = std::make_unique<Reference>(cards);
    const double withReference = residentMb();
    std::printf("index memory, %zu cards: ours %.1f MB (limit 100), unicode61 %.1f MB; %zu distinct words; "
                "all cards' texts held at once %.1f MB\n",
                cards.size(), withOurs - before, withReference - withTexts, index->DistinctWords(), withTexts - withOurs);

    const char* queries[] = {"наносит ранение", "огненный существо", "погибает соседним", "атаковать ранения",
                             "летающих воинов"};
    for (const char* q : queries) {
        std::vector<double> times, refTimes;
        int found = 0;
        for (int r = 0; r < std::max(runs, 1) * 10; ++r) {
            auto t0 = Clock::now();
            found = search::SearchCardList(*index, dm.ADOGlobal, q).value_or(-1);
            auto t1 = Clock::now();
            search::EndCardSearch(dm.ADOGlobal);
            auto t2 = Clock::now();
            ref->count(q);
            auto t3 = Clock::now();
            times.push_back(ms(t0, t1));
            refTimes.push_back(ms(t2, t3));
        }
        std::vector<double> findTimes;
        for (int r = 0; r < std::max(runs, 1) * 10; ++r) {
            auto t0 = Clock::now();
            index->Find(q);
            findTimes.push_back(ms(t0, Clock::now()));
        }
        std::printf("query \"%s\", %d of %d cards found: median %.2f ms (limit 20), of which the index %.2f ms; "
                    "unicode61 MATCH alone %.2f ms\n",
                    q, found, dm.ADOGlobal.RecordCount(), median(times), median(findTimes), median(refTimes));
    }

    // The per-user cache: the index saved, then loaded as a warm start
    // loads it (the database's hash, the file's hash, the file opened),
    // against the build above.
    ScratchFolder folder;
    const search::IndexCache cache(folder.path);
    std::vector<double> keying, saving, loading;
    for (int r = 0; r < std::max(runs, 1); ++r) {
        auto t0 = Clock::now();
        const std::optional<search::IndexCache::Key> key = cache.KeyFor(path);
        auto t1 = Clock::now();
        if (!key || !cache.Save(*index, *key)) return;
        auto t2 = Clock::now();
        const std::optional<search::IndexCache::Key> again = cache.KeyFor(path);
        std::unique_ptr<search::SearchIndex> loaded = cache.Load(*again, search::SearchIndex::SystemForms());
        auto t3 = Clock::now();
        if (!loaded || loaded->Find(queries[0]) != index->Find(queries[0])) return;
        keying.push_back(ms(t0, t1));
        saving.push_back(ms(t1, t2));
        loading.push_back(ms(t2, t3));
    }
    std::error_code ec;
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path, ec)) bytes += file.file_size();
    std::printf("cache, %zu cards: file %.1f MB; the database's hash %.0f ms, save %.0f ms, warm load (hash and open) "
                "%.0f ms\n",
                index->Size(), bytes / 1048576.0, median(keying), median(saving), median(loading));
}

// Recall: for every distinct word of the texts, the words of the texts a
// player would count as its forms are those that share its dictionary
// lemma or (for words the dictionary does not know, and for the
// participles and verbs it keeps apart) its stem, confirmed by both
// methods' union and checked by hand on the sample; here the relevant set
// of a query word is the union of what both methods find, and each method
// is scored by the share of relevant (query, text word) pairs it finds.
void recallFigures(const std::string& path) {
    const std::vector<search::CardText> cards = readTexts(path);
    std::set<std::string> vocabulary;
    for (const search::CardText& c : cards)
        for (const std::string* t : {&c.name, &c.text, &c.faq, &c.author, &c.other})
            search::ForEachWord(search::StripMarkup(*t), [&](const std::string& w, std::size_t, std::size_t) { vocabulary.insert(w); });
    search::WordForms both, lemmas(search::Method::LemmasOnly), stems(search::Method::StemsOnly);
    auto matches = [](search::WordForms& f, const std::string& q, const std::string& w) {
        std::vector<std::string> qt = f.QueryTokens(q);
        const std::vector<std::string>& wt = f.Tokens(w);
        for (const std::string& t : qt)
            if (std::find(wt.begin(), wt.end(), t) != wt.end()) return true;
        return false;
    };
    long relevant = 0, byBoth = 0, byLemmas = 0, byStems = 0;
    for (const std::string& q : vocabulary)
        for (const std::string& w : vocabulary) {
            if (q == w) continue;
            const bool l = matches(lemmas, q, w), s = matches(stems, q, w);
            if (!l && !s) continue;
            ++relevant;
            byBoth += matches(both, q, w);
            byLemmas += l;
            byStems += s;
        }
    std::printf("recall over %zu distinct words, %ld related pairs: both %.1f%%, lemmas alone %.1f%%, stems alone %.1f%%\n",
                vocabulary.size(), relevant, 100.0 * byBoth / relevant, 100.0 * byLemmas / relevant, 100.0 * byStems / relevant);
}

// Three conditions and two words, from the text to the narrowed list; the
// plain way beside it (see the top of the file).
void conditionFigures(const std::string& path, int runs) {
    data::CardData dm(path);
    data::CardList list(dm);
    list.SetupFilterSets({}, nullptr);
    list.ComposeInitialList();
    auto forms = std::make_unique<search::WordForms>();
    auto index = std::make_unique<search::SearchIndex>(*forms);
    {
        db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
        search::SqliteTableReader reader(database);
        search::CardTextReader texts(reader);
        for (const search::KeyRange& slice : texts.Slices(4000)) index->Add(texts.Read(slice));
        index->Finish();
    }
    std::unique_ptr<Reference> ref = std::make_unique<Reference>(readTexts(path));
    sqlite3* cardDb = nullptr;
    sqlite3_open_v2(path.c_str(), &cardDb, SQLITE_OPEN_READONLY, nullptr);

    struct Query {
        const char* text;   // ours
        const char* words;  // its two words
        const char* sql;    // its three conditions on the card database, ?1..?3 bound below
        const char* element;
        int first, second;
    };
    const Query queries[] = {
        {"стихия:пламя цена<=3 жизнь>=4 наносит ранение", "наносит ранение",
         "SELECT Cards.card_index FROM Cards JOIN Fulls ON Fulls.card_index = Cards.card_index JOIN Addit ON "
         "Addit.card_index = Cards.card_index WHERE card_elements IN (SELECT elem_index FROM Elements WHERE elem_name "
         "= ?1) AND cost <= ?2 AND Life >= ?3 AND area = -1 ORDER BY Cards.card_index",
         "Пламя", 3, 4},
        {"стихия:ветер ходы>=2 -тип:золото атаковать существо", "атаковать существо",
         "SELECT Cards.card_index FROM Cards JOIN Fulls ON Fulls.card_index = Cards.card_index JOIN Addit ON "
         "Addit.card_index = Cards.card_index WHERE card_elements IN (SELECT elem_index FROM Elements WHERE elem_name "
         "= ?1) AND Move >= ?2 AND area = -1 AND artefact = -1 AND NOT card_type = ?3 ORDER BY Cards.card_index",
         "Ветер", 2, 2},
    };
    for (const Query& q : queries) {
        std::vector<double> ours, oursCpu, oursIndex, wordsOnly, wordsOnlyCpu, plain;
        int found = 0, foundWords = 0;
        std::size_t foundPlain = 0;
        for (int r = 0; r < std::max(runs, 1) * 10; ++r) {
            const double c0 = cpuMs();
            auto t0 = Clock::now();
            found = search::SearchCards(*index, dm.ADOGlobal, q.text).count.value_or(-1);
            auto t1 = Clock::now();
            const double c1 = cpuMs();
            search::EndCardSearch(dm.ADOGlobal);
            auto t2 = Clock::now();
            const double c2 = cpuMs();
            foundWords = search::SearchCardList(*index, dm.ADOGlobal, q.words).value_or(-1);
            const double c3 = cpuMs();
            auto t3 = Clock::now();
            search::EndCardSearch(dm.ADOGlobal);
            auto t4 = Clock::now();
            index->Search(q.text);
            auto t5 = Clock::now();
            // The plain way: the conditions in SQL, the words by unicode61.
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(cardDb, q.sql, -1, &s, nullptr);
            sqlite3_bind_text(s, 1, q.element, -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 2, q.first);
            sqlite3_bind_int(s, 3, q.second);
            std::vector<std::int64_t> byConditions, both;
            while (sqlite3_step(s) == SQLITE_ROW) byConditions.push_back(sqlite3_column_int64(s, 0));
            sqlite3_finalize(s);
            std::vector<std::int64_t> byWords = ref->keys(q.words);
            std::sort(byWords.begin(), byWords.end());
            std::set_intersection(byConditions.begin(), byConditions.end(), byWords.begin(), byWords.end(),
                                  std::back_inserter(both));
            auto t6 = Clock::now();
            foundPlain = both.size();
            ours.push_back(ms(t0, t1));
            oursCpu.push_back(c1 - c0);
            wordsOnly.push_back(ms(t2, t3));
            wordsOnlyCpu.push_back(c3 - c2);
            oursIndex.push_back(ms(t4, t5));
            plain.push_back(ms(t5, t6));
        }
        std::printf("query \"%s\", %d of %d cards found: median %.2f ms (limit 20; CPU %.2f ms), of which the index "
                    "%.2f ms; the two words alone %.2f ms (CPU %.2f ms, %d found); conditions in SQL + words by "
                    "unicode61 %.2f ms (%zu found)\n",
                    q.text, found, dm.ADOGlobal.RecordCount(), median(ours), median(oursCpu), median(oursIndex),
                    median(wordsOnly), median(wordsOnlyCpu), foundWords, median(plain), foundPlain);
    }
    sqlite3_close(cardDb);
}

}  // namespace

int main(int argc, char** argv) {
    std::string data, recall;
    int runs = 3;
    bool conditionsOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--conditions-only")) conditionsOnly = true;
        else if (i + 1 >= argc) break;
        else if (!std::strcmp(argv[i], "--data")) data = argv[++i];
        else if (!std::strcmp(argv[i], "--runs")) runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--recall")) recall = argv[++i];
    }
    if (data.empty() && recall.empty()) {
        std::fprintf(stderr, "usage: search_bench --data DIR [--runs N] [--recall SAMPLE_DB] [--conditions-only]\n");
        return 2;
    }
    if (!recall.empty()) recallFigures(recall);
    if (!data.empty()) {
        if (!conditionsOnly) {
            buildFigures(data + "/30k/MyRald.mdb", runs);
            queryAndMemoryFigures(data + "/100k/MyRald.mdb", runs);
        }
        conditionFigures(data + "/100k/MyRald.mdb", runs);
    }
    return 0;
}
