#include "search/CardTexts.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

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
    query.SQL = {"SELECT *", "FROM " + std::string(table)};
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

struct CardTextReader::Lookups {
    Names elements, sets, rarities, types, authors, areas, artefacts, heroes, symbiotes;
};

CardTextReader::CardTextReader(TableReader& reader) : reader_(reader), lookups_(std::make_unique<Lookups>()) {
    // A lookup: key -> name, without the rows that stand for "none".
    auto lookup = [&reader](const char* table, const char* key, const char* name) {
        Names names;
        reader.Select(table, {key, name}, [&names](const std::vector<std::string>& v) {
            std::int64_t k;
            if (parseKey(v[0], k) && k != -1) names.emplace(v[0], v[1]);
        });
        return names;
    };
    Lookups& l = *lookups_;
    l.elements = lookup("Elements", "elem_index", "elem_name");
    l.sets = lookup("Sets", "set_index", "set_name");
    l.rarities = lookup("Rarity", "rar_index", "rar_name");
    l.types = lookup("Type", "type_index", "type_name");
    l.authors = lookup("Author", "author_index", "author_name");
    l.areas = lookup("Area", "area_index", "area_name");
    l.artefacts = lookup("Artef", "artef_index", "artef_name");
    l.heroes = lookup("Heroes", "hero_index", "hero_name");
    l.symbiotes = lookup("Symbiotic", "Symb_index", "symb_name");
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
    reader_.Select("Cards", {"card_index", "card_name", "card_nset", "card_elements", "card_type", "card_rarity"},
                   [&](const std::vector<std::string>& v) {
                       CardText* card = cardOf(v[0]);
                       if (!card) return;
                       seen[static_cast<std::size_t>(card - cards.data())] = true;
                       parseKey(v[0], card->key);
                       append(card->name, v[1]);
                       append(card->other, nameOf(l.sets, v[2]));
                       append(card->other, nameOf(l.elements, v[3]));
                       append(card->other, nameOf(l.types, v[4]));
                       append(card->other, nameOf(l.rarities, v[5]));
                   },
                   &range);
    reader_.Select("Fulls", {"card_index", "Author", "Desc", "Text"}, [&](const std::vector<std::string>& v) {
        if (CardText* card = cardOf(v[0])) {
            append(card->author, nameOf(l.authors, v[1]));
            append(card->text, v[2]);
            append(card->text, v[3]);
        }
    }, &range);
    reader_.Select("Addit", {"card_index", "area", "artefact", "hero", "symb"}, [&](const std::vector<std::string>& v) {
        if (CardText* card = cardOf(v[0])) {
            append(card->other, nameOf(l.areas, v[1]));
            append(card->other, nameOf(l.artefacts, v[2]));
            append(card->other, nameOf(l.heroes, v[3]));
            append(card->other, nameOf(l.symbiotes, v[4]));
        }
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
