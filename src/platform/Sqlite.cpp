#include "platform/Sqlite.h"

#include <sqlite3.h>

#include <cstdio>

#include "platform/RussianText.h"

namespace db {
namespace {

sqlite3* openHandle(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close(handle);
        throw SqliteError(rc, message);
    }
    sqlite3_extended_result_codes(handle, 1);
    // Every ORDER BY term of the dataset layer sorts with this collation.
    sqlite3_create_collation(handle, "RU_NOCASE", SQLITE_UTF8, nullptr, russian::collateUtf8);
    return handle;
}

}  // namespace

SqliteDatabase::SqliteDatabase(sqlite3* handle) : handle_(handle) {}

SqliteDatabase SqliteDatabase::openReadOnly(const std::string& path) {
    // mode=ro on top of the flag: no journal and no file is ever created.
    std::string uri = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            static const char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 15];
            uri += hex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    uri += "?mode=ro";
    // A connection is only ever used by one thread: no locking per call.
    SqliteDatabase database(openHandle(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX));
    database.execute("PRAGMA query_only = 1");
    return database;
}

SqliteDatabase SqliteDatabase::openMemory() {
    return SqliteDatabase(openHandle(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
}

SqliteDatabase SqliteDatabase::create(const std::string& path) {
    // O_EXCL is not offered by sqlite3_open_v2; an existing file is caught
    // here, before the engine could open and change it.
    if (FILE* existing = std::fopen(path.c_str(), "rb")) {
        std::fclose(existing);
        throw SqliteError(SQLITE_CANTOPEN, "file already exists: " + path);
    }
    return SqliteDatabase(openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW));
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : handle_(other.handle_) {
    other.handle_ = nullptr;
}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        sqlite3_close(handle_);
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(handle_); }

void SqliteDatabase::fail(int code) const { throw SqliteError(code, sqlite3_errmsg(handle_)); }

void SqliteDatabase::execute(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    int rc = sqlite3_exec(handle_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqliteError(rc, message);
    }
}

SqliteStatement::SqliteStatement(SqliteDatabase& database, std::string_view sql) : database_(database) {
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(database.handle_, sql.data(), static_cast<int>(sql.size()), &statement_, &tail);
    if (rc != SQLITE_OK) database.fail(rc);
    if (!statement_) throw SqliteError(SQLITE_MISUSE, "empty statement");
    // Anything left must be blanks or semicolons: one text, one statement.
    const char* end = sql.data() + sql.size();
    for (const char* p = tail; p && p < end; ++p) {
        if (*p != ';' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') {
            sqlite3_finalize(statement_);
            statement_ = nullptr;
            throw SqliteError(SQLITE_MISUSE, "more than one statement in one query text");
        }
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

bool SqliteStatement::isReadOnly() const { return sqlite3_stmt_readonly(statement_) != 0; }

bool SqliteStatement::step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    database_.fail(rc);
}

void SqliteStatement::reset() { sqlite3_reset(statement_); }

void SqliteStatement::bindNull(int parameter) {
    if (int rc = sqlite3_bind_null(statement_, parameter); rc != SQLITE_OK) database_.fail(rc);
}

void SqliteStatement::bindInteger(int parameter, std::int64_t value) {
    if (int rc = sqlite3_bind_int64(statement_, parameter, value); rc != SQLITE_OK) database_.fail(rc);
}

void SqliteStatement::bindReal(int parameter, double value) {
    if (int rc = sqlite3_bind_double(statement_, parameter, value); rc != SQLITE_OK) database_.fail(rc);
}

void SqliteStatement::bindText(int parameter, std::string_view utf8) {
    // An empty text stays a text: a null pointer would bind NULL.
    const char* data = utf8.empty() ? "" : utf8.data();
    int rc = sqlite3_bind_text64(statement_, parameter, data, utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) database_.fail(rc);
}

void SqliteStatement::bindBlob(int parameter, std::string_view bytes) {
    // An empty blob is a blob of no bytes, never NULL.
    int rc = sqlite3_bind_blob64(statement_, parameter, bytes.empty() ? "" : bytes.data(), bytes.size(),
                                 SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) database_.fail(rc);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(statement_); }

std::string SqliteStatement::columnName(int column) const {
    const char* name = sqlite3_column_name(statement_, column);
    std::string result = name ? name : "";
    // Inside a parenthesised join SQLite tells equal names apart as
    // "name:1", "name:2"; the name is the table's own column name.
    if (const char* origin = sqlite3_column_origin_name(statement_, column)) {
        std::string_view o(origin);
        if (result.size() > o.size() + 1 && result.compare(0, o.size(), o) == 0 && result[o.size()] == ':' &&
            result.find_first_not_of("0123456789", o.size() + 1) == std::string::npos)
            result = o;
    }
    return result;
}

std::string SqliteStatement::columnTable(int column) const {
    const char* table = sqlite3_column_table_name(statement_, column);
    return table ? table : "";
}

std::string SqliteStatement::columnOrigin(int column) const {
    const char* origin = sqlite3_column_origin_name(statement_, column);
    return origin ? origin : "";
}

SqliteStatement::Type SqliteStatement::type(int column) const {
    return static_cast<Type>(sqlite3_column_type(statement_, column));
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::string_view SqliteStatement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    int size = sqlite3_column_bytes(statement_, column);
    // An empty value may come as a null pointer; callers get a view that
    // points somewhere all the same.
    return data ? std::string_view(data, static_cast<size_t>(size)) : std::string_view("", 0);
}

}  // namespace db
