#include "search/CardTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

#include "data/FilterAttributes.h"
#include "platform/Cp1251.h"
#include "platform/Dataset.h"
#include "platform/Sqlite.h"

namespace search {

namespace {

bool parseKey(const std::string& text, std::int64_t& key) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    return ec == std::errc() && end == text.data() + text.size();
}

void append(std::string& to, const std::string& text) {
    if (text.empty()) return;
    if (!to.empty()) to += '\n';
    to += text;
}

}  // namespace

void SqliteTableReader::Select(std::string_view table, const std::vector<std::string>& columns, const Row& row,
                               const KeyRange* range) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", \"" : "\"") + columns[i] + "\"";
    sql += " FROM \"" + std::string(table) + "\"";
    if (range) sql += " WHERE \"" + columns[0] + "\" BETWEEN ?1 AND ?2";
    db::SqliteStatement statement(database_, sql);
    if (range) {
        statement.bindInteger(1, range->first);
        statement.bindInteger(2, range->last);
    }
    std::vector<std::string> values(columns.size());
    while (statement.step()) {
        for (std::size_t i = 0; i < columns.size(); ++i) values[i].assign(statement.text(static_cast<int>(i)));
        row(values);
    }
}

void ConnectionTableReader::Select(std::string_view table, const std::vector<std::string>& columns, const Row& row,
                                   const KeyRange*) {
    // The whole table: the caller drops the rows outside a range.
    db::Query query(connection_);
    query.SQL = {"SELECT *", "FROM " + cp1251::Text::FromAscii(table)};
    query.Open();
    std::vector<db::Field*> fields;
    for (const std::string& c : columns) fields.push_back(&query.FieldByName(c));
    std::vector<std::string> values(columns.size());
    for (query.First(); !query.Eof(); query.Next()) {
        for (std::size_t i = 0; i < fields.size(); ++i) values[i] = cp1251::toUtf8(fields[i]->AsString());
        row(values);
    }
    query.Close();
}

using Names = std::unordered_map<std::string, std::string>;

// The names of the values of the filter attributes with a lookup table,
// and the attributes whose card value stands in each card table the search
// reads: the searched ones in their search order, then the others.
struct CardTextReader::Lookups {
    std::array<Names, data::kAttributeCount> names;  // by attribute: key -> name
    std::vector<data::Attribute> inCards, inFulls, inAddit;

    const Names& of(data::Attribute attribute) const { return names[static_cast<size_t>(data::Index(attribute))]; }
};

namespace {

// The values of the attributes with a lookup stand in the card tables that
// Read goes through, and the numbers in Fulls.
constexpr bool valuesStandInTheCardTablesRead() {
    for (const data::FilterAttribute& row : data::kFilterAttributes) {
        const std::string_view table = row.cardTable;
        if (row.lookupTable && table != "Cards" && table != "Fulls" && table != "Addit") return false;
    }
    for (const NumberColumn& row : kNumberColumns)
        if (std::string_view(row.cardTable) != "Fulls") return false;
    return true;
}
static_assert(valuesStandInTheCardTablesRead());

// The numbers read as they stand (the others are one of them by card type).
std::vector<Number> numbersRead() {
    std::vector<Number> read;
    for (const NumberColumn& row : kNumberColumns)
        if (row.cardType == 0) read.push_back(row.number);
    return read;
}

std::optional<double> numberOf(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The card table columns of `attributes`, after `before` and before `after`.
std::vector<std::string> columns(std::vector<std::string> before, const std::vector<data::Attribute>& attributes,
                                 const std::vector<std::string>& after = {}) {
    for (data::Attribute attribute : attributes) before.emplace_back(data::AttributeRow(attribute).cardColumn);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

}  // namespace

CardTextReader::CardTextReader(TableReader& reader) : reader_(reader), lookups_(std::make_unique<Lookups>()) {
    // A lookup: key -> name, without the rows that stand for "none".
    auto lookup = [&reader](const char* table, const char* key, const char* name) {
        Names names;
        reader.Select(table, {key, name}, [&names](const std::vector<std::string>& v) {
            std::int64_t k;
            if (parseKey(v[0], k)) names.emplace(v[0], v[1]);
        });
        return names;
    };
    Lookups& l = *lookups_;
    // In the order the data module opens them, so that a database lacking
    // lookups fails here on the table it fails on there.
    for (data::Attribute attribute : data::LookupOrder()) {
        const data::FilterAttribute& row = data::AttributeRow(attribute);
        if (!row.lookupTable) continue;
        l.names[static_cast<size_t>(data::Index(attribute))] = lookup(row.lookupTable, row.keyColumn, row.nameColumn);
    }
    std::vector<data::Attribute> read = data::SearchOrder();
    for (const data::FilterAttribute& row : data::kFilterAttributes)
        if (row.lookupTable && row.searchPlace < 0) read.push_back(row.id);
    for (data::Attribute attribute : read) {
        const std::string_view table = data::AttributeRow(attribute).cardTable;
        if (table == "Cards") l.inCards.push_back(attribute);
        else if (table == "Fulls") l.inFulls.push_back(attribute);
        else if (table == "Addit") l.inAddit.push_back(attribute);
    }
    reader.Select("Cards", {"card_index"}, [this](const std::vector<std::string>& v) {
        std::int64_t key;
        if (parseKey(v[0], key)) keys_.push_back(key);
    });
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
}

CardTextReader::~CardTextReader() = default;

std::vector<KeyRange> CardTextReader::Slices(std::size_t cards) const {
    std::vector<KeyRange> slices;
    if (cards == 0) cards = 1;
    for (std::size_t at = 0; at < keys_.size(); at += cards)
        slices.push_back({keys_[at], keys_[std::min(keys_.size(), at + cards) - 1]});
    return slices;
}

std::vector<CardText> CardTextReader::Read(KeyRange range) {
    const Lookups& l = *lookups_;
    auto nameOf = [](const Names& names, const std::string& key) {
        auto it = names.find(key);
        return it == names.end() ? std::string() : it->second;
    };
    // The slice's cards by key: a key's offset into `cards` (keys ascending).
    const auto from = std::lower_bound(keys_.begin(), keys_.end(), range.first);
    const auto to = std::upper_bound(keys_.begin(), keys_.end(), range.last);
    std::vector<CardText> cards(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, to - from)));
    std::vector<bool> seen(cards.size(), false);
    auto cardOf = [&](const std::string& keyText) -> CardText* {
        std::int64_t key;
        if (!parseKey(keyText, key) || key < range.first || key > range.last) return nullptr;
        auto it = std::lower_bound(from, to, key);
        if (it == to || *it != key) return nullptr;
        return &cards[static_cast<std::size_t>(it - from)];
    };
    // The card's values, read from v[first] on, and the names of the
    // searched ones (but those keyed -1): the author's into its author
    // text, the others into its other text.
    auto appendNames = [&l, &nameOf](CardText& card, const std::vector<data::Attribute>& attributes,
                                     const std::vector<std::string>& v, std::size_t first) {
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            std::int64_t key;
            if (!parseKey(v[first + i], key)) continue;
            std::string name = nameOf(l.of(attributes[i]), v[first + i]);
            if (data::AttributeRow(attributes[i]).searchPlace >= 0 && key != -1)
                append(attributes[i] == data::Attribute::Author ? card.author : card.other, name);
            card.values[static_cast<std::size_t>(data::Index(attributes[i]))] = AttributeValue{key, std::move(name)};
        }
    };
    reader_.Select("Cards", columns({"card_index", "card_name"}, l.inCards), [&](const std::vector<std::string>& v) {
        CardText* card = cardOf(v[0]);
        if (!card) return;
        seen[static_cast<std::size_t>(card - cards.data())] = true;
        parseKey(v[0], card->key);
        append(card->name, v[1]);
        appendNames(*card, l.inCards, v, 2);
    }, &range);
    const std::size_t textAt = 1 + l.inFulls.size();
    static const std::vector<Number> numbers = numbersRead();
    std::vector<std::string> afterValues = {"Desc", "Text"};
    for (Number number : numbers) afterValues.emplace_back(NumberRow(number).cardColumn);
    reader_.Select("Fulls", columns({"card_index"}, l.inFulls, afterValues),
                   [&](const std::vector<std::string>& v) {
                       if (CardText* card = cardOf(v[0])) {
                           appendNames(*card, l.inFulls, v, 1);
                           append(card->text, v[textAt]);
                           append(card->text, v[textAt + 1]);
                           for (std::size_t n = 0; n < numbers.size(); ++n)
                               card->numbers[static_cast<std::size_t>(numbers[n])] = numberOf(v[textAt + 2 + n]);
                       }
                   },
                   &range);
    reader_.Select("Addit", columns({"card_index"}, l.inAddit), [&](const std::vector<std::string>& v) {
        if (CardText* card = cardOf(v[0])) appendNames(*card, l.inAddit, v, 1);
    }, &range);
    reader_.Select("FAQ", {"card_index", "ask", "ans"}, [&](const std::vector<std::string>& v) {
        if (CardText* card = cardOf(v[0])) {
            append(card->faq, v[1]);
            append(card->faq, v[2]);
        }
    }, &range);
    // A key the reader saw when it was made but this reading did not: left out.
    std::vector<CardText> out;
    out.reserve(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (seen[i]) out.push_back(std::move(cards[i]));
    return out;
}

std::vector<CardText> ReadCardTexts(TableReader& reader) {
    CardTextReader texts(reader);
    if (texts.Keys().empty()) return {};
    return texts.Read({texts.Keys().front(), texts.Keys().back()});
}

}  // namespace search
