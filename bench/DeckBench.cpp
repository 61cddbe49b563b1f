// Decks over synthetic databases: what the first use of decks costs and
// what every change of a deck recomputes.
//
//   catalogue load     every card read for the deck (on the first use of
//                      decks, never at start-up), 10k and 100k cards
//   read deck          a 60-line deck file matched against 100k cards
//   change             one more card in a 60-card deck: the groups and the
//                      statistics the window and its charts are filled from
//   window             the same change shown: the tree, the totals and both
//                      charts filled again, the format's rules checked and
//                      its missing sets looked for (offscreen)
//   rules              the rules checked on that deck
//   fitting            every card of the 100k catalogue that still fits a
//                      five-card deck (колода:можно)
//
//   deck_bench --data DIR [benchmark flags]
//
// DIR holds <n>/MyRald.mdb for n in 10k and 100k, as bench/run-all.sh lays
// it out.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "decks/CardCatalog.h"
#include "decks/DeckFile.h"
#include "decks/DeckRules.h"
#include "decks/Formats.h"
#include "decks/ui/DeckWindow.h"
#include "platform/Cp1251.h"
#include "platform/Dataset.h"

namespace {

std::string gData;

db::Connection& connectionTo(const std::string& size) {
    static std::map<std::string, std::unique_ptr<db::Connection>> open;
    auto& c = open[size];
    if (!c) {
        c = std::make_unique<db::Connection>();
        c->DataSource = gData + "/" + size + "/MyRald.mdb";
        c->Open();
    }
    return *c;
}

const decks::CardCatalog& catalogOf(const std::string& size) {
    static std::map<std::string, decks::CardCatalog> loaded;
    auto it = loaded.find(size);
    if (it == loaded.end()) it = loaded.emplace(size, decks::LoadCardCatalog(connectionTo(size))).first;
    return it->second;
}

// A 60-card deck file: 30 cards of the catalogue, two of each, spread over
// it, with a title and a comment.
std::string deckFile(const decks::CardCatalog& catalog) {
    std::string text = "# Название: Проба\n# шестьдесят карт\n";
    const auto& cards = catalog.Cards();
    for (std::size_t i = 0; i < 30; ++i) {
        const decks::CardInfo& card = cards[i * cards.size() / 30];
        text += "2 " + cp1251::toUtf8(card.name) + " [" + cp1251::toUtf8(card.set) + "]\n";
    }
    return text;
}

// Resident memory of the process, in MB.
double residentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void CatalogueLoad(benchmark::State& state, const std::string& size) {
    db::Connection& connection = connectionTo(size);
    double kept = -1;
    for (auto _ : state) {
        // What the first load costs the process: its resident growth while
        // the catalogue is held (later loads reuse the freed memory).
        const double before = residentMb();
        decks::CardCatalog catalog = decks::LoadCardCatalog(connection);
        if (kept < 0) kept = residentMb() - before;
        benchmark::DoNotOptimize(catalog.Cards().data());
    }
    state.counters["kept_MB"] = kept;
}
BENCHMARK_CAPTURE(CatalogueLoad, 10k, std::string("10k"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueLoad, 100k, std::string("100k"))->Unit(benchmark::kMillisecond);

void ReadDeck60(benchmark::State& state) {
    const decks::CardCatalog& catalog = catalogOf("100k");
    const std::string text = deckFile(catalog);
    for (auto _ : state) {
        decks::DeckText deck = decks::ReadDeck(text, catalog);
        benchmark::DoNotOptimize(deck.deck.Lines().data());
    }
    state.counters["cards"] = decks::ReadDeck(text, catalog).deck.Stats().cards;
}
BENCHMARK(ReadDeck60)->Unit(benchmark::kMicrosecond);

void ChangeOf60CardDeck(benchmark::State& state) {
    const decks::CardCatalog& catalog = catalogOf("100k");
    decks::Deck deck = decks::ReadDeck(deckFile(catalog), catalog).deck;
    const int key = deck.Lines()[3].key;
    for (auto _ : state) {
        deck.Add(key);
        auto groups = deck.Groups();
        auto stats = deck.Stats();
        benchmark::DoNotOptimize(groups.data());
        benchmark::DoNotOptimize(stats.curve.data());
        deck.Remove(key);
    }
}
BENCHMARK(ChangeOf60CardDeck)->Unit(benchmark::kMicrosecond);

void WindowFollowsAChange(benchmark::State& state) {
    const decks::CardCatalog& catalog = catalogOf("100k");
    decks::Deck deck = decks::ReadDeck(deckFile(catalog), catalog).deck;
    const int key = deck.Lines()[3].key;
    QWidget owner;
    QCheckBox deckSwitch(&owner);
    decks::ui::DeckWindow window(&owner, deckSwitch);
    window.ShowDeck(deck);
    for (auto _ : state) {
        deck.Add(key);
        window.ShowDeck(deck);
        deck.Remove(key);
    }
}
BENCHMARK(WindowFollowsAChange)->Unit(benchmark::kMillisecond);

void RulesOf60CardDeck(benchmark::State& state) {
    const decks::CardCatalog& catalog = catalogOf("100k");
    const decks::Deck deck = decks::ReadDeck(deckFile(catalog), catalog).deck;
    for (auto _ : state) {
        const decks::DeckCheck check = decks::CheckDeck(deck, decks::DefaultFormat());
        benchmark::DoNotOptimize(check.broken.data());
    }
    state.counters["broken"] = static_cast<double>(decks::CheckDeck(deck, decks::DefaultFormat()).broken.size());
}
BENCHMARK(RulesOf60CardDeck)->Unit(benchmark::kMicrosecond);

void CardsThatStillFit(benchmark::State& state) {
    const decks::CardCatalog& catalog = catalogOf("100k");
    // Five cards of five names, one each: most of the catalogue still fits.
    decks::Deck deck(catalog);
    for (std::size_t i = 0; i < 5; ++i) deck.AppendCard(catalog.Cards()[i * catalog.Cards().size() / 5].key, 1);
    std::size_t fitting = 0;
    for (auto _ : state) {
        const std::vector<int> keys = decks::FittingCards(deck, *decks::FormatNamed("Большой"));
        fitting = keys.size();
        benchmark::DoNotOptimize(keys.data());
    }
    state.counters["fitting"] = static_cast<double>(fitting);
}
BENCHMARK(CardsThatStillFit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            gData = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    if (gData.empty()) {
        std::fprintf(stderr, "usage: deck_bench --data DIR [benchmark flags]\n");
        return 2;
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(count, args.data());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
