// In-process benchmarks of the catalogue over synthetic databases, each
// measured against its limit in the same run:
//
//   data ready         creating the data module and the first composition,
//                      1k, 10k, 30k and 100k cards (limit 200 ms at 30k),
//                      and at 30k the engine alone on the same statements
//   block              one block and the composition it runs, 100k cards,
//                      against the sqlite3 command running the same SQL
//                      text and reading every row (limit 1.3x)
//   card fragment      BuildCardHtml per card, 10k cards
//   page generation    10k card pages, against writing the same bytes to
//                      the same files with a plain loop (limit 2x the time,
//                      i.e. at least half the throughput)
//   catalogue, FAQ     the two whole-list files, 10k cards
//   locate             Locate on the card name, 100k cards (limit 5 ms)
//
//   catalogue_bench --data DIR --sqlite3 PATH --collation LIB [benchmark flags]
//
// DIR holds <n>/MyRald.mdb for n in 1k 10k 30k 100k, each with an HTML/
// folder beside it (bench/run-all.sh lays it out).  LIB is the loadable
// extension that gives the sqlite3 command the program's RU_NOCASE.  After
// the benchmark's own table, a summary prints each figure (the median of
// the repetitions), its limit and the ratio.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/BlockedValues.h"
#include "data/CardData.h"
#include "data/CardList.h"
#include "pages/CardHtml.h"
#include "pages/CardPages.h"
#include "pages/TextBuffer.h"
#include "platform/Cp1251.h"
#include "platform/JetSql.h"
#include "platform/RussianText.h"

extern char** environ;

namespace {

std::string gData, gSqlite3, gCollation;

std::string folderOf(const std::string& size) { return gData + "/" + size + "/"; }
std::string databaseOf(const std::string& size) { return folderOf(size) + "MyRald.mdb"; }

// A list of blocked values without a window.
class Blocked : public data::BlockedList {
public:
    void Append(const cp1251::Text& text, std::unique_ptr<data::CFilter> filter) override {
        entries_.emplace_back(text, std::move(filter));
        selected_ = static_cast<int>(entries_.size()) - 1;
    }
    int SelectedIndex() const override { return selected_; }
    data::CFilter& FilterAt(int index) const override { return *entries_.at(static_cast<size_t>(index)).second; }
    std::unique_ptr<data::CFilter> TakeSelected() override {
        auto filter = std::move(entries_.at(static_cast<size_t>(selected_)).second);
        entries_.erase(entries_.begin() + selected_);
        selected_ = entries_.empty() ? -1 : 0;
        return filter;
    }

private:
    std::vector<std::pair<cp1251::Text, std::unique_ptr<data::CFilter>>> entries_;
    int selected_ = -1;
};

// The data module with its card list composed as after start-up.
struct Loaded {
    explicit Loaded(const std::string& size) : module(databaseOf(size)), list(module) {
        std::array<data::BlockedList*, data::CardList::kDimensions> boxes;
        for (int i = 0; i < data::CardList::kDimensions; ++i) boxes[i] = &blocked[i];
        list.SetupFilterSets(boxes, nullptr);
        list.ComposeInitialList();
    }
    data::CardData module;
    data::CardList list;
    std::array<Blocked, data::CardList::kDimensions> blocked;
};

// One Loaded per size, kept between benchmarks.
Loaded& loaded(const std::string& size) {
    static std::map<std::string, std::unique_ptr<Loaded>> cache;
    auto& slot = cache[size];
    if (!slot) slot = std::make_unique<Loaded>(size);
    return *slot;
}

// Runs a program with stdin from a file and stdout to /dev/null; waits.
void runProcess(const std::vector<std::string>& args, const std::string& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// ------------------------------------------------------------- data ready

void DataReady(benchmark::State& state, std::string size) {
    for (auto _ : state) {
        auto ready = std::make_unique<Loaded>(size);
        benchmark::DoNotOptimize(ready->module.ADOGlobal.RecordCount());
        state.PauseTiming();
        ready.reset();
        state.ResumeTiming();
    }
}

// The floor under "data ready": the engine alone running the same
// statements (the data module's fourteen and the first composition), on a
// connection of its own, reading every value of every row and keeping
// none.  The ORDER BY lines are left out, as the dataset layer sorts those
// results itself; each full text is still prepared, as the layer does.
std::vector<std::pair<std::string, std::string>> dataReadyStatements(const std::string& size) {
    Loaded& l = loaded(size);
    data::CardData& m = l.module;
    auto utf8 = [](const cp1251::Text& jet) { return cp1251::toUtf8(db::translateJetSql(jet)); };
    auto split = [&](const db::SqlLines& lines) {
        db::SqlLines body;
        for (int i = 0; i < lines.Count(); ++i)
            if (!lines[i].View().starts_with("ORDER BY")) body.Add(lines[i]);
        return std::make_pair(utf8(lines.Text()), utf8(body.Text()));
    };
    std::vector<std::pair<std::string, std::string>> all;
    db::SqlLines initial = {data::cardsql::kSelectList, data::cardsql::kFromText, "", data::cardsql::kCreationOrder};
    all.push_back(split(m.ADOFAQ.SQL));
    all.push_back(split(initial));
    for (data::Attribute attribute : data::LookupOrder()) all.push_back(split(m.Lookup(attribute).SQL));
    all.push_back(split(m.ADOGlobal.SQL));  // the composed list
    return all;
}

void DataReadyEngineAlone(benchmark::State& state, std::string size) {
    const auto statements = dataReadyStatements(size);
    std::int64_t sink = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(databaseOf(size).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_create_collation(db, "RU_NOCASE", SQLITE_UTF8, nullptr, russian::collateUtf8);
        for (const auto& [full, body] : statements) {
            sqlite3_stmt* prepared = nullptr;
            sqlite3_prepare_v2(db, full.c_str(), -1, &prepared, nullptr);
            sqlite3_finalize(prepared);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, body.c_str(), -1, &st, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
            const int columns = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c) switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER: sink += sqlite3_column_int64(st, c); break;
                    case SQLITE_FLOAT: sink += static_cast<std::int64_t>(sqlite3_column_double(st, c)); break;
                    case SQLITE_NULL: break;
                    default: sink += sqlite3_column_text(st, c)[0] + sqlite3_column_bytes(st, c); break;
                    }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
    }
    benchmark::DoNotOptimize(sink);
}

// ------------------------------------------------------------------ block

// Blocks the first element (the lookup stands on its first row), which
// runs the composition; the unblock that puts the list back is not timed.
void BlockAndCompose(benchmark::State& state) {
    Loaded& l = loaded("100k");
    data::CSet& elements = l.list.filterSets[0];
    for (auto _ : state) {
        elements.dataSet->First();
        data::BlockValue(l.list, elements);
        state.PauseTiming();
        data::UnblockValue(l.list, elements);
        state.ResumeTiming();
    }
    data::BlockValue(l.list, elements);
    state.counters["rows"] = l.module.ADOGlobal.RecordCount();
    data::UnblockValue(l.list, elements);
}

// The SQL text the composition after the block runs, as SQLite reads it,
// with the collation loaded first: the sqlite3 command's input.
std::string composedSqlFile() {
    Loaded& l = loaded("100k");
    data::CSet& elements = l.list.filterSets[0];
    elements.dataSet->First();
    data::BlockValue(l.list, elements);
    std::string sql = cp1251::toUtf8(db::translateJetSql(l.module.ADOGlobal.SQL.Text()));
    data::UnblockValue(l.list, elements);
    const std::string path = gData + "/composed-after-block.sql";
    writeText(path, ".load " + gCollation + " sqlite3_runocase_init\n" + sql + ";\n");
    return path;
}

void Sqlite3Command(benchmark::State& state) {
    const std::string input = composedSqlFile();
    for (auto _ : state) runProcess({gSqlite3, "-readonly", databaseOf("100k")}, input);
}

// The command's start-up and the collation's load alone, for the reader.
void Sqlite3CommandEmpty(benchmark::State& state) {
    const std::string input = gData + "/empty.sql";
    writeText(input, ".load " + gCollation + " sqlite3_runocase_init\nSELECT 1;\n");
    for (auto _ : state) runProcess({gSqlite3, "-readonly", databaseOf("100k")}, input);
}

// ----------------------------------------------------------------- pages

void CardFragment(benchmark::State& state) {
    Loaded& l = loaded("10k");
    db::Query& cards = l.module.ADOGlobal;
    cards.First();
    cp1251::Text html;
    for (auto _ : state) {
        pages::BuildCardHtml(cards, l.module.ADOFAQ, html);
        benchmark::DoNotOptimize(html.data());
        cards.Next();
        if (cards.Eof()) cards.First();
    }
    state.SetItemsProcessed(state.iterations());
}

void PageGeneration(benchmark::State& state) {
    Loaded& l = loaded("10k");
    pages::TextBuffer memo;
    const std::filesystem::path dir = pages::HtmlFolder(folderOf("10k"));
    for (auto _ : state) benchmark::DoNotOptimize(pages::GenerateCardPages(l.module, dir, memo));
    state.SetItemsProcessed(state.iterations() * l.module.ADOGlobal.RecordCount());
}

// The same files and bytes as page generation, written by a plain loop.
void PlainWrite(benchmark::State& state) {
    Loaded& l = loaded("10k");
    const std::filesystem::path dir = pages::HtmlFolder(folderOf("10k"));
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    db::Query& cards = l.module.ADOGlobal;
    for (cards.First(); !cards.Eof(); cards.Next()) {
        const std::filesystem::path path = pages::CardPagePath(dir, cards);
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files.emplace_back(path, bytes.str());
    }
    for (auto _ : state) {
        for (const auto& [path, bytes] : files) {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.size()));
}

void Catalogue(benchmark::State& state) {
    Loaded& l = loaded("10k");
    pages::TextBuffer memo;
    const std::filesystem::path dir = pages::HtmlFolder(folderOf("10k"));
    for (auto _ : state) benchmark::DoNotOptimize(pages::WriteCatalog(l.module, dir, memo));
}

void FaqBook(benchmark::State& state) {
    Loaded& l = loaded("10k");
    pages::TextBuffer memo;
    const std::filesystem::path dir = pages::HtmlFolder(folderOf("10k"));
    for (auto _ : state) benchmark::DoNotOptimize(pages::WriteFaqBook(l.module, dir, memo));
}

// ---------------------------------------------------------------- locate

// Quick find's worst case: a name no card begins with, so every row is
// compared; and the name of the list's last card.
void LocateMissing(benchmark::State& state) {
    db::Query& cards = loaded("100k").module.ADOGlobal;
    const cp1251::Text missing = cp1251::ru("Ъъ");
    for (auto _ : state) benchmark::DoNotOptimize(cards.Locate("card_name", missing, true));
}

void LocateLast(benchmark::State& state) {
    db::Query& cards = loaded("100k").module.ADOGlobal;
    cards.SetRecNo(cards.RecordCount());
    const cp1251::Text last = cards.FieldByName("card_name").AsString();
    for (auto _ : state) benchmark::DoNotOptimize(cards.Locate("card_name", last, true));
}

// --------------------------------------------------------------- summary

// Keeps the median of each benchmark's repetitions, in milliseconds.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const double ms = run.GetAdjustedRealTime() * multiplier(run.time_unit) * 1e3;
            if (run.aggregate_name == "median" || (run.run_type == Run::RT_Iteration && !medians.count(name)))
                medians[name] = ms;
        }
    }
    std::map<std::string, double> medians;

private:
    static double multiplier(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        case benchmark::kSecond: return 1;
        }
        return 1;
    }
};

void printSummary(const std::map<std::string, double>& m) {
    auto has = [&](const char* name) { return m.count(name) > 0; };
    std::printf("\n%-48s %12s %14s %8s\n", "figure (median)", "value", "limit", "ratio");
    auto fixed = [&](const char* label, const char* name, double limitMs) {
        if (!has(name)) return;
        std::printf("%-48s %9.2f ms %11.2f ms %8.3f\n", label, m.at(name), limitMs, m.at(name) / limitMs);
    };
    auto versus = [&](const char* label, const char* name, const char* base, double factor) {
        if (!has(name) || !has(base)) return;
        double limit = m.at(base) * factor;
        std::printf("%-48s %9.2f ms %11.2f ms %8.3f   (%.2fx the reference, limit %.1fx)\n", label, m.at(name), limit,
                    m.at(name) / limit, m.at(name) / m.at(base), factor);
    };
    auto plain = [&](const char* label, const char* name, double scale, const char* unit) {
        if (has(name)) std::printf("%-48s %9.2f %s\n", label, m.at(name) * scale, unit);
    };
    plain("data ready, 1k cards", "DataReady/1k", 1, "ms");
    plain("data ready, 10k cards", "DataReady/10k", 1, "ms");
    fixed("data ready, 30k cards", "DataReady/30k", 200);
    plain("  the engine alone, same statements, 30k", "DataReadyEngineAlone/30k", 1, "ms");
    if (has("DataReady/30k") && has("DataReadyEngineAlone/30k"))
        std::printf("  data ready is %.2fx the engine alone; the floor itself is %.2fx the limit\n",
                    m.at("DataReady/30k") / m.at("DataReadyEngineAlone/30k"), m.at("DataReadyEngineAlone/30k") / 200);
    plain("data ready, 100k cards", "DataReady/100k", 1, "ms");
    versus("block and compose, 100k cards, vs sqlite3", "BlockAndCompose", "Sqlite3Command", 1.3);
    plain("  sqlite3 command, same SQL, every row read", "Sqlite3Command", 1, "ms");
    plain("  sqlite3 command start-up alone", "Sqlite3CommandEmpty", 1, "ms");
    plain("card fragment (BuildCardHtml), 10k list", "CardFragment", 1e3, "us per card");
    versus("page generation, 10k cards, vs plain write", "PageGeneration", "PlainWrite", 2.0);
    plain("  plain write of the same bytes", "PlainWrite", 1, "ms");
    plain("catalogue, 10k cards", "Catalogue", 1, "ms");
    plain("FAQ book, 10k cards", "FaqBook", 1, "ms");
    fixed("locate, 100k cards, no match (every row)", "LocateMissing", 5);
    fixed("locate, 100k cards, the last card", "LocateLast", 5);
}

}  // namespace

int main(int argc, char** argv) {
    // Our own options first; the rest are Google Benchmark's.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        auto value = [&](std::string& into) {
            if (i + 1 < argc) into = argv[++i];
        };
        if (!std::strcmp(argv[i], "--data"))
            value(gData);
        else if (!std::strcmp(argv[i], "--sqlite3"))
            value(gSqlite3);
        else if (!std::strcmp(argv[i], "--collation"))
            value(gCollation);
        else
            rest.push_back(argv[i]);
    }
    if (gData.empty() || gSqlite3.empty() || gCollation.empty()) {
        std::fprintf(stderr, "usage: catalogue_bench --data DIR --sqlite3 PATH --collation LIB [benchmark flags]\n");
        return 2;
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());

    for (const char* size : {"1k", "10k", "30k", "100k"})
        benchmark::RegisterBenchmark((std::string("DataReady/") + size).c_str(), DataReady, std::string(size))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("DataReadyEngineAlone/30k", DataReadyEngineAlone, std::string("30k"))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BlockAndCompose", BlockAndCompose)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Sqlite3Command", Sqlite3Command)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Sqlite3CommandEmpty", Sqlite3CommandEmpty)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("CardFragment", CardFragment)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PageGeneration", PageGeneration)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("PlainWrite", PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Catalogue", Catalogue)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("FaqBook", FaqBook)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("LocateMissing", LocateMissing)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LocateLast", LocateLast)->Unit(benchmark::kMillisecond);

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter.medians);
    benchmark::Shutdown();
    return 0;
}
