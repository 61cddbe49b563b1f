// The deck's card catalogue read from a card database: every card, also
// those the card list leaves out, with missing lookups and costs read as
// none; names and sets matched as quick find matches them; what the
// format's rules need of a card (rarity, hero, terrain, artefact), also
// from a database that lacks some of those tables or columns.

#include <gtest/gtest.h>

#include <functional>

#include "../data/CardFixtures.h"
#include "decks/CardCatalog.h"
#include "decks/Formats.h"
#include "platform/Dataset.h"

using cp1251::ru;

namespace {

decks::CardCatalog load(const std::string& path) {
    db::Connection connection;
    connection.DataSource = path;
    connection.Open();
    return decks::LoadCardCatalog(connection);
}

}  // namespace

TEST(CardCatalogLoad, ReadsEveryCardOfTheDatabase) {
    testing_support::TempDir dir;
    db::Connection connection;
    connection.DataSource = fixtures::writeCardDatabase(dir, fixtures::kMembership);
    connection.Open();
    const decks::CardCatalog catalog = decks::LoadCardCatalog(connection);

    // Cards without Addit or Fulls rows, of type 3 or with a missing hero
    // are cards all the same.
    EXPECT_EQ(catalog.Cards().size(), 10u);
    ASSERT_TRUE(catalog.ByKey(4));
    EXPECT_FALSE(catalog.ByKey(4)->cost);  // no Fulls row
    EXPECT_FALSE(catalog.ByKey(9)->cost);  // NULL cost
    ASSERT_TRUE(catalog.ByKey(10)->cost);
    EXPECT_DOUBLE_EQ(*catalog.ByKey(10)->cost, 2.5);
    EXPECT_TRUE(catalog.ByKey(2)->gold());
    EXPECT_EQ(catalog.ByKey(2)->element, ru("Вода"));
    EXPECT_EQ(catalog.ByKey(5)->type, ru("Особая"));
    EXPECT_EQ(catalog.ByKey(8)->set, ru("Второй"));

    // One name in two sets: the earliest set without a set named.
    EXPECT_EQ(catalog.CardsNamed(ru("СТРАЖ")), 2);
    EXPECT_EQ(catalog.Find(ru("  страж ")), catalog.ByKey(7));
    EXPECT_EQ(catalog.Find(ru("Страж"), ru("второй")), catalog.ByKey(8));
    EXPECT_EQ(catalog.Find(ru("Страж"), ru("Третий")), nullptr);
    EXPECT_EQ(catalog.Find(ru("Без  дополнений")), catalog.ByKey(3));
    // The rules count a name over its sets: one number for both.
    EXPECT_EQ(catalog.NameIdOf(7), catalog.NameIdOf(8));
    EXPECT_NE(catalog.NameIdOf(7), catalog.NameIdOf(9));
    EXPECT_EQ(catalog.NameIdOf(99), -1);
}

// What the rules read of a card, from the sample database: a Владыка,
// another hero, a terrain, artefacts, plain creatures; and the sets every
// format names are the sets it has.
TEST(CardCatalogLoad, ReadsWhatTheRulesNeedFromTheSampleDatabase) {
    const decks::CardCatalog catalog = load(RALDORIA_SAMPLE_DB);
    struct Case {
        int key;
        const char* name;
        const char* number;
        const char* rarity;
        const char* heroKind;  // null: no hero
        bool terrain, artefact, legendary, overlord;
    };
    const Case cases[] = {
        {1, "Искра-саламандра", "1/40", "Обычная", nullptr, false, false, false, false},
        {7, "Ардаш, владыка Горнила", "7/40", "Легендарная", "Владыка", false, false, true, true},
        {49, "Капитан Морвен", "9/40", "Легендарная", "Полководец", false, false, true, false},
        {82, "Огнеяр Рыжий", "2/40", "Редкая", "Полководец", false, false, false, false},
        {6, "Дымный Рог", "6/40", "Необычная", nullptr, true, false, false, false},
        {145, "Каменоломня", "25/40", "Обычная", nullptr, true, false, false, false},
        {142, "Осколок короны", "22/40", "Редкая", nullptr, false, true, false, false},
        {130, "Жемчужная корона", "10/40", "Легендарная", nullptr, false, true, true, false},
    };
    for (const Case& c : cases) {
        const decks::CardInfo* card = catalog.ByKey(c.key);
        ASSERT_NE(card, nullptr) << c.key;
        EXPECT_EQ(card->name, ru(c.name)) << c.key;
        EXPECT_EQ(card->number, ru(c.number)) << c.name;
        EXPECT_EQ(card->rarity, ru(c.rarity)) << c.name;
        EXPECT_EQ(card->hero, c.heroKind != nullptr) << c.name;
        EXPECT_EQ(card->heroKind, ru(c.heroKind ? c.heroKind : "")) << c.name;
        EXPECT_EQ(card->terrain, c.terrain) << c.name;
        EXPECT_EQ(card->artefact, c.artefact) << c.name;
        EXPECT_EQ(card->creature(), !c.terrain && !c.artefact) << c.name;
        EXPECT_EQ(card->legendary(), c.legendary) << c.name;
        EXPECT_EQ(card->overlord(), c.overlord) << c.name;
    }
    for (const decks::Format& format : decks::kFormats)
        EXPECT_EQ(decks::MissingSetsOf(format, catalog).text, "") << format.name;
}

// A database without a table or column of the rules loses no card and
// keeps the deck: what it has is read, the rest is none.
TEST(CardCatalogLoad, ADatabaseWithoutARulesTableOrColumnIsReadAllTheSame) {
    const std::string data = R"(
INSERT INTO Elements VALUES (1, 'Пламя');
INSERT INTO Sets VALUES (1, 'Пробуждение');
INSERT INTO Rarity VALUES (1, 'Обычная'), (4, 'Легендарная');
INSERT INTO Type VALUES (1, 'Серебро'), (2, 'Золото');
INSERT INTO Author VALUES (1, 'Анна');
INSERT INTO Area VALUES (-1, 'нет'), (1, 'Лес'), (2, 'НЕТ');
INSERT INTO Artef VALUES (-1, 'нет'), (1, 'Меч');
INSERT INTO ghost VALUES (-1, 'нет');
INSERT INTO Heroes VALUES (-1, 'нет'), (1, 'Полководец'), (4, 'Владыка');
INSERT INTO Symbiotic VALUES (-1, 'нет', 'нет');
INSERT INTO Cards VALUES (1, 'Ратник', 1, 1, 1, 1, '1/9', ''), (2, 'Опушка', 1, 1, 1, 1, '2/9', ''),
                         (3, 'Клинок', 1, 1, 1, 2, '3/9', ''), (4, 'Воевода', 1, 4, 1, 2, '4/9', ''),
                         (5, 'Владыка гор', 1, 4, 1, 2, '5/9', ''), (6, 'Без дополнений', 1, 1, 1, 1, '6/9', ''),
                         (7, 'Поляна', 1, 1, 1, 1, '7/9', ''), (8, 'Сирота', 1, 1, 1, 2, NULL, ''),
                         (9, 'Без редкости', 1, 7, 1, 1, '9/9', '');
-- 7: a terrain named "нет" is none; 8: hero 9 has no Heroes row
INSERT INTO Addit VALUES (1, -1, -1, -1, -1, -1), (2, 1, -1, -1, -1, -1), (3, -1, 1, -1, -1, -1),
                         (4, -1, -1, -1, 1, -1), (5, -1, -1, -1, 4, -1), (7, 2, -1, -1, -1, -1),
                         (8, -1, -1, -1, 9, -1), (9, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost) VALUES (1, 1, 1), (2, 1, 1), (3, 1, 2), (4, 1, 4), (5, 1, 8),
                                                    (6, 1, 1), (7, 1, 1), (8, 1, 3), (9, 1, 2);
)";
    struct Expected {
        const char* number;
        const char* rarity;
        bool hero;
        const char* heroKind;
        bool terrain, artefact;
    };
    // By key, 1 to 9, from the whole database.
    const std::vector<Expected> whole = {
        {"1/9", "Обычная", false, "", false, false},           {"2/9", "Обычная", false, "", true, false},
        {"3/9", "Обычная", false, "", false, true},            {"4/9", "Легендарная", true, "Полководец", false, false},
        {"5/9", "Легендарная", true, "Владыка", false, false}, {"6/9", "Обычная", false, "", false, false},
        {"7/9", "Обычная", false, "", false, false},           {"", "Обычная", true, "", false, false},
        {"9/9", "", false, "", false, false},
    };
    struct Case {
        const char* name;
        const char* change;  // SQL run after the data
        std::function<void(std::vector<Expected>&)> differs;
    };
    const Case cases[] = {
        {"whole", "", [](auto&) {}},
        {"no Addit", "DROP TABLE Addit;",
         [](auto& e) {
             for (Expected& x : e) x.hero = x.terrain = x.artefact = false, x.heroKind = "";
         }},
        {"no Heroes: heroes by their keys", "DROP TABLE Heroes;",
         [](auto& e) {
             for (Expected& x : e) x.heroKind = "";
         }},
        {"no Addit.hero",
         "CREATE TABLE A2 AS SELECT card_index, area, artefact, ghost, symb FROM Addit; DROP TABLE Addit;"
         "ALTER TABLE A2 RENAME TO Addit;",
         [](auto& e) {
             for (Expected& x : e) x.hero = false, x.heroKind = "";
         }},
        {"no Area or Artef: terrains and artefacts by their keys", "DROP TABLE Area; DROP TABLE Artef;",
         [](auto& e) { e[6].terrain = true; }},
        {"no Rarity", "DROP TABLE Rarity;",
         [](auto& e) {
             for (Expected& x : e) x.rarity = "";
         }},
        {"no card_number", "ALTER TABLE Cards DROP COLUMN card_number;",
         [](auto& e) {
             for (Expected& x : e) x.number = "";
         }},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const decks::CardCatalog catalog = load(fixtures::writeCardDatabase(dir, data + c.change));
        std::vector<Expected> expected = whole;
        c.differs(expected);
        ASSERT_EQ(catalog.Cards().size(), 9u) << c.name;
        for (int key = 1; key <= 9; ++key) {
            const decks::CardInfo& card = *catalog.ByKey(key);
            const Expected& e = expected[static_cast<std::size_t>(key - 1)];
            EXPECT_EQ(card.set, ru("Пробуждение")) << c.name << ", " << key;
            EXPECT_TRUE(card.cost) << c.name << ", " << key;
            EXPECT_EQ(card.number, ru(e.number)) << c.name << ", " << key;
            EXPECT_EQ(card.rarity, ru(e.rarity)) << c.name << ", " << key;
            EXPECT_EQ(card.hero, e.hero) << c.name << ", " << key;
            EXPECT_EQ(card.heroKind, ru(e.heroKind)) << c.name << ", " << key;
            EXPECT_EQ(card.terrain, e.terrain) << c.name << ", " << key;
            EXPECT_EQ(card.artefact, e.artefact) << c.name << ", " << key;
        }
        // A Владыка is known by his kind's name, so not without Heroes.
        EXPECT_EQ(catalog.ByKey(5)->overlord(), std::string(expected[4].heroKind) == "Владыка") << c.name;
    }
}
