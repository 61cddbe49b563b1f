#pragma once
// The dataset layer: a read-only connection to the card database, queries
// whose SQL is a list of lines, fields read by name, data sources with a
// data-change notification.
//
// Every query uses a static cursor: Open runs the SQL once and keeps the
// whole result in memory until Close.  Texts are Windows-1251 on both
// sides: SQL lines going in, field values and names coming out (the file
// itself holds UTF-8).  Row positions handed out (RecNo) are 1-based and
// count the rows the filter lets through.
//
// Errors are DatabaseError, whose message is Windows-1251 text.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "JetImport.h"

namespace db {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FieldType : std::uint8_t { Null, Integer, Float, Text };

class SqliteDatabase;
class Query;

// The connection to the card database file.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The file to open: a bare name is looked up in the current folder at
    // the moment the connection opens.
    std::string DataSource = "MyRald.mdb";

    // How a Jet file is read (see JetImport.h); tests set short limits.
    JetImportSettings JetSettings;

    // Opens the file read-only.  Its format is recognised by its first
    // bytes: an SQLite file is opened as it is, a Jet file is imported
    // into a temporary SQLite copy (by a child process) which is opened in
    // its place and removed at Close.  A missing, empty, unreadable,
    // damaged or unknown file is an error naming the file.
    void Open();
    void Close();
    bool Connected() const;

    // The file's full path, once opened (UTF-8, as the file system has it).
    const std::string& FilePath() const { return filePath_; }

private:
    friend class Query;
    SqliteDatabase& database();
    std::unique_ptr<JetImport> jetCopy_;  // outlives database_, which reads it
    std::unique_ptr<SqliteDatabase> database_;
    std::string filePath_;
};

// The SQL of a query, a list of numbered lines (0-based).  The text run is
// the lines joined by line feeds.
class SqlLines {
public:
    SqlLines() = default;
    SqlLines(std::initializer_list<std::string> lines) : lines_(lines) {}

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
    void Set(int i, std::string line) { lines_.at(static_cast<size_t>(i)) = std::move(line); }
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    // Replaces every line; the text is split at its line breaks.
    void SetText(std::string_view text);
    std::string Text() const;

private:
    std::vector<std::string> lines_;
};

// One column of an open query.  A Field reads the query's current row and
// stays valid until the query is closed.
class Field {
public:
    const std::string& FieldName() const { return name_; }

    FieldType DataType() const;
    bool IsNull() const { return DataType() == FieldType::Null; }
    // Whole numbers as plain decimal digits, other numbers in their
    // shortest exact form with a point ("2.5"), NULL as the empty text.
    std::string AsString() const;
    // NULL reads as 0; a text must hold a whole number.
    int AsInteger() const;

    // The same reads at a given row of the query (1-based, as RecNo), for
    // views that show many rows at once.
    std::string AsStringAt(int recNo) const;

private:
    friend class Query;
    Field(const Query& query, int column, std::string name) : query_(&query), column_(column), name_(std::move(name)) {}
    const Query* query_;
    int column_;
    std::string name_;
};

// What happened to a query, for those who watch it.
enum class DataEvent {
    Opened,    // opened, standing on its first row
    Closed,    // closed; it holds no rows
    Scrolled,  // the current row moved (or was asked to move onto itself)
    Filtered,  // the filter changed which rows are visible; on the first one
};

class Query {
public:
    explicit Query(Connection& connection);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    SqlLines SQL;

    // Reads the whole result and stands on its first row.
    void Open();
    void Close();
    bool Active() const { return active_; }

    // Filter text "name=value" (value a number or a quoted text) or empty
    // for all rows.  It applies while Filtered is on.
    void SetFilter(std::string text);
    const std::string& Filter() const { return filter_; }
    void SetFiltered(bool on);
    bool Filtered() const { return filtered_; }

    void First();
    void Next();
    // True on an empty result, and after Next has passed the last row.
    bool Eof() const;
    int RecordCount() const;
    // 1 for the first row, -1 when there is none.
    int RecNo() const;
    // Setting the current value does nothing; another value moves there
    // (clamped to the rows there are).
    void SetRecNo(int recNo);

    // Case-insensitive; a name may be qualified ("cards.card_index") where
    // two tables of the query share a column name.  Throws "Field '%s' not
    // found" for an unknown name.
    Field& FieldByName(std::string_view name);
    Field* FindField(std::string_view name);
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field& Fields(int i) { return *fields_.at(static_cast<size_t>(i)); }

    // Moves to the first visible row whose field begins with `value`
    // (partialKey) or equals it, compared as a Russian reader would:
    // without regard to case, Ё as Е.  An empty value looks for an empty
    // text.  False, and no move, when no row matches.
    bool Locate(std::string_view keyField, std::string_view value, bool partialKey);

    // Watchers are told of every event, in the order they subscribed.
    using Watcher = std::function<void(DataEvent)>;
    int Subscribe(Watcher watcher);
    void Unsubscribe(int id);

private:
    friend class Field;

    struct Cell {
        union {
            std::int64_t integer;
            double real;
            const char* text;  // in the row store's text blocks
        };
        std::uint32_t length;  // of a text
        FieldType type;
    };

    // The cells of a result, column by column: each column's cells in
    // blocks of kBlockRows rows, its texts in blocks of their own that grow
    // from 1 KiB to 1 MiB.  A block never moves once allocated, so a growing
    // result is never copied; and one column's cells and texts lie
    // together, so a walk down one column (Locate, a filter's index, the
    // grid) stays in a small part of memory whatever the row order.
    class RowStore {
    public:
        static constexpr std::size_t kShift = 10, kBlockRows = std::size_t(1) << kShift;

        void reset(int columns);
        // Adds a row; its cells are then written through last().
        void appendRow();
        Cell& last(int column) {
            return columns_[static_cast<std::size_t>(column)].blocks.back()[(rows_ - 1) & (kBlockRows - 1)];
        }
        // Stores `utf8` as Windows-1251 text in `cell` of `column`.
        void setText(int column, Cell& cell, std::string_view utf8);
        const Cell& at(std::size_t row, int column) const {
            return columns_[static_cast<std::size_t>(column)].blocks[row >> kShift][row & (kBlockRows - 1)];
        }

    private:
        struct Column {
            std::vector<std::unique_ptr<Cell[]>> blocks;
            std::vector<std::unique_ptr<char[]>> texts;
            char* textFree = nullptr;
            std::size_t textLeft = 0, nextTextBlock = 1024;
        };
        std::vector<Column> columns_;
        std::size_t rows_ = 0;
    };

    void checkActive() const;
    void notify(DataEvent event);
    void applyFilter();
    void refilter();  // applies the filter, rewinds, tells the watchers
    void rewind();    // to the first visible row
    std::size_t rowAt(int visibleIndex) const;
    const Cell* currentCell(int column) const;
    const Cell& cellAt(std::size_t row, int column) const;
    static std::string_view textOf(const Cell& cell) { return {cell.text, cell.length}; }
    std::string cellString(const Cell& cell) const;
    int visibleCount() const;
    std::string describeError(const std::string& engineMessage) const;

    Connection& connection_;
    bool active_ = false;
    bool filtered_ = false;
    std::string filter_;

    // The result, in the order the engine gave its rows.  When the layer sorted the rows itself,
    // order_ lists the stored rows in sorted order (row i of the result is
    // stored row order_[i]); otherwise it is empty.
    std::vector<std::unique_ptr<Field>> fields_;
    std::unordered_map<std::string, int> fieldIndex_;  // folded name -> column
    RowStore store_;
    std::vector<std::uint32_t> order_;
    std::size_t rowCount_ = 0;

    // Visible rows while a filter applies (physical row numbers); the index
    // of one column's values is built the first time a filter names it.
    bool filtering_ = false;
    std::vector<std::uint32_t> visible_;
    std::unordered_map<int, std::unordered_map<std::string, std::vector<std::uint32_t>>> filterIndexes_;

    int position_ = 0;  // 0-based index into the visible rows
    bool eof_ = true;

    std::vector<std::pair<int, Watcher>> watchers_;
    int nextWatcherId_ = 1;
};

// A query's companion: hands the query out as its DataSet and raises
// OnDataChange when the query opens, moves or is refiltered.
class DataSource {
public:
    explicit DataSource(Query& dataSet, bool autoEdit = false);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    Query& DataSet() const { return dataSet_; }
    // Whether a grid bound to this source may put a row into edit mode.
    bool AutoEdit() const { return autoEdit_; }

    std::function<void()> OnDataChange;

private:
    Query& dataSet_;
    bool autoEdit_;
    int subscription_;
};

}  // namespace db
