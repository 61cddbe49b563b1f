// The dataset layer's filter of whole-number keys: which rows it leaves,
// where it leaves the current row, and that it outlives a reopening.

#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "platform/Dataset.h"

namespace {

using testing_support::ru;

// The names sort in the order of the keys, so without a filter card 4 stands on row 4. Any
// difference between key and RecNo then comes from the filter.
class KeyFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::writeDatabase(dir.file("t.mdb"), R"(
            CREATE TABLE Cards (card_index INTEGER PRIMARY KEY, card_name TEXT, kind INTEGER);
            INSERT INTO Cards VALUES (1, 'Аист', 1), (2, 'Бобр', 2), (3, 'Волк', 1), (4, 'Грач', 2), (5, 'Дрозд', 1);
        )");
        connection.DataSource = dir.file("t.mdb");
        connection.Open();
        query.SQL = {"SELECT * FROM Cards", "ORDER BY card_name"};
        query.Open();
        // Subscribed after Open, so the Opened event is not in the list and a test sees only what
        // it causes itself.
        query.Subscribe([this](db::DataEvent e) { events.push_back(e); });
    }
    // Walks the query to its end, so the current row moves; a test that needs a certain row sets
    // it again afterwards.
    std::vector<cp1251::Text> keys() { return testing_support::columnValues(query, "card_index"); }
    cp1251::Text current() { return query.FieldByName("card_index").AsString(); }

    testing_support::TempDir dir;
    db::Connection connection;
    db::Query query{connection};
    std::vector<db::DataEvent> events;
};

TEST_F(KeyFilterTest, LeavesTheRowsOfTheKeysAndKeepsRecNoRecordCountLocateInStep) {
    // Key 9 matches no card and is ignored. The rows left keep the query's order, 2 then 5, not
    // the order written here.
    query.SetKeyFilter("card_index", {5, 2, 9});
    EXPECT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(events, (std::vector<db::DataEvent>{db::DataEvent::Filtered}));
    EXPECT_FALSE(query.Locate("card_name", ru("Аист"), true));  // filtered out
    EXPECT_TRUE(query.Locate("card_name", ru("Др"), true));
    // Row numbers count visible rows only: card 5 is now row 2.
    EXPECT_EQ(query.RecNo(), 2);
    EXPECT_EQ(keys(), (std::vector<cp1251::Text>{"2", "5"}));
    query.SetRecNo(1);
    EXPECT_EQ(current(), "2");
    // An empty list of keys hides every row; it does not switch the filter off as ClearKeyFilter
    // does.
    query.SetKeyFilter("card_index", {});
    EXPECT_EQ(query.RecordCount(), 0);
    EXPECT_EQ(query.RecNo(), -1);
    EXPECT_TRUE(query.Eof());
    // An unknown field leaves no rows instead of throwing.
    query.SetKeyFilter("no_such_field", {1, 2});
    EXPECT_EQ(query.RecordCount(), 0);
}

TEST_F(KeyFilterTest, KeepsTheCurrentRowWhenItStaysElseTheFirst) {
    query.SetRecNo(4);  // Грач, 4
    // Card 4 stays current while its number drops from 4 to 2.
    query.SetKeyFilter("card_index", {2, 4});
    EXPECT_EQ(current(), "4");
    EXPECT_EQ(query.RecNo(), 2);
    // Card 4 is now hidden, so the first visible row becomes current.
    query.SetKeyFilter("card_index", {1, 3, 5});
    EXPECT_EQ(current(), "1");
    query.SetRecNo(3);  // Дрозд, 5
    query.ClearKeyFilter();
    EXPECT_EQ(current(), "5");
    EXPECT_EQ(query.RecNo(), 5);
    EXPECT_EQ(query.RecordCount(), 5);
}

TEST_F(KeyFilterTest, OutlivesAReopeningWithOtherSqlAndWorksWithTheFilterText) {
    query.SetKeyFilter("card_index", {1, 2, 3});
    query.Close();
    query.SQL = {"SELECT * FROM Cards", "ORDER BY card_name DESC"};
    query.Open();
    EXPECT_EQ(query.RecNo(), 1);  // a composition stands on its first row
    EXPECT_EQ(keys(), (std::vector<cp1251::Text>{"3", "2", "1"}));
    // Both filters must pass: card 2 fails on kind, and card 5 has kind 1 but stays hidden until
    // the key filter is cleared.
    query.SetFilter("kind=1");
    query.SetFiltered(true);
    EXPECT_EQ(keys(), (std::vector<cp1251::Text>{"3", "1"}));
    query.ClearKeyFilter();
    EXPECT_EQ(keys(), (std::vector<cp1251::Text>{"5", "3", "1"}));
    EXPECT_FALSE(query.KeyFiltered());
}

}  // namespace
