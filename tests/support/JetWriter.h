#pragma once
// A small writer of Jet 4.0 database files, for the tests only: the
// program reads players' card databases in that format, and no package
// on these machines can create one.  Never linked into the program.
//
// What it writes is the least a Jet reader needs: the database page with
// its masked header block, the MSysObjects catalogue at page 2, one table
// definition page per table (columns, no indexes), data pages, page usage
// maps and long value (LVAL) pages for memos.  Texts go in as UTF-8 and are
// stored as uncompressed UCS-2 (UTF-16LE); a character past U+FFFF becomes
// a surrogate pair, which libmdb 1.0.0 reads back as "??".  Pages are
// written as they fill, so a large table costs one page of memory, not
// the whole file.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace jetwriter {

// Column types with their Jet type codes.
enum class Type : std::uint8_t {
    Boolean = 0x01,      // in the row's null mask; never NULL
    Byte = 0x02,         // 0..255
    Integer = 0x03,      // int16
    LongInteger = 0x04,  // int32
    Currency = 0x05,     // int64, ten-thousandths
    Single = 0x06,       // float
    Double = 0x07,
    DateTime = 0x08,     // double: days since 1899-12-30, the fraction is the time of day
    Text = 0x0A,         // at most `maxChars` UTF-16 code units, up to 255
    Ole = 0x0B,          // long binary: the value is a std::string of raw bytes
    Memo = 0x0C,         // any length
};

struct Column {
    std::string name;  // UTF-8, kept as spelled
    Type type = Type::LongInteger;
    int maxChars = 255;  // Text only
};

struct Null {
    bool operator==(const Null&) const = default;
};

// A value of one cell: NULL, a whole number, a floating number, a UTF-8
// text or a truth value.  Numbers convert to the column's type when they
// fit exactly (a whole number into Double, 2.0 into LongInteger); anything
// else is an error.
using Value = std::variant<Null, std::int64_t, double, std::string, bool>;

struct Table {
    std::string name;  // UTF-8, kept as spelled
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;  // each row has one value per column
};

// Writes a Jet 4.0 file table by table and row by row: rows go to disk as
// the pages fill, and close() writes the catalogue and the table
// definitions.  A writer destroyed before close() leaves a partial file.
class Jet4Writer {
public:
    explicit Jet4Writer(const std::string& path);  // creates or truncates the file
    ~Jet4Writer();
    Jet4Writer(const Jet4Writer&) = delete;
    Jet4Writer& operator=(const Jet4Writer&) = delete;

    // Starts a table; the one before it, if any, is finished.
    void beginTable(const std::string& name, const std::vector<Column>& columns);
    void addRow(const std::vector<Value>& row);
    void close();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Writes a new Jet 4.0 file at `path`, replacing what was there.  Throws
// std::runtime_error naming the table, row and column of a value that does
// not fit, or the file that cannot be written.
void writeJet4(const std::string& path, const std::vector<Table>& tables);

// Every user table of an SQLite file, in the order of sqlite_master, with
// its rows in rowid order.  Declared INTEGER columns become LongInteger,
// REAL become Double, anything else Text(255) when every value of the
// column fits in 255 characters without a line break, else Memo.  NULL
// stays NULL and an empty text stays an empty text.
std::vector<Table> tablesFromSqlite(const std::string& sqliteFile);

// The same conversion straight from the SQLite file into a Jet file,
// streaming: two passes over each table (column types, then rows), never
// the whole database in memory.
void convertSqliteToJet4(const std::string& sqliteFile, const std::string& jetFile);

}  // namespace jetwriter
