#include "platform/Dataset.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/Cp1251.h"
#include "platform/JetSql.h"
#include "platform/FilePath.h"
#include "platform/RussianText.h"
#include "platform/Sqlite.h"

namespace db {
namespace {

using cp1251::ru;

// Folded form of a field name, for case-insensitive lookup.
std::string foldName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(russian::foldByte(static_cast<unsigned char>(c)));
    return folded;
}

std::string foldName(const cp1251::Text& name) { return foldName(name.View()); }

std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

bool parseInteger(std::string_view text, std::int64_t& value) {
    std::string t = trim(text);
    if (t.empty()) return false;
    const char* begin = t.data();
    if (*begin == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    return ec == std::errc() && end == t.data() + t.size();
}

std::string formatReal(double value) {
    char buffer[64];
    double magnitude = std::fabs(value);
    auto format = (magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15)) ? std::chars_format::fixed
                                                                               : std::chars_format::scientific;
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, result.ptr);
}

// One row's value of an ORDER BY column, as SQLite compares it: NULL
// first, then numbers by value, then texts by the Russian collation (on
// the UTF-8 the file holds), then blobs byte by byte.
struct SortKey {
    enum Class : std::uint8_t { Null, Number, Text, Blob } cls = Null;
    bool isReal = false;
    std::int64_t integer = 0;
    double real = 0;
    std::uint32_t offset = 0, length = 0;  // Text, Blob: in the keys' own arena
};

int compareKeys(const SortKey& a, const SortKey& b, const std::string& arena) {
    if (a.cls != b.cls) return a.cls < b.cls ? -1 : 1;
    switch (a.cls) {
    case SortKey::Null:
        return 0;
    case SortKey::Number:
        if (!a.isReal && !b.isReal) return a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
        {
            // long double holds every 64-bit integer exactly.
            long double x = a.isReal ? a.real : static_cast<long double>(a.integer);
            long double y = b.isReal ? b.real : static_cast<long double>(b.integer);
            return x < y ? -1 : x > y ? 1 : 0;
        }
    case SortKey::Text:  // sort keys (russian::appendSortKey)
    case SortKey::Blob: {
        int c = std::memcmp(arena.data() + a.offset, arena.data() + b.offset, std::min(a.length, b.length));
        if (c != 0) return c < 0 ? -1 : 1;
        return a.length < b.length ? -1 : a.length > b.length ? 1 : 0;
    }
    }
    return 0;
}

// The result column an ORDER BY term names, as SQLite resolves it, or -1
// when that is not certain (an alias of that name, an expression, a table
// alias, a name two tables give): the engine then sorts itself.
int sortColumn(const OrderTerm& term, const std::vector<cp1251::Text>& names,
               const std::vector<cp1251::Text>& origins, const std::vector<cp1251::Text>& tables) {
    const std::string column = foldName(term.column), table = foldName(term.table);
    int found = -1;
    for (size_t c = 0; c < names.size(); ++c) {
        const std::string origin = foldName(origins[c]);
        // A result named so that is not that table column: an alias, which wins.
        if (term.table.empty() && foldName(names[c]) == column && origin != column) return -1;
        if (origin != column || (!table.empty() && foldName(tables[c]) != table)) continue;
        if (found >= 0 && foldName(tables[static_cast<size_t>(found)]) != foldName(tables[c])) return -1;
        if (found < 0) found = static_cast<int>(c);
    }
    return found;
}

enum class FileFormat { SQLite, Jet, Unknown };

FileFormat recognise(const char* header, size_t size) {
    static const char sqlite[] = "SQLite format 3";  // and its terminating zero
    if (size >= 16 && std::memcmp(header, sqlite, 16) == 0) return FileFormat::SQLite;
    if (size >= 19 && (std::memcmp(header + 4, "Standard Jet DB", 15) == 0 ||
                       std::memcmp(header + 4, "Standard ACE DB", 15) == 0))
        return FileFormat::Jet;
    return FileFormat::Unknown;
}

// True when an SQLite file is shorter than the size its header records.
bool truncatedSqlite(const char* header, size_t headerSize, std::uintmax_t fileSize) {
    if (headerSize < 100) return true;
    auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(header[i])); };
    auto big32 = [&](int i) { return byte(i) << 24 | byte(i + 1) << 16 | byte(i + 2) << 8 | byte(i + 3); };
    std::uint32_t pageSize = byte(16) << 8 | byte(17);
    if (pageSize == 1) pageSize = 65536;
    // The page count is valid only while the change counter matches it.
    if (big32(92) != big32(24)) return false;
    return static_cast<std::uintmax_t>(big32(28)) * pageSize > fileSize;
}

// Replaces the engine's wording (UTF-8) of the usual faults by the user's.
cp1251::Text explainEngineMessage(const std::string& message) {
    struct Known {
        std::string_view prefix;
        const char* text;
    };
    static const Known known[] = {
        {"no such table: ", "нет таблицы "},
        {"no such column: ", "нет столбца "},
        {"ambiguous column name: ", "имя столбца встречается в нескольких таблицах: "},
        {"file is not a database", "файл повреждён или не является базой данных"},
        {"database disk image is malformed", "файл повреждён"},
    };
    for (const auto& k : known)
        if (message.compare(0, k.prefix.size(), k.prefix) == 0)
            return ru(k.text) + cp1251::fromUtf8(message.substr(k.prefix.size()));
    return cp1251::fromUtf8(message);
}

}  // namespace

// ---------------------------------------------------------------- Connection

Connection::Connection() = default;
Connection::~Connection() { Close(); }

bool Connection::Connected() const { return database_ != nullptr; }

SqliteDatabase& Connection::database() {
    if (!database_) throw DatabaseError(ru("Соединение с базой данных не открыто"));
    return *database_;
}

void Connection::Close() {
    database_.reset();
}

void Connection::Open() {
    if (database_) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path = fs::absolute(DataSource, ec);
    if (ec) path = DataSource;
    const cp1251::Text shown = platform::ShownPath(path);

    fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) throw DatabaseError(ru("Не найден файл базы данных: ") + shown);
    if (fs::is_directory(status)) throw DatabaseError(ru("Вместо файла базы данных найдена папка: ") + shown);

    char header[100] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DatabaseError(ru("Нет доступа к файлу базы данных: ") + shown);
    in.read(header, sizeof header);
    size_t size = static_cast<size_t>(in.gcount());
    in.close();
    if (size == 0) throw DatabaseError(ru("Файл базы данных пуст: ") + shown);

    switch (recognise(header, size)) {
    case FileFormat::SQLite:
        break;
    case FileFormat::Jet: {
        auto copy = JetImport::run(path.string(), shown, JetSettings);
        try {
            auto database = std::make_unique<SqliteDatabase>(SqliteDatabase::openReadOnly(copy->sqlitePath()));
            SqliteStatement check(*database, "SELECT count(*) FROM sqlite_master");
            check.step();
            database_ = std::move(database);
        } catch (const SqliteError& e) {
            throw DatabaseError(ru("Не удалось открыть базу данных ") + shown + ": " + explainEngineMessage(e.what()));
        }
        // The connection reads the copy through its open file from now on:
        // the copy's folder goes at once, so that nothing is left behind
        // even when the program is killed.
        copy.reset();
        filePath_ = path;
        return;
    }
    case FileFormat::Unknown:
        throw DatabaseError(ru("Файл ") + shown + ru(" не является базой данных карт: формат не распознан"));
    }

    if (truncatedSqlite(header, size, fs::file_size(path, ec)))
        throw DatabaseError(ru("Не удалось открыть базу данных ") + shown +
                            ru(": файл повреждён, он короче, чем записано в его заголовке"));

    try {
        auto database = std::make_unique<SqliteDatabase>(SqliteDatabase::openReadOnly(path.string()));
        // Reading the catalogue proves the file is a whole database.
        SqliteStatement check(*database, "SELECT count(*) FROM sqlite_master");
        check.step();
        database_ = std::move(database);
        filePath_ = path;
    } catch (const SqliteError& e) {
        throw DatabaseError(ru("Не удалось открыть базу данных ") + shown + ": " + explainEngineMessage(e.what()));
    }
}

// ------------------------------------------------------------------ SqlLines

void SqlLines::SetText(const cp1251::Text& whole) {
    const std::string_view text = whole.View();
    lines_.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            if (start < text.size()) lines_.push_back(cp1251::Text::FromBytes(text.substr(start)));
            break;
        }
        lines_.push_back(cp1251::Text::FromBytes(text.substr(start, end - start)));
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

cp1251::Text SqlLines::Text() const {
    cp1251::Text text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) text += '\n';
        text += lines_[i];
    }
    return text;
}

// --------------------------------------------------------------------- Field

FieldType Field::DataType() const { return query_->currentCell(column_).type; }

cp1251::Text Field::AsString() const { return query_->cellString(query_->currentCell(column_)); }

cp1251::Text Field::AsStringAt(int recNo) const {
    query_->checkActive();
    if (recNo < 1 || recNo > query_->visibleCount()) return {};
    return query_->cellString(query_->cellAt(query_->rowAt(recNo - 1), column_));
}

int Field::AsInteger() const {
    const Query::Cell current = query_->currentCell(column_);
    const Query::Cell* cell = &current;
    std::int64_t value = 0;
    switch (cell->type) {
    case FieldType::Null:
        return 0;
    case FieldType::Integer:
        value = cell->integer;
        break;
    case FieldType::Float:
        if (!std::isfinite(cell->real) || std::fabs(cell->real) > 2147483647.0)
            throw DatabaseError(ru("Значение поля ") + name_ + ru(" не помещается в целое число"));
        return static_cast<int>(std::nearbyint(cell->real));
    case FieldType::Text:
        if (!parseInteger(query_->textOf(*cell), value))
            throw DatabaseError("'" + cp1251::Text::FromBytes(query_->textOf(*cell)) + ru("' поля ") + name_ +
                                ru(" не является целым числом"));
        break;
    }
    if (value < INT32_MIN || value > INT32_MAX)
        throw DatabaseError(ru("Значение поля ") + name_ + ru(" не помещается в целое число"));
    return static_cast<int>(value);
}

// ------------------------------------------------------------------ RowStore

void Query::RowStore::reset(int columns) {
    *this = RowStore();
    columns_ = static_cast<std::size_t>(columns);
    texts_.resize(columns_);
}

void Query::RowStore::appendRow() {
    // Cells are written by the caller before they are read; no clearing.
    if ((rows_ & (kBlockRows - 1)) == 0)
        blocks_.push_back({std::unique_ptr<std::uint32_t[]>(new std::uint32_t[kBlockRows * columns_]),
                           std::unique_ptr<Tag[]>(new Tag[kBlockRows * columns_])});
    ++rows_;
}

void Query::RowStore::setNull(int column) { put(column, Null, 0); }

void Query::RowStore::setInteger(int column, std::int64_t value) {
    if (value >= INT32_MIN && value <= INT32_MAX) {
        put(column, Small, static_cast<std::uint32_t>(static_cast<std::int32_t>(value)));
    } else {
        put(column, Large, static_cast<std::uint32_t>(large_.size()));
        large_.push_back(value);
    }
}

void Query::RowStore::setReal(int column, double value) {
    put(column, Real, static_cast<std::uint32_t>(reals_.size()));
    reals_.push_back(value);
}

namespace {

// A quick hash of a short text, eight bytes at a time.
std::uint32_t hashText(std::string_view text) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ text.size();
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    if (i < text.size()) std::memcpy(&tail, text.data() + i, text.size() - i);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ULL;
    return static_cast<std::uint32_t>(h ^ (h >> 29));
}

}  // namespace

void Query::RowStore::setText(int columnIndex, std::string_view utf8) {
    TextColumn& column = texts_[static_cast<std::size_t>(columnIndex)];
    std::uint32_t hash = 0;
    std::size_t slot = 0;
    if (column.interning) {
        if (column.table.size() < 2 * (column.distinct + 1)) {
            std::vector<TextColumn::Known> grown(std::max<std::size_t>(64, column.table.size() * 2));
            for (const auto& entry : column.table) {
                if (!entry.ref1) continue;
                std::size_t i = entry.hash & (grown.size() - 1);
                while (grown[i].ref1) i = (i + 1) & (grown.size() - 1);
                grown[i] = entry;
            }
            column.table = std::move(grown);
        }
        ++column.looked;
        hash = hashText(utf8);
        for (slot = hash & (column.table.size() - 1); column.table[slot].ref1;
             slot = (slot + 1) & (column.table.size() - 1)) {
            const TextColumn::Known& known = column.table[slot];
            if (known.hash == hash && known.length == utf8.size() &&
                std::equal(utf8.begin(), utf8.end(), column.seen.begin() + known.offset)) {
                ++column.found;
                put(columnIndex, Text, known.ref1 - 1);
                judgeInterning(column);
                return;
            }
        }
    }

    // The Windows-1251 text is never longer than its UTF-8; with its
    // length in front it must fit in one chunk, or it is kept aside.
    const std::size_t need = utf8.size() + 4;
    if (need > kMaxChunk) {
        put(columnIndex, LongText, static_cast<std::uint32_t>(longTexts_.size()));
        longTexts_.push_back(cp1251::fromUtf8(utf8));
        return;
    }
    if (need > column.left) {
        if (column.chunks.size() == (std::size_t(1) << (32 - kOffsetBits)))
            throw DatabaseError(ru("Результат запроса слишком велик: в одном столбце больше 4 ГБ текста"));
        const std::size_t size = std::max(column.nextChunk, need);
        column.chunks.emplace_back(new char[size]);
        column.free = column.chunks.back().get();
        column.left = size;
        column.nextChunk = std::min(column.nextChunk * 2, kMaxChunk);
    }
    char* start = column.free;
    char* end = cp1251::convertFromUtf8(utf8, start + 4);
    const auto length = static_cast<std::uint32_t>(end - start - 4);
    std::memcpy(start, &length, 4);
    const std::uint32_t ref = static_cast<std::uint32_t>(column.chunks.size() - 1) << kOffsetBits |
                              static_cast<std::uint32_t>(start - column.chunks.back().get());
    column.free = end;
    column.left -= static_cast<std::size_t>(end - start);
    put(columnIndex, Text, ref);

    if (column.interning) {
        column.table[slot] = {ref + 1, hash, static_cast<std::uint32_t>(column.seen.size()),
                              static_cast<std::uint32_t>(utf8.size())};
        column.seen.append(utf8);
        ++column.distinct;
        judgeInterning(column);
    }
}

void Query::RowStore::judgeInterning(TextColumn& column) {
    // Judged on the first texts: a column of mostly distinct texts (names,
    // card texts) stops paying for the lookups; so does one whose distinct
    // texts grow past what a lookup table should hold.
    if ((column.looked == 256 && column.found < column.looked / 2) || column.seen.size() > (std::size_t(64) << 20)) {
        column.interning = false;
        column.table = {};
        column.seen = {};
    }
}

Query::Cell Query::RowStore::at(std::size_t row, int column) const {
    const Block& b = blocks_[row >> kShift];
    const std::size_t i = slot(row, column);
    const std::uint32_t word = b.words[i];
    Cell cell;
    switch (b.tags[i]) {
    case Null:
        break;
    case Small:
        cell.type = FieldType::Integer;
        cell.integer = static_cast<std::int32_t>(word);
        break;
    case Large:
        cell.type = FieldType::Integer;
        cell.integer = large_[word];
        break;
    case Real:
        cell.type = FieldType::Float;
        cell.real = reals_[word];
        break;
    case Text: {
        cell.type = FieldType::Text;
        const char* start = texts_[static_cast<std::size_t>(column)].chunks[word >> kOffsetBits].get() +
                            (word & (kMaxChunk - 1));
        std::memcpy(&cell.length, start, 4);
        cell.text = start + 4;
        break;
    }
    case LongText:
        cell.type = FieldType::Text;
        cell.text = longTexts_[word].data();
        cell.length = static_cast<std::uint32_t>(longTexts_[word].size());
        break;
    }
    return cell;
}

void Query::RowStore::permute(const std::vector<std::uint32_t>& order) {
    // Follows each cycle of the permutation with one row held aside, so
    // every row is copied once and no second store is needed.
    std::vector<bool> placed(rows_);
    std::vector<std::uint32_t> words(columns_);
    std::vector<Tag> tags(columns_);
    auto wordsOf = [&](std::size_t row) { return &blocks_[row >> kShift].words[slot(row, 0)]; };
    auto tagsOf = [&](std::size_t row) { return &blocks_[row >> kShift].tags[slot(row, 0)]; };
    const std::size_t wordBytes = columns_ * sizeof(std::uint32_t), tagBytes = columns_ * sizeof(Tag);
    for (std::size_t start = 0; start < rows_; ++start) {
        if (placed[start] || order[start] == start) continue;
        std::memcpy(words.data(), wordsOf(start), wordBytes);
        std::memcpy(tags.data(), tagsOf(start), tagBytes);
        std::size_t at = start;
        for (;;) {
            placed[at] = true;
            const std::size_t from = order[at];
            if (from == start) {
                std::memcpy(wordsOf(at), words.data(), wordBytes);
                std::memcpy(tagsOf(at), tags.data(), tagBytes);
                break;
            }
            std::memcpy(wordsOf(at), wordsOf(from), wordBytes);
            std::memcpy(tagsOf(at), tagsOf(from), tagBytes);
            at = from;
        }
    }
}

// --------------------------------------------------------------------- Query

Query::Query(Connection& connection) : connection_(connection) {}
Query::~Query() = default;

void Query::checkActive() const {
    if (!active_) throw DatabaseError(ru("Операция невозможна: набор данных закрыт"));
}

cp1251::Text Query::describeError(const std::string& engineMessage) const {
    return ru("Ошибка базы данных ") + platform::ShownPath(connection_.FilePath()) + ": " +
           explainEngineMessage(engineMessage);
}

// Opening, step by step: the SQL text, the whole statement prepared, its
// columns read, the rows read into a row store (with the keys of a sort the
// layer carries out itself), then the result taken by the query.

namespace {

// The text an opening runs, in the engine's dialect and UTF-8, and its
// ORDER BY split off (from the Jet text) when it only names columns.
struct OpeningSql {
    std::string full;
    std::optional<OrderSplit> split;
};

OpeningSql composeSql(const SqlLines& lines) {
    const cp1251::Text jetSql = lines.Text();
    OpeningSql sql;
    sql.full = cp1251::toUtf8(translateJetSql(jetSql));
    // An ORDER BY that only names columns is carried out here, on the rows
    // read, by a stable sort: SQLite's sorter keeps ties in the order the
    // rows come, so the order is the one the engine gives.
    sql.split = splitOrderBy(jetSql);
    return sql;
}

// A result's columns, in Windows-1251: the name the result gives each, the
// table column it comes from and that column's table (both empty for an
// expression).
struct ResultColumns {
    std::vector<cp1251::Text> names, origins, tables;
    int count() const { return static_cast<int>(names.size()); }
};

ResultColumns readColumns(const SqliteStatement& statement) {
    const int count = statement.columnCount();
    ResultColumns columns;
    columns.names.resize(count);
    columns.origins.resize(count);
    columns.tables.resize(count);
    for (int c = 0; c < count; ++c) {
        columns.names[c] = cp1251::fromUtf8(statement.columnName(c));
        columns.origins[c] = cp1251::fromUtf8(statement.columnOrigin(c));
        columns.tables[c] = cp1251::fromUtf8(statement.columnTable(c));
    }
    return columns;
}

// Field names: a name two tables share is qualified by its table
// ("cards.card_index"); an expression's name stays as it is.
std::vector<cp1251::Text> fieldNames(const ResultColumns& columns) {
    std::vector<std::string> folded(columns.names.size());
    std::unordered_map<std::string, int> seen;
    for (size_t c = 0; c < folded.size(); ++c) {
        folded[c] = foldName(columns.names[c]);
        ++seen[folded[c]];
    }
    std::vector<cp1251::Text> names;
    for (size_t c = 0; c < folded.size(); ++c)
        names.push_back((seen[folded[c]] > 1 && !columns.tables[c].empty())
                            ? columns.tables[c] + "." + columns.names[c]
                            : columns.names[c]);
    return names;
}

// Prepares the statement without its ORDER BY into `unsorted`, for rows
// sorted here; leaves it empty when that statement gives another number of
// columns than the whole one, and the engine then sorts.
void prepareUnsorted(std::optional<SqliteStatement>& unsorted, SqliteDatabase& database, const OrderSplit& split,
                     int columns) {
    unsorted.emplace(database, cp1251::toUtf8(translateJetSql(split.body)));
    if (unsorted->columnCount() != columns) unsorted.reset();
}

}  // namespace

// The sort the layer carries out itself: the result columns the ORDER BY
// names, each row's values in them (read as the rows come), and the order
// they give.
class Query::RowOrder {
public:
    // Sorts here only when every term names a result column for certain.
    RowOrder(const std::optional<OrderSplit>& split, const ResultColumns& columns) {
        if (!split) return;
        for (const OrderTerm& term : split->terms) {
            int c = sortColumn(term, columns.names, columns.origins, columns.tables);
            if (c < 0) {
                columns_.clear();
                descending_.clear();
                return;
            }
            columns_.push_back(c);
            descending_.push_back(term.descending);
        }
    }

    bool sortsHere() const { return !columns_.empty(); }
    void leaveToEngine() {
        columns_.clear();
        descending_.clear();
    }

    // The current row's keys; read before its cells, as reading a blob as
    // text turns it into a text.
    void readKeys(const SqliteStatement& statement) {
        for (int c : columns_) keys_.push_back(readKey(statement, c));
    }

    // Row i of the sorted result is row order[i] as read; empty when the
    // rows are not sorted here.
    std::vector<std::uint32_t> sortedOrder(std::size_t rows) const {
        std::vector<std::uint32_t> order;
        if (columns_.empty()) return order;
        const size_t terms = columns_.size();
        order.resize(rows);
        for (size_t r = 0; r < rows; ++r) order[r] = static_cast<std::uint32_t>(r);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            for (size_t t = 0; t < terms; ++t) {
                int c = compareKeys(keys_[a * terms + t], keys_[b * terms + t], arena_);
                if (c != 0) return descending_[t] ? c > 0 : c < 0;
            }
            return false;
        });
        return order;
    }

private:
    SortKey readKey(const SqliteStatement& statement, int c) {
        SortKey key;
        switch (statement.type(c)) {
        case SqliteStatement::Type::Integer:
            key.cls = SortKey::Number;
            key.integer = statement.integer(c);
            break;
        case SqliteStatement::Type::Float:
            key.cls = SortKey::Number;
            key.isReal = true;
            key.real = statement.real(c);
            break;
        case SqliteStatement::Type::Text:
        case SqliteStatement::Type::Blob: {
            // Texts are kept as their sort keys, compared bytewise.
            key.cls = statement.type(c) == SqliteStatement::Type::Text ? SortKey::Text : SortKey::Blob;
            std::string_view bytes = statement.text(c);
            key.offset = static_cast<std::uint32_t>(arena_.size());
            if (key.cls == SortKey::Text)
                russian::appendSortKey(arena_, bytes);
            else
                arena_.append(bytes);
            key.length = static_cast<std::uint32_t>(arena_.size() - key.offset);
            break;
        }
        case SqliteStatement::Type::Null:
            break;
        }
        return key;
    }

    std::vector<int> columns_;
    std::vector<bool> descending_;
    std::vector<SortKey> keys_;  // row by row, one for each term
    std::string arena_;          // the texts and blobs of the keys
};

std::vector<std::unique_ptr<Field>> Query::makeFields(const std::vector<cp1251::Text>& names) {
    std::vector<std::unique_ptr<Field>> fields;
    for (int c = 0; c < static_cast<int>(names.size()); ++c)
        fields.push_back(std::unique_ptr<Field>(new Field(*this, c, names[static_cast<size_t>(c)])));
    return fields;
}

std::size_t Query::readRows(SqliteStatement& statement, int columns, RowStore& store, RowOrder& order) {
    std::size_t rows = 0;
    while (statement.step()) {
        order.readKeys(statement);
        store.appendRow();
        for (int c = 0; c < columns; ++c) {
            switch (statement.type(c)) {
            case SqliteStatement::Type::Integer:
                store.setInteger(c, statement.integer(c));
                break;
            case SqliteStatement::Type::Float:
                store.setReal(c, statement.real(c));
                break;
            case SqliteStatement::Type::Text:
            case SqliteStatement::Type::Blob:
                store.setText(c, statement.text(c));
                break;
            case SqliteStatement::Type::Null:
                store.setNull(c);
                break;
            }
        }
        ++rows;
    }
    return rows;
}

void Query::adoptResult(std::vector<std::unique_ptr<Field>> fields, RowStore store, std::size_t rows,
                        const std::vector<std::uint32_t>& order) {
    fields_ = std::move(fields);
    fieldIndex_.clear();
    spelledIndex_.clear();
    for (int c = 0; c < static_cast<int>(fields_.size()); ++c)
        fieldIndex_.emplace(foldName(fields_[c]->FieldName()), c);  // the first of equal names wins
    if (!order.empty()) store.permute(order);
    store_ = std::move(store);
    rowCount_ = rows;
    // What the filters kept of the previous result.
    filterIndexes_.clear();
    keyColumn_ = -1;
    keyValues_.clear();
}

void Query::Open() {
    if (active_) return;
    SqliteDatabase& database = connection_.database();
    const OpeningSql sql = composeSql(SQL);

    // The result is read apart from the query, which takes it only once
    // the whole of it has been read.
    std::vector<std::unique_ptr<Field>> fields;
    RowStore store;
    size_t rows = 0;
    std::vector<std::uint32_t> order;
    try {
        // The whole statement is always prepared: its errors are the errors.
        SqliteStatement full(database, sql.full);
        if (!full.isReadOnly()) throw DatabaseError(ru("Запрос изменил бы базу данных, а она открыта только для чтения"));
        const ResultColumns columns = readColumns(full);
        fields = makeFields(fieldNames(columns));
        store.reset(columns.count());

        RowOrder sort(sql.split, columns);
        std::optional<SqliteStatement> unsorted;
        if (sort.sortsHere()) {
            prepareUnsorted(unsorted, database, *sql.split, columns.count());
            if (!unsorted) sort.leaveToEngine();
        }
        rows = readRows(unsorted ? *unsorted : full, columns.count(), store, sort);
        order = sort.sortedOrder(rows);
    } catch (const SqliteError& e) {
        throw DatabaseError(describeError(e.what()));
    }

    adoptResult(std::move(fields), std::move(store), rows, order);
    active_ = true;
    applyFilter();
    rewind();
    notify(DataEvent::Opened);
}

void Query::Close() {
    if (!active_) return;
    active_ = false;
    fields_.clear();
    fieldIndex_.clear();
    spelledIndex_.clear();
    store_ = RowStore();
    rowCount_ = 0;
    filtering_ = false;
    visible_.clear();
    filterIndexes_.clear();
    keyColumn_ = -1;
    keyValues_.clear();
    position_ = 0;
    eof_ = true;
    notify(DataEvent::Closed);
}

void Query::SetFilter(cp1251::Text text) {
    filter_ = std::move(text);
    if (active_ && filtered_) refilter();
}

void Query::SetFiltered(bool on) {
    if (filtered_ == on) return;
    filtered_ = on;
    if (active_) refilter();
}

void Query::refilter() {
    applyFilter();
    rewind();
    notify(DataEvent::Filtered);
}

void Query::rewind() {
    position_ = 0;
    eof_ = visibleCount() == 0;
}

void Query::applyFilter() {
    filtering_ = false;
    visible_.clear();
    std::string text = trim(filter_.View());
    if (!filtered_ || text.empty()) {
        applyKeyFilter();
        return;
    }

    size_t eq = text.find('=');
    std::string name = eq == std::string::npos ? std::string() : trim(text.substr(0, eq));
    std::string value = eq == std::string::npos ? std::string() : trim(text.substr(eq + 1));
    if (name.empty() || value.empty())
        throw DatabaseError(ru("Неверный фильтр: ") + filter_ + ru(" (ожидается имя=значение)"));
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
        std::string unquoted;
        for (size_t i = 1; i + 1 < value.size(); ++i) {
            unquoted += value[i];
            if (value[i] == '\'' && value[i + 1] == '\'') ++i;
        }
        value = unquoted;
    } else {
        std::int64_t number;
        if (!parseInteger(value, number))
            throw DatabaseError(ru("Неверный фильтр: ") + filter_ + ru(" (значение — число или текст в кавычках)"));
        value = std::to_string(number);
    }
    Field& field = FieldByName(name);

    // One pass over the column builds its index; every later filter on the
    // same column is a lookup.
    auto [it, built] = filterIndexes_.try_emplace(field.column_);
    if (built) {
        for (size_t row = 0; row < rowCount_; ++row)
            it->second[cellString(cellAt(row, field.column_)).Bytes()].push_back(static_cast<std::uint32_t>(row));
    }
    filtering_ = true;
    auto match = it->second.find(value);
    if (match != it->second.end()) visible_ = match->second;
    applyKeyFilter();
}

namespace {
constexpr std::int64_t kNoKey = std::numeric_limits<std::int64_t>::min();
}

void Query::applyKeyFilter() {
    if (!keyFilter_) return;
    Field* field = FindField(keyFilter_->field);
    std::vector<std::uint32_t> kept;
    if (field) {
        const int column = field->column_;
        const std::vector<std::int64_t>& keys = keyFilter_->keys;
        // Keys of a compact range (card keys are) are looked up in a bit
        // map, others by a binary search.
        const std::int64_t low = keys.empty() ? 0 : keys.front(), high = keys.empty() ? -1 : keys.back();
        std::vector<bool> map;
        if (!keys.empty() && static_cast<std::uint64_t>(high - low) < 64 * (keys.size() + rowCount_) + 4096) {
            map.assign(static_cast<std::size_t>(high - low) + 1, false);
            for (std::int64_t k : keys) map[static_cast<std::size_t>(k - low)] = true;
        }
        if (keyColumn_ != column) {
            keyValues_.resize(rowCount_);
            for (std::size_t row = 0; row < rowCount_; ++row) {
                const Cell cell = cellAt(row, column);
                keyValues_[row] = cell.type == FieldType::Integer ? cell.integer : kNoKey;
            }
            keyColumn_ = column;
        }
        auto passes = [&](std::size_t row) {
            const std::int64_t key = keyValues_[row];
            if (key == kNoKey || key < low || key > high) return false;
            if (!map.empty()) return static_cast<bool>(map[static_cast<std::size_t>(key - low)]);
            return std::binary_search(keys.begin(), keys.end(), key);
        };
        // Visible rows stay in ascending order of their place in the result.
        if (filtering_) {
            for (std::uint32_t row : visible_)
                if (passes(row)) kept.push_back(row);
        } else {
            for (std::size_t row = 0; row < rowCount_; ++row)
                if (passes(row)) kept.push_back(static_cast<std::uint32_t>(row));
        }
    }
    visible_ = std::move(kept);
    filtering_ = true;
}

void Query::SetKeyFilter(std::string keyField, std::vector<std::int64_t> keys) {
    std::sort(keys.begin(), keys.end());
    keyFilter_ = std::make_unique<KeyFilter>(KeyFilter{std::move(keyField), std::move(keys)});
    keyFilterChanged();
}

void Query::ClearKeyFilter() {
    if (!keyFilter_) return;
    keyFilter_.reset();
    keyFilterChanged();
}

void Query::keyFilterChanged() {
    if (!active_) return;
    const bool hadRow = visibleCount() > 0;
    const std::size_t current = hadRow ? rowAt(position_) : 0;
    applyFilter();
    rewind();
    if (hadRow) {
        if (!filtering_) {
            position_ = static_cast<int>(current);
        } else {
            auto it = std::lower_bound(visible_.begin(), visible_.end(), static_cast<std::uint32_t>(current));
            if (it != visible_.end() && *it == current) position_ = static_cast<int>(it - visible_.begin());
        }
    }
    notify(DataEvent::Filtered);
}

int Query::visibleCount() const { return filtering_ ? static_cast<int>(visible_.size()) : static_cast<int>(rowCount_); }

std::size_t Query::rowAt(int visibleIndex) const {
    return filtering_ ? visible_[static_cast<size_t>(visibleIndex)] : static_cast<size_t>(visibleIndex);
}

Query::Cell Query::currentCell(int column) const {
    checkActive();
    if (visibleCount() == 0) return {};
    return cellAt(rowAt(position_), column);
}

cp1251::Text Query::cellString(const Cell& cell) const {
    switch (cell.type) {
    case FieldType::Integer:
        return cp1251::Text::Number(cell.integer);
    case FieldType::Float:
        return cp1251::Text::FromBytes(formatReal(cell.real));
    case FieldType::Text:
        return cp1251::Text::FromBytes(textOf(cell));
    case FieldType::Null:
        break;
    }
    return {};
}

void Query::First() {
    checkActive();
    rewind();
    notify(DataEvent::Scrolled);
}

void Query::Next() {
    checkActive();
    if (eof_) return;
    if (position_ + 1 >= visibleCount()) {
        eof_ = true;  // passed the last row; the last row stays current
        return;
    }
    ++position_;
    notify(DataEvent::Scrolled);
}

bool Query::Eof() const {
    checkActive();
    return eof_;
}

int Query::RecordCount() const {
    checkActive();
    return visibleCount();
}

int Query::RecNo() const {
    checkActive();
    return visibleCount() == 0 ? -1 : position_ + 1;
}

void Query::SetRecNo(int recNo) {
    checkActive();
    int count = visibleCount();
    if (count == 0 || recNo == RecNo()) return;
    recNo = std::clamp(recNo, 1, count);
    position_ = recNo - 1;
    eof_ = false;
    notify(DataEvent::Scrolled);
}

Field* Query::FindField(std::string_view name) {
    auto spelled = spelledIndex_.find(name);
    if (spelled == spelledIndex_.end()) {
        auto it = fieldIndex_.find(foldName(name));
        spelled = spelledIndex_.emplace(std::string(name), it == fieldIndex_.end() ? -1 : it->second).first;
    }
    return spelled->second < 0 ? nullptr : fields_[static_cast<size_t>(spelled->second)].get();
}

Field& Query::FieldByName(std::string_view name) {
    checkActive();
    if (Field* field = FindField(name)) return *field;
    throw DatabaseError("Field '" + cp1251::Text::FromBytes(name) + "' not found");
}

bool Query::Locate(std::string_view keyField, const cp1251::Text& wanted, bool partialKey) {
    const std::string_view value = wanted.View();
    checkActive();
    int column;
    try {
        column = FieldByName(keyField).column_;
    } catch (const DatabaseError&) {
        return false;  // an error inside the search is no match
    }
    int count = visibleCount();
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cellAt(rowAt(i), column);
        std::string_view text;
        cp1251::Text rendered;
        if (cell.type == FieldType::Text) {
            text = textOf(cell);
        } else if (cell.type != FieldType::Null) {
            rendered = cellString(cell);
            text = rendered.View();
        }
        bool match = value.empty() ? text.empty()
                                   : (partialKey ? russian::startsWithFolded(text, value)
                                                 : text.size() == value.size() && russian::startsWithFolded(text, value));
        if (match) {
            position_ = i;
            eof_ = false;
            notify(DataEvent::Scrolled);
            return true;
        }
    }
    return false;
}

int Query::Subscribe(Watcher watcher) {
    watchers_.emplace_back(nextWatcherId_, std::move(watcher));
    return nextWatcherId_++;
}

void Query::Unsubscribe(int id) {
    for (auto it = watchers_.begin(); it != watchers_.end(); ++it)
        if (it->first == id) {
            watchers_.erase(it);
            return;
        }
}

void Query::notify(DataEvent event) {
    // By index: a watcher may subscribe another while being told.
    for (size_t i = 0; i < watchers_.size(); ++i) {
        Watcher watcher = watchers_[i].second;
        watcher(event);
    }
}

// ---------------------------------------------------------------- DataSource

DataSource::DataSource(Query& dataSet, bool autoEdit) : dataSet_(dataSet), autoEdit_(autoEdit) {
    subscription_ = dataSet_.Subscribe([this](DataEvent event) {
        if (event != DataEvent::Closed && OnDataChange) OnDataChange();
    });
}

DataSource::~DataSource() { dataSet_.Unsubscribe(subscription_); }

}  // namespace db
