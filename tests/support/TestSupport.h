#pragma once
// Helpers shared by the tests: temporary folders, files, and SQLite
// fixture databases written from SQL text.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/Dataset.h"

namespace testing_support {

// SQL and names a test composes at run time (ASCII), as the dataset layer
// takes them.
inline cp1251::Text sql(std::string_view ascii) { return cp1251::Text::FromAscii(ascii); }
// Windows-1251 bytes written out in a test.
inline cp1251::Text bytes(std::string_view cp1251Bytes) { return cp1251::Text::FromBytes(cp1251Bytes); }

using cp1251::ru;

// A fresh folder, removed with everything in it when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Writes a new SQLite database file at `path` from SQL text (UTF-8).
void writeDatabase(const std::string& path, const std::string& sql);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// The schema of the sample card database (db/schema.sql).
std::string cardSchema();

// One field of every visible row, read as text, walking the query from its
// first row to its end (the query ends past its last row).
std::vector<cp1251::Text> columnValues(db::Query& query, const std::string& field);

}  // namespace testing_support
