// Real Jet files nobody here wrote (from Debian packages, see JetFiles.h),
// opened through the connection: every table, row and value comes over,
// the file stays as it was, the temporary copy goes at Close.
//
// mdb-export is the oracle for whole numbers and texts; for dates its text
// is not to be trusted, so they are checked against values known from the
// files' bytes.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "JetFiles.h"
#include "TestSupport.h"
#include "platform/Dataset.h"

namespace {

using testing_support::ru;
namespace fs = std::filesystem;

std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// mdb-export's CSV: a header line, then rows; texts in double quotes with
// inner quotes doubled.
std::vector<std::vector<std::string>> exportTable(const std::string& file, const std::string& table) {
    std::string csv = run("mdb-export " + quoted(file) + " " + quoted(table));
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool inQuotes = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        char c = csv[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
        } else if (c == '\n') {
            rows.back().push_back(field);
            field.clear();
            rows.emplace_back();
        } else {
            field += c;
        }
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

std::vector<std::string> tablesOf(const std::string& file) {
    std::vector<std::string> tables;
    std::string list = run("mdb-tables -1 " + quoted(file));
    size_t start = 0;
    for (size_t end; (end = list.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start) tables.push_back(list.substr(start, end - start));
    return tables;
}

// A copy in a folder of the test's own, so that a write would show.
std::string copyOf(const std::string& file, const testing_support::TempDir& dir) {
    std::string copy = dir.file(fs::path(file).filename().string());
    testing_support::writeFile(copy, testing_support::readFile(file));
    return copy;
}

struct Known {
    const char* table;
    int row;  // 0-based, in the file's order
    const char* column;
    const char* type;  // SQLite's typeof()
    const char* value;
};

// Values whose text mdb-export cannot be trusted with, and the column
// types, known from the files: Monitor_Authenticate's one row was last
// visited at the double 36694.858611111114 (bytes 47 02 BE 79 DB EA E1 40),
// which is 2000-06-17 20:36:24; its Numeric(18, 0) columns are whole.
const Known known[] = {
    {"Monitor_Authenticate", 0, "LastVisit", "text", "2000-06-17 20:36:24"},
    {"Monitor_Authenticate", 0, "ID", "integer", "1"},
    {"Monitor_Authenticate", 0, "LineNumber", "integer", "1234567890"},
    {"Monitor_Authenticate", 0, "LineSpeed", "integer", "33600"},
    {"Monitor_Authenticate", 0, "LinePassword", "text", "12345678"},
    {"Monitor_Authenticate", 0, "Graph_Day", "integer", "1"},
    {"Monitor_Authenticate", 0, "Graph_EMail", "integer", "0"},
    {"FPdev", 0, "id", "integer", "1"},
    {"FPdev", 7, "UserName", "text", "Jonas Maebe"},
};

class DebianJetFile : public testing::TestWithParam<const char*> {};

TEST_P(DebianJetFile, EveryTableRowAndValueComesOverAndTheFileStaysAsItWas) {
    const std::string original = jet_testing::debianJetFile(GetParam());
    ASSERT_FALSE(original.empty());
    testing_support::TempDir dir;
    const std::string file = copyOf(original, dir);
    const std::string before = testing_support::readFile(file);

    db::Connection connection;
    connection.DataSource = file;
    connection.Open();

    const std::vector<std::string> tables = tablesOf(file);
    ASSERT_FALSE(tables.empty());
    db::Query names(connection);
    names.SQL = {"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"};
    names.Open();
    std::vector<std::string> imported;
    for (const cp1251::Text& name : testing_support::columnValues(names, "name")) imported.push_back(name.Bytes());
    std::vector<std::string> expected = tables;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(imported, expected);

    for (const std::string& table : tables) {
        SCOPED_TRACE(table);
        auto exported = exportTable(file, table);
        ASSERT_GE(exported.size(), 1u);
        const std::vector<std::string>& header = exported[0];

        db::Query q(connection);
        q.SQL = {testing_support::sql("SELECT * FROM " + table)};
        q.Open();
        ASSERT_EQ(q.FieldCount(), static_cast<int>(header.size()));
        for (int i = 0; i < q.FieldCount(); ++i) EXPECT_EQ(q.Fields(i).FieldName(), cp1251::fromUtf8(header[static_cast<size_t>(i)]));
        ASSERT_EQ(q.RecordCount(), static_cast<int>(exported.size() - 1));

        // Row by row in the file's order; dates are left to the known values.
        std::map<std::string, bool> isDate;
        for (const Known& k : known)
            if (table == k.table) isDate[k.column] = std::string(k.column) == "LastVisit";
        size_t row = 1;
        for (q.First(); !q.Eof(); q.Next(), ++row) {
            for (int i = 0; i < q.FieldCount(); ++i) {
                const std::string& column = header[static_cast<size_t>(i)];
                if (isDate[column]) continue;
                EXPECT_EQ(q.Fields(i).AsString(), cp1251::fromUtf8(exported[row][static_cast<size_t>(i)]))
                    << "row " << row << ", " << column;
            }
        }
        for (const Known& k : known) {
            if (table != k.table) continue;
            db::Query v(connection);
            v.SQL = {testing_support::sql("SELECT " + std::string(k.column) + " AS v, typeof(" + k.column + ") AS t FROM " + table +
                     " LIMIT 1 OFFSET " + std::to_string(k.row))};
            v.Open();
            EXPECT_EQ(v.FieldByName("v").AsString(), cp1251::fromUtf8(k.value)) << k.column;
            EXPECT_EQ(v.FieldByName("t").AsString(), cp1251::fromUtf8(k.type)) << k.column;
        }
    }
    connection.Close();
    EXPECT_EQ(testing_support::readFile(file), before);
}

INSTANTIATE_TEST_SUITE_P(Debian, DebianJetFile, testing::Values("Monitor.mdb", "testodbc.mdb"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

// Sets TMPDIR for the life of the object.
class TemporaryFolderIn {
public:
    explicit TemporaryFolderIn(const fs::path& folder) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderIn() {
        if (old_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", old_.c_str(), 1);
    }

private:
    std::string old_;
};

std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path());
    return found;
}

// The temporary copy is read through the connection's open file: its
// folder is gone as soon as Open returns, so a program killed later leaves
// nothing behind; the connection still reads every table until Close.
TEST(JetImport, TheTemporaryCopyIsGoneOnceOpenAndStillRead) {
    const std::string file = jet_testing::debianJetFile("Monitor.mdb");
    ASSERT_FALSE(file.empty());
    testing_support::TempDir temporary;
    TemporaryFolderIn redirect(temporary.path());

    db::Connection connection;
    connection.DataSource = file;
    connection.Open();
    EXPECT_TRUE(entries(temporary.path()).empty());
    for (int round = 0; round < 2; ++round) {
        for (const std::string& table : tablesOf(file)) {
            db::Query q(connection);
            q.SQL = {testing_support::sql("SELECT count(*) FROM [" + table + "]")};
            q.Open();
            EXPECT_EQ(q.Fields(0).AsString().Bytes(), std::to_string(exportTable(file, table).size() - 1)) << table;
        }
    }
    connection.Close();
    EXPECT_FALSE(connection.Connected());
    EXPECT_TRUE(entries(temporary.path()).empty());
}

TEST(JetImport, AMissingTableFailsAsInAnSqliteFile) {
    const std::string file = jet_testing::debianJetFile("Monitor.mdb");
    ASSERT_FALSE(file.empty());
    testing_support::TempDir dir;
    const std::string sqlite = dir.file("cards.mdb");
    testing_support::writeDatabase(sqlite, "CREATE TABLE Monitor_Authenticate (ID INTEGER);");

    std::vector<std::string> messages;
    for (const std::string& path : {file, sqlite}) {
        db::Connection connection;
        connection.DataSource = path;
        connection.Open();
        for (const char* sql : {"SELECT card_name FROM Cards", "SELECT card_name FROM Monitor_Authenticate"}) {
            db::Query q(connection);
            q.SQL = {testing_support::sql(sql)};
            try {
                q.Open();
                ADD_FAILURE() << sql << " ran on " << path;
            } catch (const db::DatabaseError& e) {
                // The same words, each naming its own file.
                std::string message = e.Message().Bytes();
                if (size_t at = message.find(path); at != std::string::npos) message.replace(at, path.size(), "<file>");
                messages.push_back(message);
            }
        }
    }
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], messages[2]);
    EXPECT_EQ(messages[1], messages[3]);
    EXPECT_NE(messages[0].find(ru("нет таблицы Cards").Bytes()), std::string::npos) << messages[0];
}

}  // namespace
