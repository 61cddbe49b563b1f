// The dataset layer as the program relies on it: static cursor, row walk,
// fields by name, filter, RecNo, Locate and the data-change notification.

#include "platform/Dataset.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"

namespace {

using testing_support::ru;

class DatasetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::writeDatabase(dir.file("t.mdb"), R"(
            CREATE TABLE Cards (card_index INTEGER PRIMARY KEY, card_name TEXT, power REAL, note TEXT);
            CREATE TABLE FAQ (card_index INTEGER, ask TEXT);
            INSERT INTO Cards VALUES (1, 'Ёжик', 1.5, '12'), (2, 'Аист', NULL, 'abc'), (3, 'аврора', 2.0, NULL),
                                     (4, '', 0.1, ''), (5, 'Zebra', -0.25, ' 7 ');
            INSERT INTO FAQ VALUES (1, 'q1'), (3, 'q3'), (1, 'q2');
        )");
        connection.DataSource = dir.file("t.mdb");
        connection.Open();
    }

    // Opens `query` on the given lines.
    void open(db::Query& query, std::initializer_list<cp1251::Text> lines) {
        query.SQL = lines;
        query.Open();
    }

    static std::vector<cp1251::Text> walk(db::Query& query, const char* field) {
        return testing_support::columnValues(query, field);
    }

    testing_support::TempDir dir;
    db::Connection connection;
};

TEST_F(DatasetTest, OpenReadsEveryRowAndStandsOnTheFirst) {
    db::Query q(connection);
    open(q, {"SELECT card_name", "FROM Cards", "", "ORDER BY card_index"});
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 5);
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("card_name").AsString(), ru("Ёжик"));
    EXPECT_EQ(walk(q, "card_name"), (std::vector<cp1251::Text>{ru("Ёжик"), ru("Аист"), ru("аврора"), "", "Zebra"}));
    // Next has passed the last row: Eof, and the last row is still current.
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 5);
    EXPECT_EQ(q.FieldByName("card_name").AsString(), "Zebra");
    q.Next();
    EXPECT_EQ(q.RecNo(), 5);
}

TEST_F(DatasetTest, AnEmptyResultIsAtItsEndAndReadsEmptyValues) {
    db::Query q(connection);
    open(q, {"SELECT * FROM Cards WHERE card_index in (NULL)"});
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_EQ(q.RecNo(), -1);
    EXPECT_EQ(q.FieldByName("card_index").AsString(), "");
    EXPECT_EQ(q.FieldByName("card_index").AsInteger(), 0);
    EXPECT_EQ(walk(q, "card_name"), std::vector<cp1251::Text>{});
    q.SetRecNo(1);
    EXPECT_EQ(q.RecNo(), -1);
    EXPECT_FALSE(q.Locate("card_name", "", true));
}

TEST_F(DatasetTest, FieldsAreFoundByNameWithoutRegardToCaseAndQualifiedWhereShared) {
    db::Query q(connection);
    open(q, {"SELECT cards.*, FAQ.*", "FROM FAQ INNER JOIN Cards ON FAQ.card_index=Cards.card_index",
             "ORDER BY cards.card_name;"});
    EXPECT_EQ(q.FieldByName("CARD_NAME").AsString(), ru("аврора"));
    EXPECT_EQ(q.FieldByName("cards.card_index").AsString(), "3");
    EXPECT_EQ(q.FieldByName("Cards.Card_Index").FieldName(), "Cards.card_index");
    EXPECT_EQ(q.FieldByName("faq.card_index").AsInteger(), 3);
    // A shared name exists only qualified; an unknown one is an error.
    for (const char* missing : {"card_index", "nosuch", "faq.card_name"}) {
        try {
            q.FieldByName(missing);
            ADD_FAILURE() << missing << " found";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Field '") + missing + "' not found");
        }
    }
}

TEST_F(DatasetTest, ValuesReadAsTextAndAsWholeNumbers) {
    db::Query q(connection);
    open(q, {"SELECT card_index, power, note FROM Cards ORDER BY card_index"});
    struct Row {
        cp1251::Text index;
        cp1251::Text power;
        cp1251::Text note;
        int noteAsInteger;  // -999: not a whole number, reading it is an error
        int powerAsInteger;
    } expected[] = {
        {"1", "1.5", "12", 12, 2},   // 1.5 rounds to the even 2
        {"2", "", "abc", -999, 0},   // NULL reads as empty text and 0
        {"3", "2", "", 0, 2},        // a whole real prints without a point
        {"4", "0.1", "", -999, 0},   // an empty text is no number
        {"5", "-0.25", " 7 ", 7, 0},
    };
    for (const Row& row : expected) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(q.FieldByName("card_index").AsString(), row.index);
        EXPECT_EQ(q.FieldByName("power").AsString(), row.power);
        EXPECT_EQ(q.FieldByName("power").AsInteger(), row.powerAsInteger);
        EXPECT_EQ(q.FieldByName("note").AsString(), row.note);
        if (row.noteAsInteger == -999)
            EXPECT_THROW(q.FieldByName("note").AsInteger(), db::DatabaseError);
        else
            EXPECT_EQ(q.FieldByName("note").AsInteger(), row.noteAsInteger);
        q.Next();
    }
    EXPECT_EQ(q.FieldByName("card_index").AsInteger(), 5);
}

TEST_F(DatasetTest, AFilterLeavesOnlyMatchingRowsVisible) {
    db::Query q(connection);
    q.SetFiltered(true);
    open(q, {"SELECT cards.*, FAQ.*", "FROM FAQ INNER JOIN Cards ON FAQ.card_index=Cards.card_index",
             "ORDER BY cards.card_name;"});
    EXPECT_EQ(q.RecordCount(), 3);
    struct Case {
        cp1251::Text filter;
        std::vector<cp1251::Text> asks;
    } cases[] = {
        {"cards.card_index=1", {"q1", "q2"}},
        {"cards.card_index=3", {"q3"}},
        {"cards.card_index=2", {}},  // a card without questions
        {"", {"q3", "q1", "q2"}},    // the empty text shows every row again
        {"ask='q2'", {"q2"}},
        {"  cards.card_index = 01 ", {"q1", "q2"}},
    };
    for (const auto& c : cases) {
        q.SetFilter(c.filter);
        EXPECT_EQ(q.RecordCount(), static_cast<int>(c.asks.size())) << c.filter;
        EXPECT_EQ(q.RecNo(), c.asks.empty() ? -1 : 1);
        EXPECT_EQ(walk(q, "ask"), c.asks) << c.filter;
    }
    EXPECT_THROW(q.SetFilter("cards.card_index"), db::DatabaseError);
    EXPECT_THROW(q.SetFilter("card_index=1; DROP TABLE x"), db::DatabaseError);
}

TEST_F(DatasetTest, RecNoMovesOnlyWhenItChanges) {
    db::Query q(connection);
    open(q, {"SELECT * FROM Cards ORDER BY card_index"});
    int events = 0;
    q.Subscribe([&](db::DataEvent) { ++events; });
    struct Case {
        int set, expected, eventsAfter;
    } cases[] = {
        {1, 1, 0},   // the current value: nothing happens
        {3, 3, 1},
        {3, 3, 1},
        {99, 5, 2},  // past the end: the last row
        {0, 1, 3},   // before the start: the first row
    };
    for (const auto& c : cases) {
        q.SetRecNo(c.set);
        EXPECT_EQ(q.RecNo(), c.expected) << c.set;
        EXPECT_EQ(events, c.eventsAfter) << c.set;
    }
}

TEST_F(DatasetTest, LocateFindsTheFirstRowWhoseTextBeginsWithTheKey) {
    db::Query q(connection);
    open(q, {"SELECT * FROM Cards", "", "", "ORDER BY card_name"});
    EXPECT_EQ(walk(q, "card_name"), (std::vector<cp1251::Text>{"", "Zebra", ru("аврора"), ru("Аист"), ru("Ёжик")}));
    struct Case {
        const char* key;
        bool partial;
        bool found;
        int recNo;  // afterwards
    } cases[] = {
        {"А", true, true, 3},       {"аи", true, true, 4},       {"ЕЖ", true, true, 5},
        {"ё", true, true, 5},       {"z", true, true, 2},        {"Яблоко", true, false, 2},
        {"", true, true, 1},        {"аврора", false, true, 3},  {"авр", false, false, 3},
        {"Zebra!", true, false, 3},
    };
    q.SetRecNo(2);
    for (const auto& c : cases) {
        EXPECT_EQ(q.Locate("card_name", ru(c.key), c.partial), c.found) << c.key;
        EXPECT_EQ(q.RecNo(), c.recNo) << c.key;
    }
    // A search with no such field is no match, not an error.
    EXPECT_FALSE(q.Locate("nosuch", "a", true));
    q.Close();
    EXPECT_THROW(q.Locate("card_name", "a", true), db::DatabaseError);
}

TEST_F(DatasetTest, DataChangeComesOnOpenAndEveryMoveButNotOnClose) {
    db::Query q(connection);
    q.SQL = {"SELECT * FROM Cards ORDER BY card_index"};
    db::DataSource source(q);
    std::vector<cp1251::Text> seen;  // the current row's key at each data change
    source.OnDataChange = [&] { seen.push_back(q.FieldByName("card_index").AsString()); };
    std::vector<db::DataEvent> events;
    q.Subscribe([&](db::DataEvent e) { events.push_back(e); });

    q.Open();
    EXPECT_EQ(seen, std::vector<cp1251::Text>{"1"});
    for (q.First(); !q.Eof(); q.Next()) {
    }
    EXPECT_EQ(seen, (std::vector<cp1251::Text>{"1", "1", "2", "3", "4", "5"}));  // one per row visited
    q.Locate("card_name", "Zebra", true);  // found on the current row: still a change
    EXPECT_EQ(seen.back(), "5");
    EXPECT_EQ(seen.size(), 7u);
    q.Close();
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(events.back(), db::DataEvent::Closed);
    q.Open();
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(events.back(), db::DataEvent::Opened);
}

TEST_F(DatasetTest, OrderBySortsTextAsARussianReaderExpects) {
    testing_support::writeDatabase(dir.file("names.mdb"), R"(
        CREATE TABLE N (name TEXT, n INTEGER);
        INSERT INTO N VALUES ('Жук', 1), ('ель', 2), ('Ёлка', 3), ('Арбуз', 4), ('арка', 5), ('Еж', 6),
                             ('ЕЖ', 7), ('яма', 8), ('Bear', 9), ('ant', 10);
    )");
    db::Connection c;
    c.DataSource = dir.file("names.mdb");
    c.Open();
    db::Query q(c);
    q.SQL = {"SELECT *", "FROM N", "ORDER BY name, n DESC"};
    q.Open();
    // Equal names without regard to case fall to the next term (n DESC).
    EXPECT_EQ(walk(q, "n"), (std::vector<cp1251::Text>{"10", "9", "4", "5", "7", "6", "3", "2", "1", "8"}));
}

// An ORDER BY of column names is carried out by the dataset layer on the
// rows it read; with a unary plus on every term the engine sorts instead.
// Both must give the same rows in the same order: NULL first, numbers by
// value (whole and real together), texts by the Russian rule, then blobs;
// ties keep the order the rows came in; DESC reverses; qualified names,
// names in brackets and an alias that hides a column are honoured.
TEST_F(DatasetTest, OwnSortGivesTheEnginesOrder) {
    testing_support::writeDatabase(dir.file("mixed.mdb"), R"(
        CREATE TABLE M (id INTEGER PRIMARY KEY, v, name TEXT, grp INTEGER);
        CREATE TABLE G (grp INTEGER PRIMARY KEY, name TEXT);
        INSERT INTO M VALUES (1, 'ёж', 'Ёлка', 2), (2, 3, 'ель', 1), (3, NULL, 'Ель', 2), (4, 2.5, 'арка', 1),
                             (5, X'00', 'Арка', 2), (6, 'Еж', NULL, 1), (7, -1, 'ель', 2), (8, 3.0, '', 1),
                             (9, 'abc', 'Ёлка', 1), (10, NULL, 'ЕЛЬ', 2), (11, 9007199254740993, 'я', 1),
                             (12, 9007199254740992.0, 'Я', 2);
        INSERT INTO G VALUES (1, 'Б'), (2, 'а');
    )");
    db::Connection c;
    c.DataSource = dir.file("mixed.mdb");
    c.Open();
    struct Case {
        const char* select;
        const char* order;   // the layer sorts
        const char* engine;  // the engine sorts
    } cases[] = {
        {"SELECT * FROM M", "ORDER BY v", "ORDER BY +v"},
        {"SELECT * FROM M", "ORDER BY v DESC", "ORDER BY +v DESC"},
        {"SELECT * FROM M", "ORDER BY name", "ORDER BY +name"},
        {"SELECT * FROM M", "ORDER BY name DESC, id", "ORDER BY +name DESC, +id"},
        {"SELECT * FROM M", "ORDER BY [grp], M.name ASC;", "ORDER BY +grp, +M.name ASC;"},
        {"SELECT M.*, G.name FROM M INNER JOIN G ON M.grp = G.grp", "ORDER BY G.name, M.name",
         "ORDER BY +G.name, +M.name"},
        {"SELECT id, name AS v FROM M", "ORDER BY v", "ORDER BY +name"},
        {"SELECT DISTINCT grp FROM M", "ORDER BY grp DESC", "ORDER BY +grp DESC"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.select) + " " + k.order);
        db::Query own(c), engine(c);
        own.SQL = {testing_support::sql(k.select), testing_support::sql(k.order)};
        engine.SQL = {testing_support::sql(k.select), testing_support::sql(k.engine)};
        own.Open();
        engine.Open();
        ASSERT_EQ(own.FieldCount(), engine.FieldCount());
        for (int f = 0; f < own.FieldCount(); ++f)
            EXPECT_EQ(walk(own, own.Fields(f).FieldName().Bytes().c_str()), walk(engine, engine.Fields(f).FieldName().Bytes().c_str()));
    }
}

// Thousands of rows over many storage blocks, sorted by the layer and by
// the engine: every cell keeps its type and value, whether it is a small
// or a large whole number, another number, NULL, a text repeated on many
// rows, a distinct text or a text of megabytes.
TEST_F(DatasetTest, LargeResultsKeepEveryValueInEitherOrder) {
    testing_support::writeDatabase(dir.file("many.mdb"), R"(
        CREATE TABLE R (id INTEGER PRIMARY KEY, big INTEGER, real REAL, kind TEXT, name TEXT, note TEXT);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
        INSERT INTO R SELECT i, CASE WHEN i % 3 THEN i * 1000000007 ELSE -i END, i / 7.0,
                             'Стихия ' || (i % 5), 'Карта ' || (i * 7919 % 3001),
                             CASE WHEN i % 11 = 0 THEN NULL ELSE 'Текст ' || i || ' ' || hex(randomblob(i % 40)) END
                      FROM n;
        UPDATE R SET note = replace(printf('%.5000000c', 'x'), 'x', 'ё') WHERE id = 1234;
    )");
    db::Connection c;
    c.DataSource = dir.file("many.mdb");
    c.Open();
    for (const char* order : {"name DESC, id", "kind, real DESC", "id"}) {
        SCOPED_TRACE(order);
        db::Query own(c), engine(c);
        own.SQL = {"SELECT * FROM R", testing_support::sql(std::string("ORDER BY ") + order)};
        std::string engineOrder = std::string("+") + order;
        for (size_t at = engineOrder.find(", "); at != std::string::npos; at = engineOrder.find(", ", at + 3))
            engineOrder.replace(at, 2, ", +");
        engine.SQL = {"SELECT * FROM R", testing_support::sql("ORDER BY " + engineOrder)};
        own.Open();
        engine.Open();
        ASSERT_EQ(own.RecordCount(), 3000);
        ASSERT_EQ(engine.RecordCount(), 3000);
        for (int recNo = 1; recNo <= 3000; ++recNo) {
            own.SetRecNo(recNo);
            engine.SetRecNo(recNo);
            for (int f = 0; f < own.FieldCount(); ++f) {
                ASSERT_EQ(own.Fields(f).DataType(), engine.Fields(f).DataType()) << recNo << " " << f;
                ASSERT_TRUE(own.Fields(f).AsString() == engine.Fields(f).AsString()) << recNo << " " << f;
            }
        }
        // Spot checks of the values themselves.
        ASSERT_TRUE(engine.Locate("id", "1234", false));
        EXPECT_EQ(engine.FieldByName("note").AsString(), cp1251::Text::FromBytes(std::string(5000000, '\xB8')));  // ё
        EXPECT_EQ(engine.FieldByName("big").AsString(), "1234000008638");
        ASSERT_TRUE(engine.Locate("id", "33", false));
        EXPECT_EQ(engine.FieldByName("note").DataType(), db::FieldType::Null);
        EXPECT_EQ(engine.FieldByName("big").AsString(), "-33");
        EXPECT_EQ(engine.FieldByName("real").DataType(), db::FieldType::Float);
        EXPECT_EQ(engine.FieldByName("kind").AsString(), ru("Стихия 3"));
    }
}

TEST_F(DatasetTest, SqlIsALineListRunAsOneText) {
    db::Query q(connection);
    q.SQL.SetText("SELECT card_name\r\nFROM Cards\nWHERE card_index=5");
    ASSERT_EQ(q.SQL.Count(), 3);
    EXPECT_EQ(q.SQL[1], "FROM Cards");
    q.Open();
    EXPECT_EQ(q.FieldByName("card_name").AsString(), "Zebra");
    q.Close();
    q.SQL.Set(2, "WHERE card_index=2");
    q.Open();
    EXPECT_EQ(q.FieldByName("card_name").AsString(), ru("Аист"));
}

TEST_F(DatasetTest, NothingIsEverWritten) {
    const std::string before = testing_support::readFile(dir.file("t.mdb"));
    struct Case {
        const char* sql;
    } cases[] = {
        {"DELETE FROM Cards"},
        {"SELECT 1; DELETE FROM Cards"},
        {"UPDATE Cards SET card_name='x'"},
        {"CREATE TABLE x (a)"},
    };
    for (const auto& c : cases) {
        db::Query q(connection);
        q.SQL = {testing_support::sql(c.sql)};
        EXPECT_THROW(q.Open(), db::DatabaseError) << c.sql;
        EXPECT_FALSE(q.Active());
    }
    EXPECT_EQ(testing_support::readFile(dir.file("t.mdb")), before);
}

TEST_F(DatasetTest, AClosedQueryRefusesRowOperations) {
    db::Query q(connection);
    q.SQL = {"SELECT * FROM Cards"};
    EXPECT_THROW(q.First(), db::DatabaseError);
    EXPECT_THROW(q.RecordCount(), db::DatabaseError);
    EXPECT_THROW(q.FieldByName("card_name"), db::DatabaseError);
    q.SQL = {"SELECT * FROM NoSuchTable"};
    try {
        q.Open();
        FAIL();
    } catch (const db::DatabaseError& e) {
        EXPECT_NE(e.Message().View().find(ru("нет таблицы NoSuchTable").View()), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(q.Active());
}

}  // namespace
