#include "CardTexts.h"

#include <charconv>
#include <map>
#include <unordered_map>

#include "Cp1251.h"
#include "Dataset.h"
#include "Sqlite.h"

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

void SqliteTableReader::Select(std::string_view table, const std::vector<std::string>& columns, const Row& row) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", \"" : "\"") + columns[i] + "\"";
    sql += " FROM \"" + std::string(table) + "\"";
    db::SqliteStatement statement(database_, sql);
    std::vector<std::string> values(columns.size());
    while (statement.step()) {
        for (std::size_t i = 0; i < columns.size(); ++i) values[i] = std::string(statement.text(static_cast<int>(i)));
        row(values);
    }
}

void ConnectionTableReader::Select(std::string_view table, const std::vector<std::string>& columns, const Row& row) {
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

std::vector<CardText> ReadCardTexts(TableReader& reader) {
    // A lookup: key -> name, without the rows that stand for "none".
    auto lookup = [&reader](const char* table, const char* key, const char* name) {
        std::unordered_map<std::string, std::string> names;
        reader.Select(table, {key, name}, [&names](const std::vector<std::string>& v) {
            std::int64_t k;
            if (parseKey(v[0], k) && k != -1) names.emplace(v[0], v[1]);
        });
        return names;
    };
    auto elements = lookup("Elements", "elem_index", "elem_name");
    auto sets = lookup("Sets", "set_index", "set_name");
    auto rarities = lookup("Rarity", "rar_index", "rar_name");
    auto types = lookup("Type", "type_index", "type_name");
    auto authors = lookup("Author", "author_index", "author_name");
    auto areas = lookup("Area", "area_index", "area_name");
    auto artefacts = lookup("Artef", "artef_index", "artef_name");
    auto heroes = lookup("Heroes", "hero_index", "hero_name");
    auto symbiotes = lookup("Symbiotic", "Symb_index", "symb_name");
    auto nameOf = [](const std::unordered_map<std::string, std::string>& names, const std::string& key) {
        auto it = names.find(key);
        return it == names.end() ? std::string() : it->second;
    };

    std::map<std::int64_t, CardText> cards;
    reader.Select("Cards", {"card_index", "card_name", "card_nset", "card_elements", "card_type", "card_rarity"},
                  [&](const std::vector<std::string>& v) {
                      std::int64_t key;
                      if (!parseKey(v[0], key)) return;
                      CardText& card = cards[key];
                      card.key = key;
                      append(card.name, v[1]);
                      append(card.other, nameOf(sets, v[2]));
                      append(card.other, nameOf(elements, v[3]));
                      append(card.other, nameOf(types, v[4]));
                      append(card.other, nameOf(rarities, v[5]));
                  });
    auto cardOf = [&cards](const std::string& keyText) -> CardText* {
        std::int64_t key;
        if (!parseKey(keyText, key)) return nullptr;
        auto it = cards.find(key);
        return it == cards.end() ? nullptr : &it->second;
    };
    reader.Select("Fulls", {"card_index", "Author", "Desc", "Text"}, [&](const std::vector<std::string>& v) {
        if (CardText* card = cardOf(v[0])) {
            append(card->author, nameOf(authors, v[1]));
            append(card->text, v[2]);
            append(card->text, v[3]);
        }
    });
    reader.Select("Addit", {"card_index", "area", "artefact", "hero", "symb"}, [&](const std::vector<std::string>& v) {
        if (CardText* card = cardOf(v[0])) {
            append(card->other, nameOf(areas, v[1]));
            append(card->other, nameOf(artefacts, v[2]));
            append(card->other, nameOf(heroes, v[3]));
            append(card->other, nameOf(symbiotes, v[4]));
        }
    });
    reader.Select("FAQ", {"card_index", "ask", "ans"}, [&](const std::vector<std::string>& v) {
        if (CardText* card = cardOf(v[0])) {
            append(card->faq, v[1]);
            append(card->faq, v[2]);
        }
    });

    std::vector<CardText> out;
    out.reserve(cards.size());
    for (auto& [key, card] : cards) out.push_back(std::move(card));
    return out;
}

}  // namespace search
