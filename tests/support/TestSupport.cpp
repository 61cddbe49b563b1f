/*
 * Gives tests scratch folders, whole-file reads and writes, SQLite databases built from SQL text,
 * and the values of a query's column.
 */
#include "TestSupport.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "raldoria-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and pattern then holds
    // the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have made the folder read-only, which would keep its entries from being removed.
    // The error_code overloads report failure without throwing out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

void writeDatabase(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + path);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    // The text was copied into message first, as this frees it. Closing before the throw keeps
    // failing SQL from leaking the connection.
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + message);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<cp1251::Text> columnValues(db::Query& query, const std::string& field) {
    std::vector<cp1251::Text> values;
    for (query.First(); !query.Eof(); query.Next()) values.push_back(query.FieldByName(field).AsString());
    return values;
}

std::string cardSchema() { return readFile(std::string(RALDORIA_SOURCE_DIR) + "/db/schema.sql"); }

}  // namespace testing_support
