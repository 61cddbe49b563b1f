// The squad registration form: the tournament rules' sample form made again
// from the sample database, row for row; the order of the rows, costs
// without a number, unknown cards, and every text escaped.

#include <gtest/gtest.h>

#include "DeckFixtures.h"
#include "RulesDocument.h"
#include "decks/RegistrationForm.h"
#include "platform/Dataset.h"

namespace {

using rules_document::Table;

TEST(RegistrationForm, TheTournamentRulesSampleMadeFromTheSampleDatabase) {
    db::Connection connection;
    connection.DataSource = RALDORIA_SAMPLE_DB;
    connection.Open();
    const decks::CardCatalog catalog = decks::LoadCardCatalog(connection);
    const Table sample = rules_document::TableAfter("sample", false);
    ASSERT_GE(sample.size(), 3u);

    // The deck of the sample, from its rows' names, sets and counts.
    decks::Deck deck(catalog);
    for (std::size_t i = 1; i + 1 < sample.size(); ++i) {
        const decks::CardInfo* card = catalog.Find(cp1251::fromUtf8(sample[i][0]), cp1251::fromUtf8(sample[i][1]));
        ASSERT_NE(card, nullptr) << sample[i][0];
        deck.AppendCard(card->key, std::stoi(sample[i][3]));
    }
    const std::string html = decks::RegistrationFormHtml(deck, *decks::FormatNamed("Открытый"));
    EXPECT_NE(html.find("<h1>Заявка отряда</h1>"), std::string::npos);
    EXPECT_NE(html.find("<p>Формат: Открытый</p>"), std::string::npos);
    EXPECT_NE(html.find("<p>Игрок: ____"), std::string::npos);
    EXPECT_NE(html.find("<p>Город или клуб: ____"), std::string::npos);

    const Table form = rules_document::TableRows(html);
    ASSERT_EQ(form.size(), sample.size());
    for (std::size_t i = 0; i < sample.size(); ++i) {
        ASSERT_EQ(form[i].size(), sample[i].size()) << i;
        // Name, set, number, count, gold, silver, as the sample has them.
        for (std::size_t c = 0; c < 6; ++c) EXPECT_EQ(form[i][c], sample[i][c]) << sample[i][0] << ", column " << c;
        // The notes too, but for what an artefact is worn by: the sample
        // has it filled in by hand.
        if (form[i][6].rfind("артефакт, надет на: ", 0) == 0)
            EXPECT_EQ(sample[i][6].rfind("надет на ", 0), 0u) << sample[i][6];
        else
            EXPECT_EQ(form[i][6], sample[i][6]) << sample[i][0];
    }
}

// Gold first, silver next, the rest after, each in the deck's order; a
// card without a cost is an X to choose; lines that name no card of the
// database are listed at the end with their counts, outside the costs.
TEST(RegistrationForm, RowsCostsAndTotals) {
    decks::CardCatalog catalog = deck_fixtures::rulesCatalog();
    std::vector<decks::CardInfo> cards = catalog.Cards();
    decks::CardInfo other = deck_fixtures::rulesCard({30, "Наёмный проводник", 2, 3, 4, "Обычная"});
    cards.push_back(other);
    catalog = decks::CardCatalog(std::move(cards));

    decks::Deck deck(catalog);
    for (auto [key, count] : std::vector<std::pair<int, int>>{{18, 2}, {30, 1}, {9, 1}, {4, 3}, {15, 1}, {13, 2}})
        deck.AppendCard(key, count);
    decks::DeckLine unknown;
    unknown.unknownCount = 2;
    unknown.unknownName = "Неведомый богатырь";
    unknown.unknownSet = "Чужие края";
    deck.AppendKept(unknown);
    decks::DeckLine comment;
    comment.raw = "# просто заметка";
    deck.AppendKept(comment);

    const Table form = rules_document::TableRows(decks::RegistrationFormHtml(deck, *decks::FormatNamed("Стандарт")));
    const Table expected = {
        {"Карта", "Набор", "№", "Кол-во", "Золото", "Серебро", "Снаряжение и примечания"},
        {"Эйран Безвенечный", "Расколотая корона", "", "1", "8", "", "герой, Владыка; легендарная"},
        {"Безценный", "Курганы Севера", "", "1", "X", "", "выбранное X: __________"},
        {"Золотой идол", "Расколотая корона", "", "2", "20", "", "по 10"},
        {"Дробный", "Курганы Севера", "", "2", "", "5", "по 2,5"},
        {"Каменотёс", "Пепельные берега", "", "3", "", "3", "по 1"},
        {"Наёмный проводник", "Пепельные берега", "", "1", "", "", "цена 4"},
        {"Неведомый богатырь", "Чужие края", "", "2", "", "", "нет в базе: цену вписать"},
        {"Итого", "", "", "12", "28 из 20", "8 из 20", "10 существ (из них 1 герой), 0 местностей, 0 артефактов"},
    };
    EXPECT_EQ(form, expected);
}

TEST(RegistrationForm, CountsOfTheSquadInTheirRussianForms) {
    auto counts = [](int creatures, int heroes, int terrains, int artefacts) {
        decks::DeckCheck check;
        check.creatures = creatures;
        check.heroes = heroes;
        check.terrains = terrains;
        check.artefacts = artefacts;
        return decks::SquadCountsText(check);
    };
    EXPECT_EQ(counts(12, 1, 1, 1), "12 существ (из них 1 герой), 1 местность, 1 артефакт");
    EXPECT_EQ(counts(21, 2, 3, 4), "21 существо (из них 2 героя), 3 местности, 4 артефакта");
    EXPECT_EQ(counts(2, 5, 11, 22), "2 существа (из них 5 героев), 11 местностей, 22 артефакта");
    EXPECT_EQ(counts(0, 0, 0, 0), "0 существ, 0 местностей, 0 артефактов");
}

TEST(RegistrationForm, EveryTextIsEscaped) {
    const decks::CardCatalog catalog({deck_fixtures::rulesCard({1, "Огонь & <сталь>", 2, 1, 1, "Обычная"})});
    decks::Deck deck(catalog);
    deck.Add(1);
    decks::DeckLine unknown;
    unknown.unknownCount = 1;
    unknown.unknownName = "<script>alert(1)</script>";
    unknown.unknownSet = "\"Б\" & В";
    deck.AppendKept(unknown);
    const std::string html = decks::RegistrationFormHtml(deck, *decks::FormatNamed("Драфт"));
    for (const char* part : {"<td>Огонь &amp; &lt;сталь&gt;</td>", "<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>",
                             "<td>&quot;Б&quot; &amp; В</td>"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<сталь"), std::string::npos);
}

}  // namespace
