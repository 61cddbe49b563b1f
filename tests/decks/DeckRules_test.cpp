// The format's rules on a deck: each rule at its limit and one past it, a
// name counted over its sets, the lines and the rows they name, what one
// more copy of a card would break, and which cards may still be added.

#include <gtest/gtest.h>

#include <algorithm>

#include "DeckFixtures.h"
#include "RulesDocument.h"
#include "decks/DeckFile.h"
#include "decks/DeckReport.h"
#include "decks/DeckRules.h"
#include "decks/RegistrationForm.h"
#include "platform/Dataset.h"

namespace {

using Cards = std::vector<std::pair<int, int>>;  // key, count

const decks::Format& format(const char* name) {
    const decks::Format* f = decks::FormatNamed(name);
    if (!f) throw std::runtime_error(std::string("no format ") + name);
    return *f;
}

decks::Deck deckOf(const decks::CardCatalog& catalog, const Cards& cards) {
    decks::Deck deck(catalog);
    for (auto [key, count] : cards) deck.AppendCard(key, count);
    return deck;
}

std::vector<std::string> texts(const decks::DeckCheck& check) {
    std::vector<std::string> out;
    for (const decks::RuleBreak& b : check.broken) out.push_back(b.text);
    return out;
}

// Five creatures from the three later sets, 9 silver: legal in every
// format, and a base the cases add to.
const Cards kBase = {{4, 3}, {3, 2}};

Cards plus(Cards more) {
    Cards all = kBase;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

struct RuleCase {
    const char* name;
    const char* format;
    Cards cards;
    std::vector<std::string> broken;  // the lines, in order; none: legal
};

class DeckRuleLimits : public testing::TestWithParam<RuleCase> {};

TEST_P(DeckRuleLimits, AtTheLimitLegalAndOnePastItBroken) {
    const decks::CardCatalog catalog = deck_fixtures::rulesCatalog();
    const RuleCase& c = GetParam();
    const decks::DeckCheck check = decks::CheckDeck(deckOf(catalog, c.cards), format(c.format));
    EXPECT_EQ(texts(check), c.broken);
    EXPECT_EQ(check.legal(), c.broken.empty());
    EXPECT_EQ(check.verdict, c.broken.empty() ? "Отряд соответствует формату «" + std::string(c.format) + "»." : "");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DeckRuleLimits,
    testing::Values(
        RuleCase{"Base", "Открытый", kBase, {}},
        RuleCase{"BaseInStandard", "Стандарт", kBase, {}},
        // The budget: gold and silver each against its own budget.
        RuleCase{"GoldAtBudget", "Открытый", plus({{13, 2}}), {}},
        RuleCase{"GoldPastBudget", "Открытый", plus({{13, 2}, {19, 1}}), {"Бюджет: золото 21 из 20"}},
        RuleCase{"SilverAtBudget", "Открытый", plus({{14, 1}, {11, 1}}), {}},
        RuleCase{"SilverPastBudget", "Открытый", plus({{14, 1}, {11, 1}, {1, 1}}), {"Бюджет: серебро 21 из 20"}},
        RuleCase{"SilverPastBudgetByAHalf", "Открытый", plus({{14, 1}, {18, 1}}), {"Бюджет: серебро 21,5 из 20"}},
        RuleCase{"GoldAndSilverEachAtBudget", "Открытый", plus({{13, 2}, {14, 1}, {11, 1}}), {}},
        RuleCase{"GoldAndSilverBothPast", "Открытый", plus({{13, 2}, {19, 1}, {14, 1}, {11, 1}, {1, 1}}),
                 {"Бюджет: золото 21 из 20", "Бюджет: серебро 21 из 20"}},
        RuleCase{"ACardWithoutACostCostsNothing", "Открытый", plus({{13, 2}, {15, 3}}), {}},
        RuleCase{"BigFormatAtItsBudget", "Большой", plus({{13, 3}}), {}},
        RuleCase{"BigFormatsBudgetPastTheOpenOne", "Открытый", plus({{13, 3}}), {"Бюджет: золото 30 из 20"}},
        RuleCase{"SealedBudget", "Запечатанный", plus({{14, 1}}), {"Бюджет: серебро 19 из 16"}},
        RuleCase{"DraftAtItsBudget", "Драфт", plus({{18, 2}, {1, 2}}), {}},
        // Copies of a name, all its sets together.
        RuleCase{"CopiesPast", "Открытый", {{4, 4}, {3, 2}}, {"Копии: «Каменотёс» — 4 из 3"}},
        RuleCase{"OneNameInTwoSetsAtLimit", "Открытый", plus({{2, 1}}), {}},
        RuleCase{"OneNameInTwoSetsPast", "Открытый", plus({{2, 2}}), {"Копии: «Страж перевала» — 4 из 3"}},
        RuleCase{"YoAndYeAreOneName", "Открытый", plus({{16, 2}, {17, 2}}), {"Копии: «Ёрш» — 4 из 3"}},
        RuleCase{"SealedHasNoLimitOfCopies", "Запечатанный", {{4, 6}, {16, 2}, {17, 2}}, {}},
        RuleCase{"DraftHasNoLimitOfCopies", "Драфт", {{4, 5}}, {}},
        // Legendary cards.
        RuleCase{"LegendaryOnce", "Открытый", plus({{6, 1}}), {}},
        RuleCase{"LegendaryTwice", "Открытый", plus({{6, 2}}), {"Легендарные: «Пепельный дракон» — 2 из 1"}},
        RuleCase{"SealedLegendaryTwice", "Запечатанный", plus({{6, 2}}), {}},
        // Heroes, in every format.
        RuleCase{"HeroOnce", "Открытый", plus({{7, 1}}), {}},
        RuleCase{"HeroTwice", "Открытый", plus({{7, 2}}), {"Герои: «Огнеяр Рыжий» — 2 из 1"}},
        RuleCase{"DraftHeroTwice", "Драфт", plus({{7, 2}}), {"Герои: «Огнеяр Рыжий» — 2 из 1"}},
        // One Владыка; a kind spelled in small letters is the same kind.
        RuleCase{"OneOverlord", "Открытый", plus({{10, 1}}), {}},
        RuleCase{"TwoOverlords", "Открытый", plus({{8, 1}, {9, 1}}),
                 {"Владыка: 2 из 1 — «Ардаш, владыка Горнила», «Эйран Безвенечный»"}},
        RuleCase{"TwoOverlordsOneSpeltInSmallLetters", "Запечатанный", {{9, 1}, {4, 4}, {10, 1}},
                 {"Владыка: 2 из 1 — «Эйран Безвенечный», «Щур, король курганов»"}},
        RuleCase{"OneOverlordTwice", "Открытый", plus({{8, 2}}),
                 {"Легендарные: «Ардаш, владыка Горнила» — 2 из 1", "Герои: «Ардаш, владыка Горнила» — 2 из 1",
                  "Владыка: 2 из 1 — «Ардаш, владыка Горнила» ×2"}},
        // Creatures: terrains and artefacts are none.
        RuleCase{"FourCreatures", "Открытый", {{4, 2}, {3, 2}}, {"Существа: 4 из 5"}},
        RuleCase{"FourCreaturesATerrainAndAnArtefact", "Открытый", {{4, 2}, {3, 2}, {11, 1}, {19, 1}},
                 {"Существа: 4 из 5"}},
        RuleCase{"Empty", "Драфт", {}, {"Существа: 0 из 5"}},
        // Sets: a reprint is allowed only in its allowed set's release.
        RuleCase{"FirstSetOutOfStandard", "Стандарт", plus({{1, 1}, {2, 1}}),
                 {"Наборы: вне формата «Стандарт» — Искра-саламандра [Пробуждение], Страж перевала [Пробуждение]"}},
        RuleCase{"FirstSetInOpen", "Открытый", plus({{1, 1}, {2, 1}}), {}},
        RuleCase{"NoSetOutOfOpen", "Открытый", plus({{20, 1}}),
                 {"Наборы: вне формата «Открытый» — Странник без родины [без набора]"}},
        RuleCase{"NoSetInBig", "Большой", plus({{20, 1}}), {}},
        // Every rule at once, in their order.
        RuleCase{"AllAtOnce", "Стандарт", {{8, 2}, {9, 1}, {11, 4}, {1, 1}},
                 {"Наборы: вне формата «Стандарт» — Ардаш, владыка Горнила [Пробуждение], "
                  "Искра-саламандра [Пробуждение]",
                  "Бюджет: золото 24 из 20", "Копии: «Каменоломня» — 4 из 3",
                  "Легендарные: «Ардаш, владыка Горнила» — 2 из 1", "Герои: «Ардаш, владыка Горнила» — 2 из 1",
                  "Владыка: 3 из 1 — «Ардаш, владыка Горнила» ×2, «Эйран Безвенечный»", "Существа: 4 из 5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each line names the rows it concerns, so the window can mark them; the
// totals count copies, and only the cards of this database.
TEST(DeckCheck, LinesNameTheirRowsAndTheTotalsCountCopies) {
    const decks::CardCatalog catalog = deck_fixtures::rulesCatalog();
    const decks::Deck deck = decks::ReadDeck("2 Ардаш, владыка Горнила\n"
                                             "1 Эйран Безвенечный\n"
                                             "4 Каменоломня\n"
                                             "2 Осколок короны\n"
                                             "1 Безценный\n"
                                             "7 Неведомый богатырь\n",
                                             catalog)
                                 .deck;
    const decks::DeckCheck check = decks::CheckDeck(deck, format("Стандарт"));
    std::vector<std::pair<std::string, std::vector<int>>> lines;
    for (const decks::RuleBreak& b : check.broken) lines.emplace_back(b.text.substr(0, b.text.find(':')), b.keys);
    const std::vector<std::pair<std::string, std::vector<int>>> expected = {
        {"Наборы", {8}},
        {"Бюджет", {8, 9, 12}},  // gold; the gold card without a cost spends none
        {"Копии", {11}},
        {"Легендарные", {8}},
        {"Герои", {8}},
        {"Владыка", {8, 9}},
        {"Существа", {8, 9, 15}},
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(texts(check)[1], "Бюджет: золото 32 из 20");
    // Seven unknown cards are no creatures: the rules know nothing of them.
    EXPECT_EQ(texts(check).back(), "Существа: 4 из 5");

    EXPECT_EQ(check.cards, 10);
    EXPECT_EQ(check.creatures, 4);
    EXPECT_EQ(check.heroes, 3);
    EXPECT_EQ(check.terrains, 4);
    EXPECT_EQ(check.artefacts, 2);
    EXPECT_DOUBLE_EQ(check.gold, 32);
    EXPECT_DOUBLE_EQ(check.silver, 4);
    EXPECT_EQ(check.goldBudget, 20);
    EXPECT_EQ(check.silverBudget, 20);
}

// A deck keeps its format; without one, or with a name this program does
// not know, the default format holds.
TEST(DeckCheck, TheDecksFormatOrTheDefault) {
    const decks::CardCatalog catalog = deck_fixtures::rulesCatalog();
    decks::Deck deck(catalog);
    EXPECT_EQ(decks::FormatOf(deck).name, "Открытый");
    EXPECT_EQ(&decks::DefaultFormat(), &decks::FormatOf(deck));
    deck.format = "Драфт";
    EXPECT_EQ(decks::FormatOf(deck).name, "Драфт");
    deck.format = "Чемпионский";
    EXPECT_EQ(decks::FormatOf(deck).name, "Открытый");
}

// What one more copy of each card would break, on a legal deck of the
// standard format with one Владыка, one hero, one legendary card, three
// copies of a name printed in two sets and gold near its budget.
TEST(WouldBreak, TellsWhatOneMoreCopyBreaks) {
    const decks::CardCatalog catalog = deck_fixtures::rulesCatalog();
    const decks::Deck deck = deckOf(catalog, {{3, 3}, {4, 2}, {9, 1}, {7, 1}, {6, 1}, {16, 1}});
    const decks::Format& standard = format("Стандарт");
    ASSERT_TRUE(decks::CheckDeck(deck, standard).legal()) << texts(decks::CheckDeck(deck, standard))[0];
    ASSERT_EQ(decks::CheckDeck(deck, standard).gold, 17);

    struct Case {
        int key;
        std::vector<std::string> breaks;
    };
    const Case cases[] = {
        {4, {}},   // Каменотёс: a third copy
        {17, {}},  // ерш: a second copy of the name
        {11, {}},  // Каменоломня: a terrain
        {15, {}},  // Безценный: gold without a cost
        {3, {"Не подходит: уже 3 карты «Страж перевала»"}},
        // The same name from the first set: two rules at once.
        {2, {"Не подходит: набор «Пробуждение» не входит в формат «Стандарт»", "Не подходит: уже 3 карты «Страж перевала»"}},
        {1, {"Не подходит: набор «Пробуждение» не входит в формат «Стандарт»"}},
        {7, {"Не подходит: герой «Огнеяр Рыжий» уже в отряде"}},
        {6, {"Не подходит: легендарная карта «Пепельный дракон» уже в отряде", "Не подходит: золото 23 из 20"}},
        // A second Владыка; and the deck's own Владыка again, told once, as
        // the legendary card he is.
        {10, {"Не подходит: в отряде уже есть Владыка «Эйран Безвенечный»", "Не подходит: золото 24 из 20"}},
        {9, {"Не подходит: легендарная карта «Эйран Безвенечный» уже в отряде", "Не подходит: золото 25 из 20"}},
        {12, {"Не подходит: золото 21 из 20"}},
        {19, {}},  // a gold card that reaches the budget exactly: 18 of 20
        {20, {"Не подходит: карта без набора не входит в формат «Стандарт»"}},
        {999, {}},  // no card of the catalogue
    };
    for (const Case& c : cases) EXPECT_EQ(decks::WouldBreak(deck, standard, c.key), c.breaks) << c.key;

    // The cards that may be added are those that break nothing.
    std::vector<int> fitting;
    for (const decks::CardInfo& card : catalog.Cards())
        if (decks::WouldBreak(deck, standard, card.key).empty()) fitting.push_back(card.key);
    EXPECT_EQ(decks::FittingCards(deck, standard), fitting);
    EXPECT_EQ(fitting, (std::vector<int>{4, 11, 15, 16, 17, 18, 19}));
}

// A rule the deck breaks already is not told again beside the add button:
// the check's lines say it.  But such a card does not fit.
TEST(WouldBreak, WhatTheDeckBreaksAlreadyIsNotToldAgainButDoesNotFit) {
    const decks::CardCatalog catalog = deck_fixtures::rulesCatalog();
    const decks::Format& standard = format("Стандарт");
    // Four of a name, a card of a set outside the format, two Владыки, 25
    // gold.
    const decks::Deck deck = deckOf(catalog, {{4, 4}, {1, 1}, {9, 1}, {10, 1}, {13, 1}, {16, 1}});
    ASSERT_EQ(texts(decks::CheckDeck(deck, standard)).size(), 4u);
    struct Case {
        int key;
        std::vector<std::string> breaks;
        bool fits;
    };
    const Case cases[] = {
        {4, {}, false},   // a fifth Каменотёс
        {1, {}, false},   // a second card of the first set...
        {2, {"Не подходит: набор «Пробуждение» не входит в формат «Стандарт»"}, false},  // ...another
        {8, {"Не подходит: набор «Пробуждение» не входит в формат «Стандарт»"}, false},  // a third Владыка
        {13, {}, false},  // more gold
        {15, {}, true},   // gold without a cost spends nothing
        {14, {}, true},   // silver: its own budget
        {11, {}, true},
    };
    const std::vector<int> fitting = decks::FittingCards(deck, standard);
    for (const Case& c : cases) {
        EXPECT_EQ(decks::WouldBreak(deck, standard, c.key), c.breaks) << c.key;
        EXPECT_EQ(std::count(fitting.begin(), fitting.end(), c.key), c.fits ? 1 : 0) << c.key;
    }
}

// In a sealed format a name has no limit but heroes still have theirs.
TEST(FittingCards, SealedFormatsLimitHeroesAndTheBudgetOnly) {
    const decks::CardCatalog catalog = deck_fixtures::rulesCatalog();
    const decks::Deck deck = deckOf(catalog, {{4, 5}, {6, 1}, {7, 1}, {3, 3}});  // 14 silver, 9 gold
    const decks::Format& draft = format("Драфт");
    ASSERT_TRUE(decks::CheckDeck(deck, draft).legal());
    EXPECT_EQ(decks::FittingCards(deck, draft), (std::vector<int>{1, 4, 5, 6, 10, 11, 12, 15, 16, 17, 19, 20}));
    EXPECT_EQ(decks::WouldBreak(deck, draft, 7), std::vector<std::string>{"Не подходит: герой «Огнеяр Рыжий» уже в отряде"});
    EXPECT_EQ(decks::WouldBreak(deck, draft, 2), std::vector<std::string>{"Не подходит: серебро 18 из 16"});
}

// The sample registration form of the tournament rules, built from the
// sample database: each row's card is there with its number and cost; the
// deck keeps the open format with the totals the form gives, and breaks
// the standard one by five cards of the first set, as the rules say.
TEST(DeckCheck, TheTournamentRulesSampleFormOnTheSampleDatabase) {
    db::Connection connection;
    connection.DataSource = RALDORIA_SAMPLE_DB;
    connection.Open();
    const decks::CardCatalog catalog = decks::LoadCardCatalog(connection);
    rules_document::Table rows = rules_document::TableAfter("sample", true);
    ASSERT_GE(rows.size(), 2u);
    const std::vector<std::string> totals = rows.back();
    rows.pop_back();
    ASSERT_EQ(totals.at(0), "Итого");

    decks::Deck deck(catalog);
    for (const auto& row : rows) {
        ASSERT_GE(row.size(), 6u);
        const decks::CardInfo* card = catalog.Find(cp1251::fromUtf8(row[0]), cp1251::fromUtf8(row[1]));
        ASSERT_NE(card, nullptr) << row[0] << " [" << row[1] << "]";
        EXPECT_EQ(cp1251::toUtf8(card->number), row[2]) << row[0];
        const int count = std::stoi(row[3]);
        // The form gives each row's cost, in its coin's column.
        const std::string& paid = card->coin() == decks::Coin::Gold ? row[4] : row[5];
        EXPECT_EQ(std::stod(paid), card->cost.value_or(0) * count) << row[0];
        EXPECT_EQ((card->coin() == decks::Coin::Gold ? row[5] : row[4]), "") << row[0];
        deck.AppendCard(card->key, count);
    }

    const decks::DeckCheck open = decks::CheckDeck(deck, format("Открытый"));
    EXPECT_EQ(texts(open), std::vector<std::string>{});
    EXPECT_EQ(std::to_string(open.cards), totals.at(3));
    EXPECT_EQ(decks::FormatNumber(open.gold) + " из " + std::to_string(open.goldBudget), totals.at(4));
    EXPECT_EQ(decks::FormatNumber(open.silver) + " из " + std::to_string(open.silverBudget), totals.at(5));
    EXPECT_EQ(decks::SquadCountsText(open), totals.at(6));

    const decks::DeckCheck standard = decks::CheckDeck(deck, format("Стандарт"));
    ASSERT_EQ(standard.broken.size(), 1u) << texts(standard)[0];
    EXPECT_EQ(standard.broken[0].text.rfind("Наборы: вне формата «Стандарт» — Жрица пепла [Пробуждение], ", 0), 0u)
        << standard.broken[0].text;
    EXPECT_EQ(standard.broken[0].keys.size(), 5u);
}

}  // namespace
