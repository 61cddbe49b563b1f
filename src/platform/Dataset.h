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
// Texts of the card database's world are cp1251::Text; names of fields
// the program asks for are ASCII.  Errors are DatabaseError, whose message
// is Windows-1251 text.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/JetImport.h"

namespace db {

class DatabaseError : public cp1251::Error {
public:
    using cp1251::Error::Error;
};

enum class FieldType : std::uint8_t { Null, Integer, Float, Text };

class SqliteDatabase;
class SqliteStatement;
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
    std::filesystem::path DataSource = "MyRald.mdb";

    // How a Jet file is read (see JetImport.h); tests set short limits.
    JetImportSettings JetSettings;

    // Opens the file read-only.  Its format is recognised by its first
    // bytes: an SQLite file is opened as it is, a Jet file is imported
    // into a temporary SQLite copy (by a child process) which is opened in
    // its place; the copy's file is removed as soon as it is open.  A missing, empty, unreadable,
    // damaged or unknown file is an error naming the file.
    void Open();
    void Close();
    bool Connected() const;

    // The file's full path, once opened (UTF-8, as the file system has it).
    const std::filesystem::path& FilePath() const { return filePath_; }

private:
    friend class Query;
    SqliteDatabase& database();
    std::unique_ptr<SqliteDatabase> database_;
    std::filesystem::path filePath_;
};

// The SQL of a query, a list of numbered lines (0-based).  The text run is
// the lines joined by line feeds.
class SqlLines {
public:
    SqlLines() = default;
    SqlLines(std::initializer_list<cp1251::Text> lines) : lines_(lines) {}

    int Count() const { return static_cast<int>(lines_.size()); }
    const cp1251::Text& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
    void Set(int i, cp1251::Text line) { lines_.at(static_cast<size_t>(i)) = std::move(line); }
    void Add(cp1251::Text line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    // Replaces every line; the text is split at its line breaks.
    void SetText(const cp1251::Text& text);
    cp1251::Text Text() const;

private:
    std::vector<cp1251::Text> lines_;
};

// One column of an open query.  A Field reads the query's current row and
// stays valid until the query is closed.
class Field {
public:
    const cp1251::Text& FieldName() const { return name_; }

    FieldType DataType() const;
    bool IsNull() const { return DataType() == FieldType::Null; }
    // Whole numbers as plain decimal digits, other numbers in their
    // shortest exact form with a point ("2.5"), NULL as the empty text.
    cp1251::Text AsString() const;
    // NULL reads as 0; a text must hold a whole number.
    int AsInteger() const;

    // The same reads at a given row of the query (1-based, as RecNo), for
    // views that show many rows at once.
    cp1251::Text AsStringAt(int recNo) const;

private:
    friend class Query;
    Field(const Query& query, int column, cp1251::Text name) : query_(&query), column_(column), name_(std::move(name)) {}
    const Query* query_;
    int column_;
    cp1251::Text name_;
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
    void SetFilter(cp1251::Text text);
    const cp1251::Text& Filter() const { return filter_; }
    void SetFiltered(bool on);
    bool Filtered() const { return filtered_; }

    // A filter of whole-number keys, apart from the filter text: while it
    // is set, only rows whose field `keyField` holds one of `keys` are
    // visible (to the moves, RecordCount, RecNo and Locate).  It stays
    // across Close and Open, so a query reopened with new SQL is filtered
    // again.  Setting or clearing it keeps the current row when that row
    // is still visible, else stands on the first visible row, and tells
    // the watchers once (Filtered).  An unknown field leaves no row.
    void SetKeyFilter(std::string keyField, std::vector<std::int64_t> keys);
    void ClearKeyFilter();
    bool KeyFiltered() const { return keyFilter_ != nullptr; }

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
    bool Locate(std::string_view keyField, const cp1251::Text& value, bool partialKey);

    // Watchers are told of every event, in the order they subscribed.
    using Watcher = std::function<void(DataEvent)>;
    int Subscribe(Watcher watcher);
    void Unsubscribe(int id);

private:
    friend class Field;

    // Hashes texts and names so that maps keyed by std::string are searched
    // with a string_view, without making a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    // One cell as readers see it; a text points into the row store.
    struct Cell {
        FieldType type = FieldType::Null;
        union {
            std::int64_t integer = 0;
            double real;
            const char* text;
        };
        std::uint32_t length = 0;  // of a text
    };

    // The cells of a result, row by row, in blocks of kBlockRows rows that
    // never move once allocated, so a growing result is never copied.  A
    // cell takes five bytes: a tag and a 32-bit word holding a whole number
    // that fits, a reference to a text, or the index of a value kept aside
    // (larger whole numbers, other numbers, very long texts).  Texts are
    // kept column by column, each with its length before it; a column whose
    // texts repeat (the names of lookups joined to every card) keeps each
    // distinct text once.
    class RowStore {
    public:
        static constexpr std::size_t kShift = 9, kBlockRows = std::size_t(1) << kShift;

        void reset(int columns);
        // Adds a row whose cells are then written with the set functions.
        void appendRow();
        void setNull(int column);
        void setInteger(int column, std::int64_t value);
        void setReal(int column, double value);
        // Stores `utf8` as Windows-1251 text.
        void setText(int column, std::string_view utf8);
        Cell at(std::size_t row, int column) const;
        // Puts the rows in the order given: row i becomes the row that was
        // order[i].
        void permute(const std::vector<std::uint32_t>& order);

    private:
        enum Tag : std::uint8_t { Null, Small, Large, Real, Text, LongText };
        struct Block {
            std::unique_ptr<std::uint32_t[]> words;
            std::unique_ptr<Tag[]> tags;
        };
        struct TextColumn {
            std::vector<std::unique_ptr<char[]>> chunks;
            char* free = nullptr;
            std::size_t left = 0, nextChunk = 4096;
            // Repeated texts: on while it pays (judged on the first texts).
            // An open-addressing table of the distinct texts so far, found
            // by their UTF-8 (kept in `seen`), so a repeat costs no
            // conversion.
            struct Known {
                std::uint32_t ref1 = 0;  // the text's reference + 1; 0: empty slot
                std::uint32_t hash = 0, offset = 0, length = 0;  // of its UTF-8 in `seen`
            };
            bool interning = true;
            std::uint32_t looked = 0, found = 0, distinct = 0;
            std::vector<Known> table;
            std::string seen;
        };
        static void judgeInterning(TextColumn& column);
        static constexpr int kOffsetBits = 22;  // a chunk holds at most 4 MiB
        static constexpr std::size_t kMaxChunk = std::size_t(1) << kOffsetBits;
        std::size_t slot(std::size_t row, int column) const {
            return (row & (kBlockRows - 1)) * columns_ + static_cast<std::size_t>(column);
        }
        void put(int column, Tag tag, std::uint32_t word) {
            Block& b = blocks_.back();
            const std::size_t i = slot(rows_ - 1, column);
            b.tags[i] = tag;
            b.words[i] = word;
        }

        std::size_t columns_ = 0;
        std::size_t rows_ = 0;
        std::vector<Block> blocks_;
        std::vector<TextColumn> texts_;
        std::vector<std::int64_t> large_;
        std::vector<double> reals_;
        std::vector<cp1251::Text> longTexts_;
    };

    // Opening's steps (Dataset.cpp).
    class RowOrder;  // the sort of an ORDER BY carried out on the rows read
    std::vector<std::unique_ptr<Field>> makeFields(const std::vector<cp1251::Text>& names);
    // Reads every row of `statement` into `store`, each row's sort keys
    // into `order`; the number of rows read.
    static std::size_t readRows(SqliteStatement& statement, int columns, RowStore& store, RowOrder& order);
    // Takes a whole result read apart, the rows put in `order` when it is
    // not empty; forgets what the filters kept of the previous one.
    void adoptResult(std::vector<std::unique_ptr<Field>> fields, RowStore store, std::size_t rows,
                     const std::vector<std::uint32_t>& order);

    void checkActive() const;
    void notify(DataEvent event);
    void applyFilter();
    void refilter();  // applies the filter, rewinds, tells the watchers
    void rewind();    // to the first visible row
    std::size_t rowAt(int visibleIndex) const;
    // The current row's cell; a NULL cell when there is no row.
    Cell currentCell(int column) const;
    Cell cellAt(std::size_t row, int column) const { return store_.at(row, column); }
    static std::string_view textOf(const Cell& cell) { return {cell.text, cell.length}; }
    cp1251::Text cellString(const Cell& cell) const;
    int visibleCount() const;
    cp1251::Text describeError(const std::string& engineMessage) const;

    Connection& connection_;
    bool active_ = false;
    bool filtered_ = false;
    cp1251::Text filter_;

    // The result, in its order (when the layer sorted the rows itself, they
    // were put in sorted order once read).
    std::vector<std::unique_ptr<Field>> fields_;
    std::unordered_map<std::string, int> fieldIndex_;  // folded name -> column
    // Names as callers spelled them -> column (-1: none), so that the same
    // name asked for again is found without folding it.
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> spelledIndex_;
    RowStore store_;
    std::size_t rowCount_ = 0;

    // Visible rows while a filter applies (physical row numbers); the index
    // of one column's values is built the first time a filter names it.
    bool filtering_ = false;
    std::vector<std::uint32_t> visible_;
    std::unordered_map<int, std::unordered_map<std::string, std::vector<std::uint32_t>>> filterIndexes_;

    struct KeyFilter {
        std::string field;
        std::vector<std::int64_t> keys;  // ascending
    };
    std::unique_ptr<KeyFilter> keyFilter_;
    // The key filter's column read once per opening, row by row (a cell
    // that is no whole number as the smallest value, which no key takes).
    int keyColumn_ = -1;
    std::vector<std::int64_t> keyValues_;
    void applyKeyFilter();
    void keyFilterChanged();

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
