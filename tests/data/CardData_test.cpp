// The data module: the connection, the queries with their texts, what the
// lookups return, and the failures of a database that lacks something.

#include "data/CardData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CardFixtures.h"

namespace {

using data::Attribute;
using cp1251::Text;
using testing_support::ru;

using testing_support::columnValues;

// The constructor alone does the work here: no card list is set up, so the SQL lines checked below
// are the ones the module starts with, before any filter rewrites them.
TEST(CardData, OpensFourteenQueriesAndLeavesCommonClosed) {
    testing_support::TempDir dir;
    data::CardData dm(fixtures::writeCardDatabase(dir, fixtures::kWorkedExample));
    EXPECT_TRUE(dm.ADOConnection1.Connected());
    for (db::Query* q : {&dm.ADOFAQ, &dm.ADOGlobal, &dm.Lookup(Attribute::Element), &dm.Lookup(Attribute::Set),
                         &dm.Lookup(Attribute::Rarity), &dm.Lookup(Attribute::Type), &dm.Lookup(Attribute::Gold),
                         &dm.Lookup(Attribute::Silver), &dm.Lookup(Attribute::Author), &dm.Lookup(Attribute::Terrain),
                         &dm.Lookup(Attribute::Artefact), &dm.Lookup(Attribute::Incorporeal),
                         &dm.Lookup(Attribute::Symbiote), &dm.Lookup(Attribute::Hero)})
        EXPECT_TRUE(q->Active());
    // This query has neither text nor rows until EditionLabel fills it, so it is the one left out
    // of the loop above.
    EXPECT_FALSE(dm.ADOCommon.Active());
    EXPECT_EQ(dm.ADOCommon.SQL.Count(), 0);
    // The card list as created: four lines, unfiltered, by name then set.
    ASSERT_EQ(dm.ADOGlobal.SQL.Count(), 4);
    EXPECT_EQ(dm.ADOGlobal.SQL[2], "");
    EXPECT_EQ(dm.ADOGlobal.SQL[3], "ORDER BY card_name, card_nset");
    EXPECT_EQ(dm.ADOGlobal.SQL[1].back(), ' ');
    EXPECT_EQ(columnValues(dm.ADOGlobal, "card_name"),
              (std::vector<Text>{ru("Валун"), ru("Голем"), ru("Искра"), ru("Прилив"), ru("Ручей")}));
    // Filtering is already on with an empty text, which lets every row through; setting a filter
    // text later takes effect without a separate switch.
    EXPECT_TRUE(dm.ADOFAQ.Filtered());
    EXPECT_EQ(dm.ADOFAQ.Filter(), "");
    EXPECT_EQ(dm.Lookup(Attribute::Gold).SQL[3], "AND card_type=2");
    EXPECT_TRUE(dm.LookupSource(Attribute::Terrain).AutoEdit());
    EXPECT_FALSE(dm.LookupSource(Attribute::Element).AutoEdit());
}

TEST(CardData, LookupsReturnTheirKeysInTheirOwnOrder) {
    testing_support::TempDir dir;
    // The added rows put key order and name order at odds: hero 2 sorts before hero 1, and author
    // 3 before author 1. A lookup ordered by key would return 1, 2, 3 and fail.
    data::CardData dm(fixtures::writeCardDatabase(dir, fixtures::kWorkedExample + std::string(R"(
        INSERT INTO Heroes VALUES (2, 'Аларик'), (3, 'Ярополк');
        INSERT INTO Author VALUES (3, 'Алла');
    )")));
    // Each case holds a reference into the module, so the table must not outlive dm.
    struct Case {
        db::Query& query;
        const char* key;
        std::vector<Text> keys;
    } cases[] = {
        {dm.Lookup(Attribute::Element), "elem_index", {"1", "2", "3"}},      // by name: Вода, Земля, Огонь
        {dm.Lookup(Attribute::Set), "set_index", {"1", "2"}},
        {dm.Lookup(Attribute::Rarity), "rar_index", {"1", "2", "3"}},
        {dm.Lookup(Attribute::Type), "type_index", {"1", "2"}},
        {dm.Lookup(Attribute::Gold), "cost", {"2", "3", "4"}},              // distinct costs of gold cards, rising
        {dm.Lookup(Attribute::Silver), "cost", {"1", "2"}},                 // and of silver cards
        {dm.Lookup(Attribute::Author), "author_index", {"3", "1", "2"}},    // by name: Алла, Анна, Борис
        {dm.Lookup(Attribute::Terrain), "area_index", {"1", "2"}},
        {dm.Lookup(Attribute::Artefact), "artef_index", {"1"}},
        {dm.Lookup(Attribute::Incorporeal), "ghost_index", {"1"}},
        {dm.Lookup(Attribute::Symbiote), "symb_index", {"1"}},
        {dm.Lookup(Attribute::Hero), "hero_index", {"2", "1", "3"}},        // by name: Аларик, нет, Ярополк
    };
    // Values are compared as text in row order, so a wrong order fails just as a wrong key does;
    // the SQL text in the message tells which lookup it was.
    for (auto& c : cases) EXPECT_EQ(columnValues(c.query, c.key), c.keys) << c.query.SQL.Text();
    // The cost lookups name their one column "cost".
    EXPECT_EQ(dm.Lookup(Attribute::Gold).FieldCount(), 1);
    EXPECT_EQ(dm.Lookup(Attribute::Gold).Fields(0).FieldName(), "cost");
}

// The columns each attribute names are those of the sample schema: the
// key, the name of a blocked entry and the grid's column in its lookup, and
// the card's own value in its card table.  A misspelt column would
// otherwise fail only when a value is blocked or a grid shown.
TEST(CardData, EveryAttributeNamesColumnsTheDatabaseHas) {
    testing_support::TempDir dir;
    data::CardData dm(fixtures::writeCardDatabase(dir, fixtures::kWorkedExample));
    // Walking the attribute table itself means that an attribute added there is checked without a
    // change to this test.
    for (const data::FilterAttribute& attribute : data::kFilterAttributes) {
        SCOPED_TRACE(attribute.stem);
        db::Query& lookup = dm.Lookup(attribute.id);
        ASSERT_TRUE(lookup.Active());
        // Addresses are compared because the source has to stand on the very query that blocking
        // alters; an equal but separate query would not follow the change.
        EXPECT_EQ(&dm.LookupSource(attribute.id).DataSet(), &lookup);
        // FindField answers null for an unknown column, so one wrong name is reported and the
        // remaining columns are still checked.
        for (const char* column : {attribute.keyColumn, attribute.nameColumn, attribute.shownColumn})
            EXPECT_NE(lookup.FindField(column), nullptr) << column;
        // The card's own column belongs to a card table, not to the lookup, so a query of its own
        // on the module's connection tries it. Opening it is enough to show that the table and
        // column exist.
        db::Query card(dm.ADOConnection1);
        card.SQL = {testing_support::sql(std::string("SELECT ") + attribute.cardColumn), testing_support::sql(std::string("FROM ") + attribute.cardTable)};
        EXPECT_NO_THROW(card.Open()) << attribute.cardTable << "." << attribute.cardColumn;
    }
}

TEST(CardData, TheEditionLabelIsReadFromTheRowWithIndexOne) {
    testing_support::TempDir dir;
    struct Case {
        const char* data;
        Text label;
    } cases[] = {
        {fixtures::kWorkedExample, ru("Весна")},
        {fixtures::kMembership, ""},  // no row with index 1: no row, empty text
    };
    for (const auto& c : cases) {
        // Each pass gets a database of its own, as the two cases need different data.
        testing_support::TempDir one;
        data::CardData dm(fixtures::writeCardDatabase(one, c.data));
        EXPECT_EQ(dm.EditionLabel(), c.label);
        EXPECT_EQ(dm.ADOCommon.SQL.Text(), "SELECT * FROM Common WHERE index=1");
        // The query is closed again even when no row was found, while its text stays in place.
        EXPECT_FALSE(dm.ADOCommon.Active());
    }
}

TEST(CardData, TheFaqQueryIsFilteredByCard) {
    testing_support::TempDir dir;
    data::CardData dm(fixtures::writeCardDatabase(dir, fixtures::kMembership));
    // The unfiltered total is the sum of the cases below: two questions for card 7, one for card 8
    // and none for card 1.
    EXPECT_EQ(dm.ADOFAQ.RecordCount(), 3);
    struct Case {
        const char* filter;
        std::vector<Text> asks;
    } cases[] = {
        {"cards.card_index=7", {ru("Вопрос о первом страже?"), ru("Ещё вопрос?")}},
        {"cards.card_index=8", {ru("Вопрос о втором?")}},
        {"cards.card_index=1", {}},
    };
    for (const auto& c : cases) {
        // Each filter replaces the one before it, so the cases do not narrow one another.
        dm.ADOFAQ.SetFilter(testing_support::sql(c.filter));
        std::vector<Text> asks = columnValues(dm.ADOFAQ, "ask");
        std::sort(asks.begin(), asks.end());  // within one card the engine's order
        std::vector<Text> expected = c.asks;
        // Both sides go through the same comparison, so the order in which the questions are
        // written in the table does not matter.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(asks, expected) << c.filter;
        // With no row left the field can still be asked for and gives empty text. Cards 7 and 8
        // are both named Страж, so the name alone could not tell whose questions these are.
        EXPECT_EQ(dm.ADOFAQ.FieldByName("card_name").AsString(), c.asks.empty() ? Text() : ru("Страж"));
    }
    // An empty text lifts the restriction and brings back all three entries.
    dm.ADOFAQ.SetFilter("");
    EXPECT_EQ(dm.ADOFAQ.RecordCount(), 3);
}

TEST(CardData, ADatabaseLackingATableOrColumnFailsNamingIt) {
    struct Case {
        const char* change;
        const char* expected;
    } cases[] = {
        {"DROP TABLE Addit;", "нет таблицы Addit"},
        {"DROP TABLE FAQ;", "нет таблицы FAQ"},
        {"DROP TABLE Heroes;", "нет таблицы Heroes"},
        {"ALTER TABLE Elements DROP COLUMN elem_name;", "нет столбца elem_name"},
        {"ALTER TABLE Fulls DROP COLUMN cost;", "нет столбца cost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        testing_support::TempDir dir;
        // The change runs after the complete worked example, so each database lacks exactly one
        // thing.
        std::string path = fixtures::writeCardDatabase(dir, fixtures::kWorkedExample + std::string(c.change));
        std::string before = testing_support::readFile(path);
        try {
            // The module lives inside the try block, so what it had built is destroyed before the
            // file is read again below.
            data::CardData dm(path);
            // ADD_FAILURE records the failure without leaving the test, so the file comparison
            // still runs.
            ADD_FAILURE() << "created";
        } catch (const db::DatabaseError& e) {
            const Text message = e.Message();
            // The expected words are UTF-8 in this source and the message is cp1251, so ru()
            // converts them before the bytes are searched.
            EXPECT_NE(message.Bytes().find(ru(c.expected).Bytes()), std::string::npos) << message;
            EXPECT_NE(message.Bytes().find(path), std::string::npos) << message;
        }
        // A failed opening must leave the player's database byte for byte as it was.
        EXPECT_EQ(testing_support::readFile(path), before);
    }
}

}  // namespace
