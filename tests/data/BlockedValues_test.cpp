// Blocking and unblocking values of a filter dimension without a window:
// the IN-list, line 2 of the lookup, the entries of the blocked list, the
// lookup's rows and current row, and the cards the recomposed list holds.

#include "data/BlockedValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "CardFixtures.h"
#include "data/CardData.h"

namespace {

using data::Attribute;
using testing_support::columnValues;
using cp1251::Text;
using testing_support::ru;
using testing_support::sql;
using Strings = std::vector<Text>;
// Names written in the source (UTF-8), converted with ru() where compared.
using Names = std::vector<std::string>;

// A list of blocked values kept in memory, as the window's list box keeps it.
class MemoryList : public data::BlockedList {
public:
    struct Entry {
        Text text;
        std::unique_ptr<data::CFilter> filter;
    };
    std::vector<Entry> entries;
    int selected = -1;

    void Append(const Text& text, std::unique_ptr<data::CFilter> filter) override {
        entries.push_back({text, std::move(filter)});
    }
    int SelectedIndex() const override { return selected; }
    data::CFilter& FilterAt(int index) const override { return *entries.at(static_cast<size_t>(index)).filter; }
    std::unique_ptr<data::CFilter> TakeSelected() override {
        auto filter = std::move(entries.at(static_cast<size_t>(selected)).filter);
        entries.erase(entries.begin() + selected);
        selected = -1;
        return filter;
    }

    Strings texts() const {
        Strings out;
        for (const Entry& e : entries) out.push_back(e.text);
        return out;
    }
    std::vector<int> keys() const {
        std::vector<int> out;
        for (const Entry& e : entries) out.push_back(e.filter->keyValue);
        return out;
    }
};

// A card database after the deferred start-up, with the twelve dimensions
// set up on lists kept in memory.
struct Started {
    explicit Started(const std::string& data) : dm(fixtures::writeCardDatabase(dir, data)), cards(dm) {
        std::array<data::BlockedList*, data::CardList::kDimensions> boxes;
        for (int i = 0; i < data::CardList::kDimensions; ++i) boxes[i] = &lists[i];
        cards.SetupFilterSets(boxes, nullptr);
        cards.ComposeInitialList();
    }
    void block(int dimension) { data::BlockValue(cards, cards.filterSets[dimension]); }
    void unblock(int dimension, int entry) {
        lists[dimension].selected = entry;
        data::UnblockValue(cards, cards.filterSets[dimension]);
    }
    // The cards of the list, by card_index, in its order.
    Strings listed() { return columnValues(dm.ADOGlobal, "cards.card_index"); }

    testing_support::TempDir dir;
    data::CardData dm;
    data::CardList cards;
    MemoryList lists[data::CardList::kDimensions];
};

constexpr int kElem = 0, kGold = 4, kAut = 6;

// The worked example with element keys out of their name order, which is
// the lookup's: Вода 3, Земля 1, Огонь 2.  Cards 1 and 5 are of element 1,
// 2 and 4 of element 2, 3 of element 3.
const std::string kShuffledElements = std::string(fixtures::kWorkedExample) +
                                      "UPDATE Elements SET elem_name = 'Земля' WHERE elem_index = 1;"
                                      "UPDATE Elements SET elem_name = 'Огонь' WHERE elem_index = 2;"
                                      "UPDATE Elements SET elem_name = 'Вода' WHERE elem_index = 3;";

TEST(BlockedValues, BlockTakesTheCurrentRowOutOfAllThreePlaces) {
    // The element lookup of the worked example: Вода 1, Земля 2, Огонь 3.
    struct Case {
        int row;
        const char* name;
        int key;
        const char* inList;
        Names rowsLeft;
        int rowAfter;
        Strings cards;  // cards 1,5 are of element 1, 2,4 of 2, 3 of 3
    } cases[] = {
        {1, "Вода", 1, "(0,2,3)", {"Земля", "Огонь"}, 1, {"2", "4", "3"}},
        {2, "Земля", 2, "(0,1,3)", {"Вода", "Огонь"}, 2, {"3", "5", "1"}},
        // The last row: the grid stands on the new last row.
        {3, "Огонь", 3, "(0,1,2)", {"Вода", "Земля"}, 2, {"2", "4", "5", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started s(fixtures::kWorkedExample);
        db::Query& elem = s.dm.Lookup(Attribute::Element);
        s.dm.ADOGlobal.SetRecNo(2);
        elem.SetRecNo(c.row);
        s.block(kElem);

        EXPECT_EQ(s.lists[kElem].texts(), Strings{ru(c.name)});
        EXPECT_EQ(s.lists[kElem].keys(), std::vector<int>{c.key});
        EXPECT_EQ(s.cards.InList(Attribute::Element), sql(c.inList));
        EXPECT_EQ(elem.SQL[2], "WHERE elem_index in " + sql(c.inList));
        EXPECT_EQ(elem.SQL[3], "ORDER BY elem_name");
        EXPECT_EQ(elem.RecNo(), c.rowAfter);
        EXPECT_EQ(s.dm.ADOGlobal.RecNo(), 1);  // recomposed: on its first row
        EXPECT_EQ(s.dm.ADOGlobal.SQL[2], s.cards.sqlWhere);
        EXPECT_NE(s.cards.sqlWhere.Bytes().find(("WHERE elem_index in " + sql(c.inList) + " AND").Bytes()), std::string::npos);
        EXPECT_EQ(s.listed(), c.cards);
        Strings expectedRows;
        for (const std::string& name : c.rowsLeft) expectedRows.push_back(ru(name.c_str()));
        EXPECT_EQ(columnValues(elem, "elem_name"), expectedRows);
        // Nothing else of the card list changed.
        EXPECT_EQ(s.cards.InList(Attribute::Set), "(NULL,1,2)");
        EXPECT_EQ(s.lists[1].entries.size(), 0u);
    }
}

TEST(BlockedValues, BlockingEveryValueLeavesZeroAndUnblockingRestoresTheLookupOrder) {
    Started s(kShuffledElements);
    db::Query& elem = s.dm.Lookup(Attribute::Element);
    EXPECT_EQ(s.cards.InList(Attribute::Element), "(NULL,3,1,2)");  // Вода, Земля, Огонь

    // ">>>" pressed three times: each press takes the last row.
    for (int i = 0; i < 3; ++i) s.block(kElem);
    EXPECT_EQ(s.lists[kElem].keys(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(s.lists[kElem].texts(), (Strings{ru("Огонь"), ru("Земля"), ru("Вода")}));
    EXPECT_EQ(s.cards.InList(Attribute::Element), "(0)");
    EXPECT_EQ(elem.SQL[2], "WHERE elem_index in (0)");
    EXPECT_EQ(elem.RecordCount(), 0);
    EXPECT_EQ(s.listed(), Strings{});

    // On an empty grid a block does nothing at all.
    const Text whereBefore = s.cards.sqlWhere;
    s.block(kElem);
    EXPECT_EQ(s.lists[kElem].entries.size(), 3u);
    EXPECT_EQ(s.cards.InList(Attribute::Element), "(0)");
    EXPECT_EQ(s.cards.sqlWhere, whereBefore);

    // Back one by one, out of blocking order; each value returns at its
    // place in the name order, its key last in the list, the grid on row 1.
    struct Step {
        int entry;
        const char* inList;
        Names rows;
        std::vector<int> keysLeft;
        Strings cards;
    } steps[] = {
        {1, "(NULL,1)", {"Земля"}, {2, 3}, {"5", "1"}},
        {1, "(NULL,1,3)", {"Вода", "Земля"}, {2}, {"3", "5", "1"}},
        {0, "(NULL,3,1,2)", {"Вода", "Земля", "Огонь"}, {}, {"2", "4", "3", "5", "1"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.inList);
        s.dm.ADOGlobal.SetRecNo(2);
        s.unblock(kElem, step.entry);
        EXPECT_EQ(s.cards.InList(Attribute::Element), sql(step.inList));
        EXPECT_EQ(elem.SQL[2], "WHERE elem_index in " + sql(step.inList));
        EXPECT_EQ(s.lists[kElem].keys(), step.keysLeft);
        EXPECT_EQ(s.dm.ADOGlobal.RecNo(), 1);
        EXPECT_EQ(s.listed(), step.cards);
        EXPECT_EQ(elem.RecNo(), 1);
        Strings rows;
        for (const std::string& name : step.rows) rows.push_back(ru(name.c_str()));
        EXPECT_EQ(columnValues(elem, "elem_name"), rows);
    }
}

TEST(BlockedValues, EntriesWithTheSameTextRestoreTheirOwnKeys) {
    // Two authors named alike; cards 1, 3, 5 are by author 1, 2 and 4 by 2.
    Started s(std::string(fixtures::kWorkedExample) + "UPDATE Author SET author_name = 'Анна' WHERE author_index = 2;");
    db::Query& aut = s.dm.Lookup(Attribute::Author);
    aut.First();
    s.block(kAut);
    s.block(kAut);
    ASSERT_EQ(s.lists[kAut].texts(), (Strings{ru("Анна"), ru("Анна")}));
    const std::vector<int> keys = s.lists[kAut].keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NE(keys[0], keys[1]);
    EXPECT_EQ(s.listed(), Strings{});

    s.unblock(kAut, 1);
    EXPECT_EQ(s.cards.InList(Attribute::Author), "(NULL," + Text::Number(keys[1]) + ")");
    EXPECT_EQ(s.lists[kAut].keys(), std::vector<int>{keys[0]});
    EXPECT_EQ(s.listed(), keys[1] == 1 ? (Strings{"3", "5", "1"}) : (Strings{"2", "4"}));
    s.unblock(kAut, 0);
    EXPECT_EQ(s.cards.InList(Attribute::Author),
              "(NULL," + Text::Number(keys[1]) + "," + Text::Number(keys[0]) + ")");
    EXPECT_EQ(s.listed(), (Strings{"2", "4", "3", "5", "1"}));
}

TEST(BlockedValues, AKeyThatIsNoWholeNumberComesBackWithItsCards) {
    // Gold costs: 2 (card 11), 2.5 (card 10), 3 (card 2), 5 (card 7) and
    // the text 'X' (card 12), in the lookup's order.
    const std::string data = std::string(fixtures::kMembership) +
                             "INSERT INTO Cards VALUES (11, 'Двойка', 1, 1, 1, 2, '', ''),"
                             "                         (12, 'Иксовая', 1, 1, 1, 2, '', '');"
                             "INSERT INTO Addit VALUES (11, -1, -1, -1, -1, -1), (12, -1, -1, -1, -1, -1);"
                             "INSERT INTO Fulls (card_index, Author, cost) VALUES (11, 1, 2), (12, 1, 'X');";
    const Strings costs{"2", "2.5", "3", "5", "X"};
    struct Case {
        int row;
        const char* value;
        const char* blockedList;
        const char* restoredList;
        const char* card;
    } cases[] = {
        // 2.5 is not 2: blocking it keeps card 11 and unblocking brings it back.
        {2, "2.5", "(0,2,3,5,'X')", "(NULL,2,3,5,'X',2.5)", "10"},
        {5, "X", "(0,2,2.5,3,5)", "(NULL,2,2.5,3,5,'X')", "12"},
        // A whole number goes and comes back as before.
        {1, "2", "(0,2.5,3,5,'X')", "(NULL,2.5,3,5,'X',2)", "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Started s(data);
        db::Query& gold = s.dm.Lookup(Attribute::Gold);
        ASSERT_EQ(columnValues(gold, "cost"), costs);
        const Strings before = s.listed();
        ASSERT_NE(std::find(before.begin(), before.end(), sql(c.card)), before.end());

        gold.SetRecNo(c.row);
        s.block(kGold);
        EXPECT_EQ(s.lists[kGold].texts(), Strings{sql(c.value)});
        EXPECT_EQ(s.cards.InList(Attribute::Gold), sql(c.blockedList));
        Strings expectedCards = before;
        expectedCards.erase(std::find(expectedCards.begin(), expectedCards.end(), sql(c.card)));
        EXPECT_EQ(s.listed(), expectedCards);
        Strings expectedCosts = costs;
        expectedCosts.erase(std::find(expectedCosts.begin(), expectedCosts.end(), sql(c.value)));
        EXPECT_EQ(columnValues(gold, "cost"), expectedCosts);

        s.unblock(kGold, 0);
        EXPECT_EQ(s.cards.InList(Attribute::Gold), sql(c.restoredList));
        EXPECT_TRUE(s.lists[kGold].entries.empty());
        EXPECT_EQ(columnValues(gold, "cost"), costs);
        EXPECT_EQ(s.listed(), before);
    }
}

TEST(BlockedValues, AKeyOfZeroStaysShownAndAdmittedAfterItsBlock) {
    // Element 0, "Без стихии", first by name, holds card 6.
    Started s(std::string(fixtures::kWorkedExample) +
              "INSERT INTO Elements VALUES (0, 'Без стихии');"
              "INSERT INTO Cards VALUES (6, 'Пустошь', 0, 1, 1, 1, '6/5', '');"
              "INSERT INTO Addit VALUES (6, 1, 1, 1, 1, 1);"
              "INSERT INTO Fulls (card_index, Author, cost) VALUES (6, 1, 1);");
    db::Query& elem = s.dm.Lookup(Attribute::Element);
    EXPECT_EQ(s.cards.InList(Attribute::Element), "(NULL,0,1,2,3)");
    elem.First();
    s.block(kElem);
    EXPECT_EQ(s.lists[kElem].texts(), Strings{ru("Без стихии")});
    EXPECT_EQ(s.lists[kElem].keys(), std::vector<int>{0});
    EXPECT_EQ(s.cards.InList(Attribute::Element), "(0,1,2,3)");
    EXPECT_EQ(columnValues(elem, "elem_index"), (Strings{"0", "1", "2", "3"}));
    EXPECT_EQ(s.listed(), (Strings{"2", "4", "3", "5", "6", "1"}));

    // Blocking another value keeps admitting 0 through the opener, and the
    // row of 0 can be blocked again: it gains a second entry.
    elem.SetRecNo(4);
    s.block(kElem);
    EXPECT_EQ(s.cards.InList(Attribute::Element), "(0,0,1,2)");
    elem.First();
    s.block(kElem);
    EXPECT_EQ(s.lists[kElem].keys(), (std::vector<int>{0, 3, 0}));
    EXPECT_EQ(s.cards.InList(Attribute::Element), "(0,1,2)");
    EXPECT_EQ(s.listed(), (Strings{"2", "4", "5", "6", "1"}));
}

TEST(BlockedValues, UnblockWithNothingSelectedChangesNothing) {
    Started s(fixtures::kWorkedExample);
    s.block(kGold);
    db::Query& global = s.dm.ADOGlobal;
    global.SetRecNo(3);
    int events = 0;
    int id = global.Subscribe([&](db::DataEvent) { ++events; });
    const Text inGold = s.cards.InList(Attribute::Gold);
    const Text line2 = s.dm.Lookup(Attribute::Gold).SQL[2];

    s.unblock(kGold, -1);
    global.Unsubscribe(id);
    EXPECT_EQ(events, 0);  // the card list was not recomposed
    EXPECT_EQ(global.RecNo(), 3);
    EXPECT_EQ(s.cards.InList(Attribute::Gold), inGold);
    EXPECT_EQ(s.dm.Lookup(Attribute::Gold).SQL[2], line2);
    EXPECT_EQ(s.lists[kGold].entries.size(), 1u);
}

TEST(BlockedValues, AnErrorOfTheDatasetLayerStopsTheBlockBeforeAnyChange) {
    Started s(fixtures::kWorkedExample);
    data::CSet broken = s.cards.filterSets[kElem];
    broken.keyField = "no_such_column";
    EXPECT_THROW(data::BlockValue(s.cards, broken), db::DatabaseError);
    EXPECT_TRUE(s.lists[kElem].entries.empty());
    EXPECT_EQ(s.cards.InList(Attribute::Element), "(NULL,1,2,3)");
    EXPECT_EQ(s.dm.Lookup(Attribute::Element).SQL[2], "WHERE elem_index is not null");
}

}  // namespace
