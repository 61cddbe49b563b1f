// Jet files written by the test writer (tests/support/JetWriter.h) with
// values whose bytes we know, opened through the connection: every column
// type the cards use comes over with its value, Cyrillic texts whole, NULL
// and the empty text kept apart, a memo far past libmdb's bound-string cut;
// and the sample card database written as Jet reads back cell for cell as
// its SQLite original does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "JetWriter.h"
#include "TestSupport.h"
#include "platform/Cp1251.h"
#include "platform/Dataset.h"

namespace {

using testing_support::ru;
using testing_support::TempDir;
namespace fs = std::filesystem;
namespace jw = jetwriter;

// What a query's current row holds, cell by cell: type and text.
std::vector<std::pair<db::FieldType, cp1251::Text>> currentRow(db::Query& q) {
    std::vector<std::pair<db::FieldType, cp1251::Text>> row;
    for (int i = 0; i < q.FieldCount(); ++i) row.emplace_back(q.Fields(i).DataType(), q.Fields(i).AsString());
    return row;
}

std::string longCyrillicMemo() {
    // About 24 000 characters (48 KB as UCS-2, 44 KB as UTF-8), every line
    // numbered so that a lost or repeated piece shows.
    std::string memo;
    for (int i = 0; memo.size() < 44000; ++i)
        memo += "Строка " + std::to_string(i) + ": Ёжик шёл по тропе, и «эхо» отвечало — съешь же ещё.\r\n";
    return memo;
}

TEST(JetRoundTrip, EveryColumnTypeComesOverWithItsValue) {
    TempDir dir;
    const std::string memo = longCyrillicMemo();
    ASSERT_GT(memo.size(), 40000u);

    jw::Table t;
    t.name = "Значения";
    t.columns = {
        {"n", jw::Type::LongInteger},   {"flag", jw::Type::Boolean}, {"b", jw::Type::Byte},
        {"i", jw::Type::Integer},       {"l", jw::Type::LongInteger}, {"money", jw::Type::Currency},
        {"s", jw::Type::Single},        {"d", jw::Type::Double},     {"when", jw::Type::DateTime},
        {"name", jw::Type::Text, 50},   {"Desc", jw::Type::Memo},
    };
    using V = jw::Value;
    const V null = jw::Null{};
    t.rows = {
        {V{std::int64_t{1}}, V{true}, V{std::int64_t{255}}, V{std::int64_t{-32768}}, V{std::int64_t{-2147483648LL}},
         V{1234.5678}, V{0.1}, V{123456789.123456789}, V{38143.5729166666642},
         V{std::string("Авангард Пепельного легиона")}, V{memo}},
        {V{std::int64_t{2}}, V{false}, V{std::int64_t{0}}, V{std::int64_t{32767}}, V{std::int64_t{2147483647}},
         V{-0.0005}, V{-2.5e20}, V{1e-300}, V{-1.25}, V{std::string("")}, V{std::string("")}},
        {V{std::int64_t{3}}, V{false}, null, null, null, null, null, null, null, null, null},
    };
    const std::string file = dir.file("values.mdb");
    jw::writeJet4(file, {t});
    const std::string before = testing_support::readFile(file);

    db::Connection connection;
    connection.DataSource = file;
    connection.Open();
    db::Query q(connection);
    q.SQL = {cp1251::fromUtf8("SELECT * FROM [Значения] ORDER BY n")};
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    ASSERT_EQ(q.FieldCount(), 11);
    EXPECT_EQ(q.Fields(10).FieldName(), "Desc");

    using db::FieldType;
    using Row = std::vector<std::pair<FieldType, cp1251::Text>>;
    const Row expected[] = {
        {{FieldType::Integer, "1"},
         {FieldType::Integer, "1"},
         {FieldType::Integer, "255"},
         {FieldType::Integer, "-32768"},
         {FieldType::Integer, "-2147483648"},
         {FieldType::Float, "1234.5678"},
         {FieldType::Float, "0.1"},  // the float 0.1 as it was typed, not 0.100000001490116
         {FieldType::Float, "123456789.12345679"},
         {FieldType::Text, "2004-06-05 13:45:00"},
         {FieldType::Text, ru("Авангард Пепельного легиона")},
         {FieldType::Text, cp1251::fromUtf8(memo)}},
        {{FieldType::Integer, "2"},
         {FieldType::Integer, "0"},
         {FieldType::Integer, "0"},
         {FieldType::Integer, "32767"},
         {FieldType::Integer, "2147483647"},
         {FieldType::Float, "-0.0005"},
         {FieldType::Float, "-2.5e+20"},
         {FieldType::Float, "1e-300"},
         {FieldType::Text, "1899-12-29 06:00:00"},  // day -1, a quarter past its start
         {FieldType::Text, ""},
         {FieldType::Text, ""}},
        {{FieldType::Integer, "3"},
         {FieldType::Integer, "0"},
         {FieldType::Null, ""},
         {FieldType::Null, ""},
         {FieldType::Null, ""},
         {FieldType::Null, ""},
         {FieldType::Null, ""},
         {FieldType::Null, ""},
         {FieldType::Null, ""},
         {FieldType::Null, ""},
         {FieldType::Null, ""}},
    };
    for (int r = 0; r < 3; ++r, q.Next()) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        Row got = currentRow(q);
        for (size_t c = 0; c < got.size(); ++c) {
            SCOPED_TRACE(q.Fields(static_cast<int>(c)).FieldName());
            EXPECT_EQ(got[c].first, expected[r][c].first);
            if (got[c].second.size() > 200)
                EXPECT_TRUE(got[c].second == expected[r][c].second)
                    << got[c].second.size() << " bytes against " << expected[r][c].second.size();
            else
                EXPECT_EQ(got[c].second, expected[r][c].second);
        }
    }

    // Texts compare and sort as in an SQLite file: the empty text is not
    // NULL, and a Cyrillic value is found by its text.
    db::Query counts(connection);
    counts.SQL = {cp1251::fromUtf8("SELECT count(*) FROM [Значения] WHERE name = '' OR name = 'Авангард Пепельного легиона'")};
    counts.Open();
    EXPECT_EQ(counts.Fields(0).AsString(), "2");

    connection.Close();
    EXPECT_TRUE(testing_support::readFile(file) == before);
}

// Jet allows a table named as SQLite keeps for itself ("sqlite_..."); it
// is left out, and the rest of the file opens.
TEST(JetRoundTrip, ATableNamedAsTheEnginesOwnIsLeftOutAndTheRestOpens) {
    TempDir dir;
    jw::Table reserved{"SQLITE_stat1", {{"n", jw::Type::LongInteger}}, {{jw::Value{std::int64_t{1}}}}};
    jw::Table cards{"Cards", {{"card_name", jw::Type::Text, 50}}, {{jw::Value{std::string("Ёж")}}}};
    const std::string file = dir.file("MyRald.mdb");
    jw::writeJet4(file, {reserved, cards});

    db::Connection connection;
    connection.DataSource = file;
    connection.Open();
    db::Query q(connection);
    q.SQL = {"SELECT card_name FROM Cards"};
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), ru("Ёж"));
    db::Query none(connection);
    none.SQL = {"SELECT count(*) FROM sqlite_master WHERE name LIKE 'sqlite%'"};
    none.Open();
    EXPECT_EQ(none.Fields(0).AsString(), "0");
}

// Every table of a database, each row as its cells' types and texts, rows
// sorted (the Jet copy has no keys to order by).
std::map<std::string, std::vector<std::vector<std::pair<db::FieldType, cp1251::Text>>>> everyTable(
    const std::string& file, const std::vector<std::string>& tables) {
    db::Connection connection;
    connection.DataSource = file;
    connection.Open();
    std::map<std::string, std::vector<std::vector<std::pair<db::FieldType, cp1251::Text>>>> all;
    for (const auto& table : tables) {
        db::Query q(connection);
        q.SQL = {testing_support::sql("SELECT * FROM [" + table + "]")};
        q.Open();
        auto& rows = all[table];
        for (q.First(); !q.Eof(); q.Next()) {
            auto row = currentRow(q);
            for (int i = 0; i < q.FieldCount(); ++i) row.emplace_back(db::FieldType::Text, q.Fields(i).FieldName());
            rows.push_back(std::move(row));
        }
        std::sort(rows.begin(), rows.end());
    }
    return all;
}

TEST(JetRoundTrip, TheSampleDatabaseAsJetReadsAsItsSqliteOriginal) {
    TempDir dir;
    const std::string jet = dir.file("MyRald.mdb");
    jw::convertSqliteToJet4(RALDORIA_SAMPLE_DB, jet);
    const std::vector<std::string> tables = {"Elements", "Sets",  "Rarity", "Type",  "Author", "Area",
                                             "Artef",    "ghost", "Heroes", "Symbiotic", "Cards", "Addit",
                                             "Fulls",    "FAQ",   "Common"};
    const auto original = everyTable(RALDORIA_SAMPLE_DB, tables);
    const auto imported = everyTable(jet, tables);
    for (const auto& table : tables) {
        SCOPED_TRACE(table);
        const auto& a = original.at(table);
        const auto& b = imported.at(table);
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.size(), b.size());
        for (size_t r = 0; r < a.size(); ++r) ASSERT_EQ(a[r], b[r]) << "row " << r;
    }
}

}  // namespace
