// The texts the window and the printed page share, and the printed page.

#include <gtest/gtest.h>

#include "DeckFixtures.h"
#include "decks/DeckReport.h"
#include "platform/Cp1251.h"

// Pins the Russian wording and HTML of the deck report, from the smallest piece up: numbers, costs
// and card counts first, then the summary composed of them, then a page built from a deck, and
// last the elements' legend. The small texts, the summary and the legend are compared whole, while
// the page is searched for fragments. The page's figures come from the cards of
// deck_fixtures::catalog(), so a changed name, set, coin, cost or element there changes what is
// expected here.
TEST(DeckTexts, NumbersCostsAndTotalsAsARussianReaderWritesThem) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Rounding comes before trimming: 2.04 becomes 2.0 and loses its zero and comma, and -0.01
    // rounds to zero and must lose its minus too.
    for (const Case& c : {Case{3, 1, "3"}, Case{2.5, 1, "2,5"}, Case{2.46, 1, "2,5"}, Case{2.04, 1, "2"},
                          Case{0, 1, "0"}, Case{-0.01, 1, "0"}, Case{3.14159, 2, "3,14"}})
        EXPECT_EQ(decks::FormatNumber(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(decks::CostText(3.0, decks::Coin::Gold), "3 зол.");
    EXPECT_EQ(decks::CostText(2.5, decks::Coin::Silver), "2,5 сер.");
    EXPECT_EQ(decks::CostText(4.0, decks::Coin::None), "4");
    // A missing cost is a dash without a coin, even for a gold card.
    EXPECT_EQ(decks::CostText(std::nullopt, decks::Coin::Gold), "—");

    struct Count {
        int n;
        const char* text;
    };
    // The last digit picks the form, except that 11, 12, 14 and 111 go with 5: 21 reads like 1, 22
    // like 2, and 101 like 1 again.
    for (const Count& c : {Count{0, "0 карт"}, Count{1, "1 карта"}, Count{2, "2 карты"}, Count{4, "4 карты"},
                           Count{5, "5 карт"}, Count{11, "11 карт"}, Count{12, "12 карт"}, Count{14, "14 карт"},
                           Count{21, "21 карта"}, Count{22, "22 карты"}, Count{40, "40 карт"}, Count{111, "111 карт"},
                           Count{101, "101 карта"}})
        EXPECT_EQ(decks::CardsText(c.n), c.text) << c.n;
}

// Gold and silver are two currencies: the totals show each apart, never
// one figure of the two.
TEST(DeckTexts, TheSummaryShowsGoldAndSilverApart) {
    auto coins = [](int cards, double total) {
        decks::CoinTotals t;
        t.cards = cards;
        t.total = total;
        // Without cards the average keeps its default, as there is nothing to divide by.
        if (cards) t.average = total / cards;
        return t;
    };
    auto stats = [&](int cards, int unknown, decks::CoinTotals gold, decks::CoinTotals silver, int unpriced) {
        decks::DeckStats s;
        s.cards = cards;
        s.unknownCards = unknown;
        s.gold = gold;
        s.silver = silver;
        s.unpriced = unpriced;
        return s;
    };
    struct Case {
        const char* name;
        decks::DeckStats stats;
        const char* text;
    };
    // Totals keep two decimals and averages one: 31.62 / 17 = 1.86 reads "1,9". The 40 cards are
    // 21 gold, 17 silver and 2 unpriced; the unknown 2 are counted apart. A part with no cards
    // gets no line.
    const Case cases[] = {
        {"empty", {}, "Карт: 0."},
        {"both coins, unpriced and unknown cards", stats(40, 2, coins(21, 65.1), coins(17, 31.62), 2),
         "Карт: 40. Неизвестных карт: 2.\n"
         "Золото: 21 карта, всего 65,1 зол., в среднем 3,1 зол.\n"
         "Серебро: 17 карт, всего 31,62 сер., в среднем 1,9 сер.\n"
         "Без цены: 2 карты."},
        {"silver alone", stats(3, 0, {}, coins(3, 4.5), 0),
         "Карт: 3.\nСеребро: 3 карты, всего 4,5 сер., в среднем 1,5 сер."},
        {"gold alone", stats(1, 0, coins(1, 5), {}, 0), "Карт: 1.\nЗолото: 1 карта, всего 5 зол., в среднем 5 зол."},
    };
    for (const Case& c : cases) EXPECT_EQ(decks::SummaryText(c.stats), c.text) << c.name;
}

TEST(DeckReport, ThePageHoldsTitleGroupsRowsTotalsAndChartsWithEveryTextEscaped) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    decks::Deck deck(catalog);
    deck.title = "<Огонь & камень>";
    // Silver holds key 1 twice and key 4: 1 + 1 + 2 = 4, on average 1.33, shown as "1,3". Key 3
    // alone is gold.
    for (int key : {1, 1, 3, 4}) deck.Add(key);
    decks::DeckLine unknown;
    unknown.unknownCount = 2;
    unknown.unknownName = "<script>";
    deck.AppendKept(unknown);

    const std::string html = decks::DeckReportHtml(deck, "curve.png", "elements.png", {"#4e79a7", "#f28e2b"});
    for (const char* part :
         {"<h1>&lt;Огонь &amp; камень&gt;</h1>", "<h2>Серебро — 3</h2>", "<h2>Золото — 1</h2>",
          "<td class=\"n\">2</td><td>Искра</td><td class=\"n\">1 сер.</td>", "<td>Страж [Второй]</td>",
          "<td>Страж [Первый]</td>",
          // The unknown cards' heading with their count, as the window has it.
          "<h2>Нет в базе — 2</h2>", "<td>&lt;script&gt;</td>",
          "Карт: 4. Неизвестных карт: 2.<br>Золото: 1 карта, всего 3 зол., в среднем 3 зол.<br>"
          "Серебро: 3 карты, всего 4 сер., в среднем 1,3 сер.</p>",
          "<img src=\"curve.png\"", "<img src=\"elements.png\"",
          // The elements' legend: each colour, name and count.
          "<td width=\"14\" bgcolor=\"#4e79a7\">&nbsp;</td><td>Камень</td><td align=\"right\">2</td>",
          "<td width=\"14\" bgcolor=\"#f28e2b\">&nbsp;</td><td>Пламя</td><td align=\"right\">2</td>"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    // The summary names gold before silver, so this holds only while the silver group's heading
    // stands ahead of the summary.
    EXPECT_LT(html.find("Серебро"), html.find("Золото"));
    EXPECT_LT(html.find("elements.png"), html.find("Пламя</td><td align"));
}

TEST(DeckReport, TheElementsLegendNamesEveryElementWithItsColourAndCount) {
    decks::DeckStats stats;
    EXPECT_EQ(decks::ElementLegendHtml(stats, {}), "");
    // Colours pair with elements by position, and the rows keep the given order, 12, 1, 3,
    // unsorted. An empty name still gets its row, under a wording of its own.
    stats.elements = {{cp1251::ru("Ёлочный колдовской лес"), 12}, {"", 1}, {cp1251::ru("<Тень>"), 3}};
    EXPECT_EQ(decks::ElementLegendHtml(stats, {"#111111", "#222222", "#333333"}),
              "<table cellspacing=\"0\" cellpadding=\"2\">\n"
              "<tr><td width=\"14\" bgcolor=\"#111111\">&nbsp;</td><td>Ёлочный колдовской лес</td>"
              "<td align=\"right\">12</td></tr>\n"
              "<tr><td width=\"14\" bgcolor=\"#222222\">&nbsp;</td><td>без стихии</td><td align=\"right\">1</td></tr>\n"
              "<tr><td width=\"14\" bgcolor=\"#333333\">&nbsp;</td><td>&lt;Тень&gt;</td><td align=\"right\">3</td></tr>\n"
              "</table>\n");
}
