// The deck model: adding and removing cards, groups and their order,
// totals and averages in gold and in silver, and the two chart series.

#include <gtest/gtest.h>

#include "DeckFixtures.h"
#include "decks/Deck.h"

using cp1251::ru;
using decks::Deck;

namespace {

struct Op {
    char what;  // '+' add, '-' remove
    int key;
    int expectedCount;
};

struct CountCase {
    const char* name;
    std::vector<Op> ops;
    std::vector<std::pair<int, int>> lines;  // key, count, in line order
};

// The steps and the lines they leave, in the test list:
// "add 1 (1), remove 1 (0) -> no lines".
void PrintTo(const CountCase& c, std::ostream* os) {
    const char* separator = "";
    for (const Op& op : c.ops) {
        *os << separator << (op.what == '+' ? "add " : "remove ") << op.key << " (" << op.expectedCount << ")";
        separator = ", ";
    }
    *os << " ->";
    if (c.lines.empty()) *os << " no lines";
    separator = " ";
    for (const auto& [key, count] : c.lines) {
        *os << separator << "key " << key << " x" << count;
        separator = ", ";
    }
}

class DeckCounts : public testing::TestWithParam<CountCase> {};

TEST_P(DeckCounts, AddAndRemoveKeepOneLinePerCardInOrder) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    Deck deck(catalog);
    for (const Op& op : GetParam().ops) {
        const int count = op.what == '+' ? deck.Add(op.key) : deck.Remove(op.key);
        EXPECT_EQ(count, op.expectedCount) << op.what << op.key;
        EXPECT_EQ(deck.Count(op.key), op.expectedCount) << op.what << op.key;
    }
    std::vector<std::pair<int, int>> lines;
    for (const decks::DeckLine& line : deck.Lines()) lines.emplace_back(line.key, line.count);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeckCounts,
    testing::Values(CountCase{"first_add_makes_a_line", {{'+', 1, 1}}, {{1, 1}}},
                    CountCase{"adds_count_on_the_same_line", {{'+', 1, 1}, {'+', 3, 1}, {'+', 1, 2}}, {{1, 2}, {3, 1}}},
                    CountCase{"a_line_at_zero_goes_away", {{'+', 1, 1}, {'+', 3, 1}, {'-', 1, 0}}, {{3, 1}}},
                    CountCase{"remove_of_an_absent_card_changes_nothing", {{'+', 3, 1}, {'-', 1, 0}}, {{3, 1}}},
                    CountCase{"a_key_not_in_the_catalogue_is_not_added", {{'+', 99, 0}}, {}},
                    CountCase{"a_card_back_after_zero_goes_to_the_end",
                              {{'+', 1, 1}, {'+', 3, 1}, {'-', 1, 0}, {'+', 1, 1}},
                              {{3, 1}, {1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeckGroups, GroupedByTypeSortedByRussianNameWithTotalsAndSetsWhereANameRepeats) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    Deck deck(catalog);
    for (int key : {1, 7, 2, 4, 4, 3, 5, 5, 5, 1, 1}) deck.Add(key);

    const std::vector<decks::DeckGroup> groups = deck.Groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].type, ru("Серебро"));
    EXPECT_EQ(groups[0].total, 3 + 1 + 1 + 2);
    EXPECT_EQ(groups[1].type, ru("Золото"));
    EXPECT_EQ(groups[1].total, 1 + 3);

    // Ё sorts as Е: Дробная, Ёж, Искра, Страж.
    std::vector<std::tuple<cp1251::Text, int, bool>> silver;
    for (const auto& row : groups[0].rows) silver.emplace_back(row.name, row.count, row.showSet);
    EXPECT_EQ(silver, (std::vector<std::tuple<cp1251::Text, int, bool>>{
                          {ru("Дробная"), 1, false}, {ru("Ёж"), 1, false}, {ru("Искра"), 3, false}, {ru("Страж"), 2, true}}));
    std::vector<std::tuple<cp1251::Text, int, bool>> gold;
    for (const auto& row : groups[1].rows) gold.emplace_back(row.name, row.count, row.showSet);
    EXPECT_EQ(gold, (std::vector<std::tuple<cp1251::Text, int, bool>>{{ru("Буря"), 3, false}, {ru("Страж"), 1, true}}));
    EXPECT_EQ(groups[1].rows[1].set, ru("Первый"));

    // With one of the two Стражи gone, the other no longer shows its set.
    deck.Remove(3);
    for (const auto& group : deck.Groups())
        for (const auto& row : group.rows) EXPECT_FALSE(row.showSet) << row.key;
}

TEST(DeckStats, GoldAndSilverApartAndTheChartSeries) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    Deck deck(catalog);
    // 2x Искра (s1), 1x Дробная (s2.5), 3x Буря (g5), 1x Бесценная (g —),
    // 1x Страж (g3), 2x Странник (neither, 4)
    for (int key : {1, 1, 7, 5, 5, 5, 6, 3, 8, 8}) deck.Add(key);
    decks::DeckLine unknown;
    unknown.raw = "2 Неведомая";
    unknown.unknownCount = 2;
    unknown.unknownName = "Неведомая";
    deck.AppendKept(unknown);

    const decks::DeckStats stats = deck.Stats();
    EXPECT_EQ(stats.cards, 10);
    EXPECT_EQ(stats.unknownCards, 2);
    // Two currencies, never added: gold 5+5+5+3 over 4 cards, silver
    // 1+1+2.5 over 3.  Бесценная has no cost and Странник is paid in
    // neither: both are unpriced.
    EXPECT_EQ(stats.gold.cards, 4);
    EXPECT_DOUBLE_EQ(stats.gold.total, 18);
    ASSERT_TRUE(stats.gold.average);
    EXPECT_DOUBLE_EQ(*stats.gold.average, 18.0 / 4);
    EXPECT_EQ(stats.silver.cards, 3);
    EXPECT_DOUBLE_EQ(stats.silver.total, 4.5);
    ASSERT_TRUE(stats.silver.average);
    EXPECT_DOUBLE_EQ(*stats.silver.average, 4.5 / 3);
    EXPECT_EQ(stats.unpriced, 1 + 2);

    // Every whole cost from 1 to 5, the gap at 4 as zero (Странник's 4 is
    // neither gold nor silver), 2.5 in its place.
    std::vector<std::tuple<double, int, int>> curve;
    for (const auto& bar : stats.curve) curve.emplace_back(bar.cost, bar.gold, bar.silver);
    EXPECT_EQ(curve, (std::vector<std::tuple<double, int, int>>{
                         {1, 0, 2}, {2, 0, 0}, {2.5, 0, 1}, {3, 1, 0}, {4, 0, 0}, {5, 3, 0}}));

    // Most first, then by name: Ветер 6, Пламя 3, Камень 1.
    std::vector<std::pair<cp1251::Text, int>> elements;
    for (const auto& e : stats.elements) elements.emplace_back(e.element, e.count);
    EXPECT_EQ(elements, (std::vector<std::pair<cp1251::Text, int>>{{ru("Ветер"), 6}, {ru("Пламя"), 3}, {ru("Камень"), 1}}));
}

TEST(DeckStats, AnEmptyDeckOrOneWithoutCostsHasNoAverageAndNoCurve) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    Deck deck(catalog);
    EXPECT_EQ(deck.Stats().cards, 0);
    EXPECT_FALSE(deck.Stats().gold.average);
    EXPECT_FALSE(deck.Stats().silver.average);
    EXPECT_TRUE(deck.Stats().curve.empty());
    EXPECT_TRUE(deck.Stats().elements.empty());
    deck.Add(6);
    deck.Add(8);
    EXPECT_EQ(deck.Stats().cards, 2);
    EXPECT_EQ(deck.Stats().unpriced, 2);
    EXPECT_EQ(deck.Stats().gold.cards + deck.Stats().silver.cards, 0);
    EXPECT_FALSE(deck.Stats().gold.average);
    EXPECT_FALSE(deck.Stats().silver.average);
    EXPECT_TRUE(deck.Stats().curve.empty());
}

}  // namespace
