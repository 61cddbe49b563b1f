// The tournament formats: the table against the tournament rules that
// ship with the program, names found loosely, and the sets a database
// lacks.

#include <gtest/gtest.h>

#include <regex>

#include "DeckFixtures.h"
#include "RulesDocument.h"
#include "decks/DeckRules.h"
#include "decks/Formats.h"
#include "platform/Cp1251.h"

namespace {

const decks::Format& format(const char* name) {
    const decks::Format* f = decks::FormatNamed(name);
    if (!f) throw std::runtime_error(std::string("no format ") + name);
    return *f;
}

// "не больше 3, все выпуски вместе" -> 3; "сколько досталось" (no limit) -> 0.
int limitIn(const std::string& cell) {
    std::smatch m;
    if (std::regex_search(cell, m, std::regex("\\d+"))) return std::stoi(m[0]);
    if (cell != "сколько досталось") throw std::runtime_error("no limit in " + cell);
    return 0;
}

// Section 3 of the tournament rules: each format's name, kind, sets and
// budget, row for row.
TEST(Formats, TheTableIsTheTournamentRulesFormats) {
    const rules_document::Table rows = rules_document::TableAfter("formats", true);
    std::vector<std::string> documented, ours;
    for (const auto& cells : rows) {
        ASSERT_GE(cells.size(), 4u);
        const std::string& name = cells[0];
        documented.push_back(name);
        const decks::Format* f = decks::FormatNamed(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->name, name);
        EXPECT_EQ(f->kind, cells[1] == "сборный" ? decks::FormatKind::Constructed : decks::FormatKind::Sealed) << name;
        EXPECT_TRUE(cells[1] == "сборный" || cells[1] == "запечатанный") << cells[1];

        // The sets named in guillemets; none named: every set.
        std::vector<std::string> sets, table;
        // Lazy: the regex reads UTF-8 bytes, and a class like [^»] would cut
        // letters that share a byte with »
        static const std::regex quoted("«(.*?)»");
        for (std::sregex_iterator s(cells[2].begin(), cells[2].end(), quoted), none; s != none; ++s)
            sets.push_back((*s)[1]);
        for (std::string_view set : f->sets) table.emplace_back(set);
        EXPECT_EQ(table, sets) << name << ": " << cells[2];

        std::smatch budget;
        ASSERT_TRUE(std::regex_search(cells[3], budget, std::regex("(\\d+) золота, (\\d+) серебра"))) << cells[3];
        EXPECT_EQ(f->goldBudget, std::stoi(budget[1])) << name;
        EXPECT_EQ(f->silverBudget, std::stoi(budget[2])) << name;
    }
    for (const decks::Format& f : decks::kFormats) ours.emplace_back(f.name);
    EXPECT_EQ(ours, documented);
}

// Section 4: the limits of the constructed formats and of the sealed ones.
TEST(Formats, TheLimitsAreTheTournamentRulesLimits) {
    const rules_document::Table rows = rules_document::TableAfter("limits", true);
    const std::pair<const char*, int decks::Format::*> limits[] = {
        {"Карт с одним названием", &decks::Format::maxCopies},
        {"Легендарные карты", &decks::Format::maxLegendary},
        {"Герои", &decks::Format::maxPerHero},
        {"Владыки", &decks::Format::maxOverlords},
        {"Существ в отряде", &decks::Format::minCreatures},
    };
    auto rowNamed = [&rows](const std::string& name) -> const std::vector<std::string>& {
        for (const auto& cells : rows)
            if (cells.size() >= 3 && cells[0] == name) return cells;
        throw std::runtime_error("no row " + name);
    };
    for (const decks::Format& f : decks::kFormats) {
        const int column = f.kind == decks::FormatKind::Constructed ? 1 : 2;
        for (const auto& [row, member] : limits)
            EXPECT_EQ(f.*member, limitIn(rowNamed(row)[column])) << f.name << ": " << row;

        // "20 золота и 20 серебра (Большой — по 30)"
        const std::string& budget = rowNamed("Бюджет")[column];
        std::smatch m, other;
        ASSERT_TRUE(std::regex_search(budget, m, std::regex("(\\d+) золота и (\\d+) серебра"))) << budget;
        int gold = std::stoi(m[1]), silver = std::stoi(m[2]);
        if (std::regex_search(budget, other, std::regex("\\((\\S+) — по (\\d+)\\)")) && other[1].str() == f.name)
            gold = silver = std::stoi(other[2]);
        EXPECT_EQ(f.goldBudget, gold) << f.name;
        EXPECT_EQ(f.silverBudget, silver) << f.name;
    }
}

TEST(Formats, NamedWithoutRegardToCaseYoOrBlanks) {
    struct Case {
        const char* name;
        const char* format;  // null: none
    };
    for (const Case& c : {Case{"Стандарт", "Стандарт"}, Case{"  стандарт ", "Стандарт"}, Case{"ОТКРЫТЫЙ", "Открытый"},
                          Case{"Большой", "Большой"}, Case{"запечатанный", "Запечатанный"}, Case{"дРАФТ", "Драфт"},
                          Case{"Стандартный", nullptr}, Case{"", nullptr}, Case{"Станд?рт", nullptr},
                          Case{"Станд\xCE\xA9рт", nullptr}}) {
        const decks::Format* f = decks::FormatNamed(c.name);
        EXPECT_EQ(f ? std::string(f->name) : "none", c.format ? c.format : "none") << c.name;
    }
    // Sets are matched folded too; with a list of sets, a card without a
    // set is outside it.
    const decks::Format& open = *decks::FormatNamed("Открытый");
    EXPECT_TRUE(open.AllowsSet(cp1251::ru(" пепельные   БЕРЕГА ")));
    EXPECT_FALSE(open.AllowsSet(cp1251::ru("Пепельные")));
    EXPECT_FALSE(open.AllowsSet({}));
    EXPECT_TRUE(decks::FormatNamed("Большой")->AllowsSet({}));
}

// A database that lacks some of a format's sets, or all of them: the window
// says so, and with none of them no card fits.
TEST(Formats, SetsTheDatabaseLacks) {
    using deck_fixtures::RulesCard;
    auto catalogOf = [](std::vector<int> setKeys) {
        std::vector<decks::CardInfo> cards;
        int key = 1;
        for (int set : setKeys) {
            cards.push_back(deck_fixtures::rulesCard(RulesCard{key, "Каменотёс", set, 1, 1, "Обычная"}));
            ++key;
        }
        return decks::CardCatalog(std::move(cards));
    };
    struct Case {
        const char* name;
        std::vector<int> sets;  // of the catalogue's cards
        const char* format;
        std::vector<std::string> missing;
        bool all;
        const char* text;
    };
    const Case cases[] = {
        {"every set", {1, 2, 3, 4}, "Открытый", {}, false, ""},
        {"the first set lacking, open", {2, 3, 4}, "Открытый", {"Пробуждение"}, false,
         "В базе нет набора «Пробуждение» формата «Открытый»."},
        {"the first set lacking, standard", {2, 3, 4}, "Стандарт", {}, false, ""},
        {"two lacking", {1, 3}, "Открытый", {"Пепельные берега", "Расколотая корона"}, false,
         "В базе нет наборов «Пепельные берега», «Расколотая корона» формата «Открытый»."},
        {"all lacking", {1, 1, 0}, "Стандарт", {"Пепельные берега", "Курганы Севера", "Расколотая корона"}, true,
         "В базе нет наборов формата «Стандарт»: «Пепельные берега», «Курганы Севера», «Расколотая корона» — "
         "ни одна карта не подходит."},
        {"every set allowed", {0}, "Большой", {}, false, ""},
        {"an empty database, every set allowed", {}, "Драфт", {}, false, ""},
    };
    for (const Case& c : cases) {
        const decks::CardCatalog catalog = catalogOf(c.sets);
        const decks::MissingSets missing = decks::MissingSetsOf(format(c.format), catalog);
        EXPECT_EQ(missing.sets, c.missing) << c.name;
        EXPECT_EQ(missing.all, c.all) << c.name;
        EXPECT_EQ(missing.text, c.text) << c.name;
        // With none of the format's sets, nothing may be added.
        const decks::Deck deck(catalog);
        EXPECT_EQ(decks::FittingCards(deck, format(c.format)).empty(), c.all || c.sets.empty()) << c.name;
    }
}

}  // namespace
