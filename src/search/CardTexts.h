#pragma once
// The texts of every card that the search indexes, read from the card
// database table by table and put together here, so that the same reading
// serves an SQLite file opened apart (on a worker thread) and the program's
// own open connection (a Jet database, whose SQLite copy cannot be opened
// a second time).  Nothing is ever written.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FilterAttributes.h"
#include "search/QueryFields.h"

namespace db {
class Connection;
class SqliteDatabase;
}  // namespace db

namespace search {

// A card's value of an attribute with a lookup table: its key, and the
// name of that key in the lookup (empty when the lookup has no such key).
struct AttributeValue {
    std::int64_t key = 0;
    std::string name;
    bool operator==(const AttributeValue&) const = default;
};

// One card's searchable texts, UTF-8 with their markup as stored, and
// the values its conditions compare.
struct CardText {
    std::int64_t key = 0;  // Cards.card_index
    std::string name;      // the card's name
    std::string text;      // the card text and the flavour text
    std::string faq;       // the questions and answers of its FAQ entries
    std::string author;    // the artist's name
    // The names of its values of the other searched filter attributes, in
    // their search order (data/FilterAttributes.h).
    std::string other;
    // Its value of each attribute with a lookup table, by data::Index;
    // nullopt where the key is not a whole number, and for the costs.
    std::array<std::optional<AttributeValue>, data::kAttributeCount> values;
    // Its numbers as stored (QueryFields.h: cost, Life, Move), by Number;
    // nullopt where empty or not a number.  Gold and silver are not read:
    // they are the cost by the card type.
    std::array<std::optional<double>, kNumberCount> numbers;
};

// A range of card keys, both ends included.
struct KeyRange {
    std::int64_t first = 0, last = 0;
};

// Reads the named columns of every row of one table, as texts (NULL as
// the empty text); the names are constants of this program.  With a key
// range, a reader may leave out the rows whose first column (the card key)
// lies outside it; the caller drops them in any case.
class TableReader {
public:
    virtual ~TableReader() = default;
    using Row = std::function<void(const std::vector<std::string>& values)>;
    virtual void Select(std::string_view table, const std::vector<std::string>& columns, const Row& row,
                        const KeyRange* range = nullptr) = 0;
};

// Over an SQLite connection of its own.
class SqliteTableReader : public TableReader {
public:
    explicit SqliteTableReader(db::SqliteDatabase& database) : database_(database) {}
    void Select(std::string_view table, const std::vector<std::string>& columns, const Row& row,
                const KeyRange* range = nullptr) override;

private:
    db::SqliteDatabase& database_;
};

// Over the program's open connection, through the dataset layer.
class ConnectionTableReader : public TableReader {
public:
    explicit ConnectionTableReader(db::Connection& connection) : connection_(connection) {}
    void Select(std::string_view table, const std::vector<std::string>& columns, const Row& row,
                const KeyRange* range = nullptr) override;

private:
    db::Connection& connection_;
};

// Reads the cards' texts a slice of keys at a time, so that the texts of
// all cards are never held at once: the names of the lookup tables and the
// card keys are read when it is made, a slice's texts on each Read.  A key
// that is not a whole number is skipped; the lookup rows keyed -1 ("нет":
// not a terrain, no hero...) name nothing in the texts, and are the name
// of the card's value.  Throws db::DatabaseError or
// db::SqliteError when a table cannot be read.
class CardTextReader {
public:
    explicit CardTextReader(TableReader& reader);
    ~CardTextReader();
    CardTextReader(const CardTextReader&) = delete;
    CardTextReader& operator=(const CardTextReader&) = delete;

    // Every card key, ascending.
    const std::vector<std::int64_t>& Keys() const { return keys_; }
    // The cards whose keys lie in the range, in key order.
    std::vector<CardText> Read(KeyRange range);
    // The ranges of at most `cards` keys each that cover every key.
    std::vector<KeyRange> Slices(std::size_t cards) const;

private:
    struct Lookups;
    TableReader& reader_;
    std::unique_ptr<Lookups> lookups_;
    std::vector<std::int64_t> keys_;
};

// The texts of all cards in key order (one slice covering every key).
std::vector<CardText> ReadCardTexts(TableReader& reader);

}  // namespace search
