#pragma once
// A thin RAII wrapper over SQLite's C API.  Callers never see sqlite3.h.
//
// SqliteDatabase owns one connection handle; SqliteStatement owns one
// prepared statement and must not outlive the database it was prepared
// on.  Neither can be copied.  Column indexes are 0-based.  Texts going in
// and coming out are UTF-8, exactly as SQLite keeps them.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// An error of the database engine; its message is UTF-8.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

class SqliteDatabase {
public:
    // Opens an existing file read-only: the engine is asked never to write
    // to it and the connection refuses statements that would.
    static SqliteDatabase openReadOnly(const std::string& path);
    // An empty in-memory database, writable (tests and imports build one).
    static SqliteDatabase openMemory();
    // A new, empty, writable file; an existing file at `path` is an error.
    static SqliteDatabase create(const std::string& path);

    SqliteDatabase(SqliteDatabase&&) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&&) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    // Runs one or more statements that return no rows.
    void execute(std::string_view sql);

private:
    friend class SqliteStatement;
    explicit SqliteDatabase(sqlite3* handle);
    [[noreturn]] void fail(int code) const;
    sqlite3* handle_ = nullptr;
};

class SqliteStatement {
public:
    enum class Type { Integer = 1, Float = 2, Text = 3, Blob = 4, Null = 5 };

    // Prepares exactly one statement: text after it other than blanks,
    // comments and semicolons is refused.
    SqliteStatement(SqliteDatabase& database, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    bool isReadOnly() const;
    // Advances to the next row; false when there is none.
    bool step();
    // Back to before the first row, parameters kept (for the next run of
    // an INSERT with new parameters).
    void reset();

    // Parameters are 1-based, as in the SQL text's ?1, ?2...  Texts and
    // blobs are copied.
    void bindNull(int parameter);
    void bindInteger(int parameter, std::int64_t value);
    void bindReal(int parameter, double value);
    void bindText(int parameter, std::string_view utf8);
    void bindBlob(int parameter, std::string_view bytes);

    int columnCount() const;
    std::string columnName(int column) const;
    // Name of the table the column comes from; empty for an expression.
    std::string columnTable(int column) const;
    // The table's own name of the column (whatever the result calls it);
    // empty for an expression.
    std::string columnOrigin(int column) const;

    Type type(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string_view text(int column) const;

private:
    SqliteDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace db
