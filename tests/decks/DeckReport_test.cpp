// The texts the window and the printed page share, and the printed page.

#include <gtest/gtest.h>

#include "DeckFixtures.h"
#include "DeckReport.h"

TEST(DeckTexts, NumbersCostsAndTotalsAsARussianReaderWritesThem) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    for (const Case& c : {Case{3, 1, "3"}, Case{2.5, 1, "2,5"}, Case{2.46, 1, "2,5"}, Case{2.04, 1, "2"},
                          Case{0, 1, "0"}, Case{-0.01, 1, "0"}, Case{3.14159, 2, "3,14"}})
        EXPECT_EQ(decks::FormatNumber(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(decks::CostText(3.0, true), "3 зол.");
    EXPECT_EQ(decks::CostText(2.5, false), "2,5 сер.");
    EXPECT_EQ(decks::CostText(std::nullopt, true), "—");

    decks::DeckStats stats;
    EXPECT_EQ(decks::SummaryText(stats), "Карт: 0.");
    stats.cards = 40;
    stats.averageCost = 2.43;
    stats.averageGold = 3.1;
    stats.averageSilver = 1.86;
    stats.unknownCards = 2;
    EXPECT_EQ(decks::SummaryText(stats),
              "Карт: 40. Средняя цена: 2,4 (золото 3,1; серебро 1,9). Неизвестных карт: 2.");
}

TEST(DeckReport, ThePageHoldsTitleGroupsRowsTotalsAndChartsWithEveryTextEscaped) {
    const decks::CardCatalog catalog = deck_fixtures::catalog();
    decks::Deck deck(catalog);
    deck.title = "<Огонь & камень>";
    for (int key : {1, 1, 3, 4}) deck.Add(key);
    decks::DeckLine unknown;
    unknown.unknownCount = 2;
    unknown.unknownName = "<script>";
    deck.AppendKept(unknown);

    const std::string html = decks::DeckReportHtml(deck, "curve.png", "elements.png");
    for (const char* part : {"<h1>&lt;Огонь &amp; камень&gt;</h1>", "<h2>Серебро — 3</h2>", "<h2>Золото — 1</h2>",
                             "<td class=\"n\">2</td><td>Искра</td><td class=\"n\">1 сер.</td>",
                             "<td>Страж [Второй]</td>", "<td>Страж [Первый]</td>", "<h2>Нет в базе</h2>",
                             "<td>&lt;script&gt;</td>", "Карт: 4. Средняя цена: 1,8 (золото 3; серебро 1,3). Неизвестных карт: 2.",
                             "<img src=\"curve.png\"", "<img src=\"elements.png\""})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    EXPECT_LT(html.find("Серебро"), html.find("Золото"));
}
