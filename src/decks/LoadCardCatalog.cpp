// The deck catalogue read from the card database, apart from the
// catalogue itself so that code that only reads deck files needs no
// database.

#include <charconv>

#include "decks/CardCatalog.h"
#include "platform/Dataset.h"

namespace decks {

namespace {

std::optional<double> costOf(db::Field& field) {
    if (field.IsNull()) return std::nullopt;
    const std::string text = field.AsString().Bytes();
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A whole number read as text, so that an odd value in the database reads
// as none instead of failing the whole catalogue.
std::optional<int> wholeOf(db::Field& field) {
    const std::string text = field.AsString().Bytes();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

CardCatalog LoadCardCatalog(db::Connection& connection) {
    db::Query query(connection);
    // Left joins: a card keeps its place in a deck even when a lookup row
    // is missing.  Fixed text; nothing from outside goes into it.
    query.SQL = {"SELECT Cards.card_index AS deck_key, Cards.card_name AS deck_name, "
                 "Cards.card_nset AS deck_set_key, Sets.set_name AS deck_set, "
                 "Cards.card_type AS deck_type_key, Type.type_name AS deck_type, "
                 "Elements.elem_name AS deck_element, Fulls.cost AS deck_cost",
                 "FROM Cards LEFT JOIN Sets ON Sets.set_index = Cards.card_nset "
                 "LEFT JOIN Type ON Type.type_index = Cards.card_type "
                 "LEFT JOIN Elements ON Elements.elem_index = Cards.card_elements "
                 "LEFT JOIN Fulls ON Fulls.card_index = Cards.card_index"};
    query.Open();
    std::vector<CardInfo> cards;
    cards.reserve(static_cast<std::size_t>(query.RecordCount()));
    db::Field& key = query.FieldByName("deck_key");
    db::Field& name = query.FieldByName("deck_name");
    db::Field& setKey = query.FieldByName("deck_set_key");
    db::Field& set = query.FieldByName("deck_set");
    db::Field& typeKey = query.FieldByName("deck_type_key");
    db::Field& type = query.FieldByName("deck_type");
    db::Field& element = query.FieldByName("deck_element");
    db::Field& cost = query.FieldByName("deck_cost");
    for (query.First(); !query.Eof(); query.Next()) {
        const std::optional<int> cardKey = wholeOf(key);
        if (!cardKey) continue;
        CardInfo card;
        card.key = *cardKey;
        card.name = name.AsString();
        card.setKey = wholeOf(setKey).value_or(0);
        card.set = set.AsString();
        card.typeKey = wholeOf(typeKey).value_or(0);
        card.type = type.AsString();
        card.element = element.AsString();
        card.cost = costOf(cost);
        cards.push_back(std::move(card));
    }
    query.Close();
    return CardCatalog(std::move(cards));
}

}  // namespace decks
