// The card list: its filter dimensions, the IN-lists built from the
// lookups, and the composed query with the cards it lets through.

#include "data/CardList.h"

#include <gtest/gtest.h>

#include <vector>

#include "CardFixtures.h"
#include "data/CardData.h"

namespace {

using data::Attribute;
using cp1251::Text;
using testing_support::ru;
using testing_support::sql;

std::vector<Text> listed(db::Query& q) { return testing_support::columnValues(q, "cards.card_index"); }

struct Started {
    explicit Started(const std::string& data) : dm(fixtures::writeCardDatabase(dir, data)), cards(dm) {
        cards.SetupFilterSets({}, [this] { ++timerEnabled; });
        cards.ComposeInitialList();
    }
    testing_support::TempDir dir;
    data::CardData dm;
    data::CardList cards;
    int timerEnabled = 0;
};

TEST(CardList, SetupConnectsTheTwelveDimensionsThenArmsTheTimer) {
    testing_support::TempDir dir;
    data::CardData dm(fixtures::writeCardDatabase(dir, fixtures::kWorkedExample));
    data::CardList cards(dm);
    std::vector<std::string> order;
    cards.SetupFilterSets({}, [&] {
        // Every record is set up by the time the timer is enabled.
        for (const data::CSet& s : cards.filterSets) order.push_back(std::string(s.keyField));
    });
    EXPECT_EQ(order, (std::vector<std::string>{"elem_index", "rar_index", "set_index", "type_index", "cost", "cost",
                                               "author_index", "area_index", "hero_index", "artef_index", "symb_index",
                                               "ghost_index"}));
    struct Case {
        int index;
        db::Query* lookup;
        const char* nameField;
        Text* inList;
    } cases[] = {
        {0, &dm.Lookup(Attribute::Element), "elem_name", &cards.InList(Attribute::Element)},
        {1, &dm.Lookup(Attribute::Rarity), "rar_name", &cards.InList(Attribute::Rarity)},
        {2, &dm.Lookup(Attribute::Set), "set_name", &cards.InList(Attribute::Set)},
        {3, &dm.Lookup(Attribute::Type), "type_name", &cards.InList(Attribute::Type)},
        {4, &dm.Lookup(Attribute::Gold), "cost", &cards.InList(Attribute::Gold)},
        {5, &dm.Lookup(Attribute::Silver), "cost", &cards.InList(Attribute::Silver)},
        {6, &dm.Lookup(Attribute::Author), "author_name", &cards.InList(Attribute::Author)},
        {7, &dm.Lookup(Attribute::Terrain), "area_name", &cards.InList(Attribute::Terrain)},
        {8, &dm.Lookup(Attribute::Hero), "hero_name", &cards.InList(Attribute::Hero)},
        {9, &dm.Lookup(Attribute::Artefact), "artef_name", &cards.InList(Attribute::Artefact)},
        {10, &dm.Lookup(Attribute::Symbiote), "symb_name", &cards.InList(Attribute::Symbiote)},
        {11, &dm.Lookup(Attribute::Incorporeal), "ghost_name", &cards.InList(Attribute::Incorporeal)},
    };
    for (const auto& c : cases) {
        const data::CSet& s = cards.filterSets[c.index];
        EXPECT_EQ(s.dataSet, c.lookup) << c.index;
        EXPECT_EQ(s.lookupQuery, c.lookup) << c.index;
        EXPECT_EQ(s.nameField, c.nameField) << c.index;
        EXPECT_EQ(s.inList, c.inList) << c.index;
    }
}

TEST(CardList, TheWorkedExampleGivesItsWhereClause) {
    Started s(fixtures::kWorkedExample);
    EXPECT_EQ(s.timerEnabled, 1);
    EXPECT_EQ(s.cards.sqlWhere,
              "WHERE elem_index in (NULL,1,2,3) AND set_index in (NULL,1,2) AND rar_index in (NULL,1,2,3) AND "
              "type_index in (NULL,1,2) AND ((card_type=2 AND cost in (NULL,2,3,4)) OR (card_type=1 AND cost in "
              "(NULL,1,2))) AND author_index in (NULL,1,2) AND area_index in (NULL,1,2) AND hero_index in (NULL,1) AND "
              "ghost_index in (NULL,1) AND artef_index in (NULL,1) AND symb_index in (NULL,1)");
    db::Query& global = s.dm.ADOGlobal;
    ASSERT_EQ(global.SQL.Count(), 4);
    EXPECT_EQ(global.SQL[0], data::cardsql::kSelectList + " ");
    EXPECT_EQ(global.SQL[1], data::cardsql::kFromText);
    EXPECT_EQ(global.SQL[2], s.cards.sqlWhere);
    EXPECT_EQ(global.SQL[3], "ORDER BY card_name ASC, card_nset ASC");
    EXPECT_EQ(listed(global), (std::vector<Text>{"2", "4", "3", "5", "1"}));
    // Every lookup was walked to its end and stands on its last row.
    EXPECT_EQ(s.dm.Lookup(Attribute::Element).RecNo(), 3);
    EXPECT_EQ(s.dm.Lookup(Attribute::Gold).RecNo(), 3);

    // The steps of the example, each a rewritten IN-list then a composition.
    struct Step {
        Text* list;
        const char* value;
        const char* clausePart;
        std::vector<Text> cards;
    } steps[] = {
        {&s.cards.InList(Attribute::Element), "(0,1,3)", "WHERE elem_index in (0,1,3) AND set_index in (NULL,1,2)",
         {"3", "5", "1"}},
        {&s.cards.InList(Attribute::Gold), "(0,2,4)",
         "((card_type=2 AND cost in (0,2,4)) OR (card_type=1 AND cost in (NULL,1,2)))", {"3", "5", "1"}},
        {&s.cards.InList(Attribute::Element), "(NULL,1,3,2)", "WHERE elem_index in (NULL,1,3,2) AND",
         {"2", "3", "5", "1"}},
    };
    for (const auto& step : steps) {
        *step.list = sql(step.value);
        s.cards.ComposeCardQuery();
        EXPECT_NE(s.cards.sqlWhere.Bytes().find(step.clausePart), std::string::npos) << s.cards.sqlWhere;
        EXPECT_EQ(global.RecNo(), 1);
        EXPECT_EQ(listed(global), step.cards) << step.value;
    }
}

// Each IN-list told apart from the others, so that a list standing in
// another attribute's clause, or a clause out of its place, shows; the
// composed query runs.
TEST(CardList, EachInListFiltersItsOwnColumnInItsPlace) {
    Started s(fixtures::kWorkedExample);
    for (int i = 0; i < data::kAttributeCount; ++i)
        s.cards.inLists[static_cast<size_t>(i)] = "(0," + Text::Number(101 + i) + ")";
    const Text expected =
        "WHERE elem_index in (0,101) AND set_index in (0,103) AND rar_index in (0,102) AND type_index in (0,104) AND "
        "((card_type=2 AND cost in (0,105)) OR (card_type=1 AND cost in (0,106))) AND author_index in (0,107) AND "
        "area_index in (0,108) AND hero_index in (0,109) AND ghost_index in (0,112) AND artef_index in (0,110) AND "
        "symb_index in (0,111)";
    EXPECT_EQ(data::WhereLine(s.cards.inLists), expected);
    s.cards.ComposeCardQuery();
    EXPECT_EQ(s.cards.sqlWhere, expected);
    EXPECT_EQ(s.dm.ADOGlobal.SQL[2], expected);
    EXPECT_TRUE(s.dm.ADOGlobal.Active());
    EXPECT_EQ(s.dm.ADOGlobal.RecordCount(), 0);
}

TEST(CardList, TheComposedListHoldsExactlyTheCardsTheClauseAdmits) {
    Started s(fixtures::kMembership);
    db::Query& global = s.dm.ADOGlobal;
    // Absent: no Addit row (3), no Fulls row (4), type 3 (5), a missing
    // hero (6), a gold card without a cost (9).  The two Стражи by set.
    EXPECT_EQ(listed(global), (std::vector<Text>{"10", "2", "1", "7", "8"}));
    EXPECT_EQ(s.cards.InList(Attribute::Gold), "(NULL,2.5,3,5)");  // a real key in its exact form

    // A gold card whose cost stands only in the silver list is not listed,
    // and a silver card whose cost stands only in the gold list neither.
    struct Case {
        const char* gold;
        const char* silver;
        std::vector<Text> cards;
    } cases[] = {
        {"(NULL,3)", "(NULL,1,5)", {"2", "1", "8"}},
        {"(NULL,3,5)", "(NULL,1)", {"2", "1", "7"}},
        {"(0)", "(0)", {}},
        {"(NULL,2.5,3,5)", "(NULL,1,5)", {"10", "2", "1", "7", "8"}},
    };
    for (const auto& c : cases) {
        s.cards.InList(Attribute::Gold) = sql(c.gold);
        s.cards.InList(Attribute::Silver) = sql(c.silver);
        s.cards.ComposeCardQuery();
        EXPECT_EQ(listed(global), c.cards) << c.gold << " " << c.silver;
    }
}

TEST(CardList, BeforeTheFirstCompositionTheJoinAloneDecides) {
    testing_support::TempDir dir;
    data::CardData dm(fixtures::writeCardDatabase(dir, fixtures::kMembership));
    // No WHERE clause yet: the card of type 3 and the one without a cost are listed.
    EXPECT_EQ(listed(dm.ADOGlobal), (std::vector<Text>{"9", "10", "2", "1", "5", "7", "8"}));
}

TEST(CardList, AnEmptyLookupGivesNullAndAnEmptyList) {
    Started s(std::string(fixtures::kWorkedExample) + "DELETE FROM Heroes;");
    EXPECT_EQ(s.cards.InList(Attribute::Hero), "(NULL)");
    EXPECT_EQ(s.dm.ADOGlobal.RecordCount(), 0);
    EXPECT_TRUE(s.dm.ADOGlobal.Eof());
}

TEST(CardList, ComposingTwiceGivesTheSameTextAndReopensOnTheFirstRow) {
    Started s(fixtures::kWorkedExample);
    db::Query& global = s.dm.ADOGlobal;
    int opened = 0;
    global.Subscribe([&](db::DataEvent e) { opened += e == db::DataEvent::Opened; });
    Text first = s.cards.sqlWhere;
    global.SetRecNo(3);
    s.cards.ComposeCardQuery();
    EXPECT_EQ(s.cards.sqlWhere, first);
    EXPECT_EQ(global.RecNo(), 1);
    EXPECT_EQ(opened, 1);
}

TEST(CardList, KeysThatAreNotWholeNumbersCannotChangeTheSql) {
    // A database whose rarity keys are texts, one of them crafted.
    testing_support::TempDir dir;
    std::string schema = testing_support::cardSchema();
    schema.replace(schema.find("rar_index INTEGER PRIMARY KEY"), 29, "rar_index TEXT PRIMARY KEY");
    testing_support::writeDatabase(dir.file("MyRald.mdb"), schema + fixtures::kWorkedExample + R"(
        UPDATE Rarity SET rar_index = 'x'') OR (''1''=''1' WHERE rar_index = '3';
        UPDATE Cards SET card_rarity = 'x'') OR (''1''=''1' WHERE card_rarity = 3;
    )");
    data::CardData dm(dir.file("MyRald.mdb"));
    data::CardList cards(dm);
    cards.SetupFilterSets({}, nullptr);
    cards.ComposeInitialList();
    EXPECT_EQ(cards.InList(Attribute::Rarity), "(NULL,'1','2','x'') OR (''1''=''1')");
    EXPECT_EQ(dm.ADOGlobal.RecordCount(), 5);
    // Block the crafted value: only its card goes, the clause stays a list.
    cards.InList(Attribute::Rarity) = "(NULL,'1','2')";
    cards.ComposeCardQuery();
    EXPECT_EQ(listed(dm.ADOGlobal), (std::vector<Text>{"2", "4", "5", "1"}));
}

}  // namespace
