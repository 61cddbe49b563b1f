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

// True when the text runs on this database: a table or column it names may
// be missing from an older or a hand-made file.
bool readable(db::Connection& connection, const char* sql) {
    db::Query probe(connection);
    probe.SQL = {cp1251::Text::FromAscii(sql)};
    try {
        probe.Open();
    } catch (const db::DatabaseError&) {
        return false;
    }
    probe.Close();
    return true;
}

// A part of the catalogue's query that a database may lack: the columns it
// adds to the SELECT and the join that brings them, each read only when its
// probe runs.  `needs` is the index of a part it depends on, or -1.
struct OptionalPart {
    const char* probe;
    const char* columns;
    const char* join;
    int needs;
};

enum Part { Number, Rarity, Area, AreaName, Artefact, ArtefactName, Hero, HeroName, PartCount };

// Fixed texts; nothing from outside goes into them.  Addit's join is added
// once, for whichever of its columns is read.
constexpr OptionalPart kParts[PartCount] = {
    {"SELECT card_number FROM Cards WHERE 0 = 1", ", Cards.card_number AS deck_number", "", -1},
    {"SELECT Cards.card_rarity, Rarity.rar_index, Rarity.rar_name FROM Cards, Rarity WHERE 0 = 1",
     ", Rarity.rar_name AS deck_rarity", " LEFT JOIN Rarity ON Rarity.rar_index = Cards.card_rarity", -1},
    {"SELECT card_index, area FROM Addit WHERE 0 = 1", ", Addit.area AS deck_area_key", "", -1},
    {"SELECT area_index, area_name FROM Area WHERE 0 = 1", ", Area.area_name AS deck_area",
     " LEFT JOIN Area ON Area.area_index = Addit.area", Area},
    {"SELECT card_index, artefact FROM Addit WHERE 0 = 1", ", Addit.artefact AS deck_artefact_key", "", -1},
    {"SELECT artef_index, artef_name FROM Artef WHERE 0 = 1", ", Artef.artef_name AS deck_artefact",
     " LEFT JOIN Artef ON Artef.artef_index = Addit.artefact", Artefact},
    {"SELECT card_index, hero FROM Addit WHERE 0 = 1", ", Addit.hero AS deck_hero_key", "", -1},
    {"SELECT hero_index, hero_name FROM Heroes WHERE 0 = 1", ", Heroes.hero_name AS deck_hero",
     " LEFT JOIN Heroes ON Heroes.hero_index = Addit.hero", Hero},
};

// Whether a card's value of an Addit lookup is a real one, not the "none"
// row: none is no Addit row at all, the key -1, or a row named "нет" (the
// same rule the search's yes/no fields follow).
bool isSome(db::Field* key, db::Field* name) {
    if (!key) return false;
    const std::optional<int> value = wholeOf(*key);
    if (!value || *value == -1) return false;
    static const cp1251::Text kNone = FoldName(cp1251::ru("нет"));
    return !name || FoldName(name->AsString()) != kNone;
}

}  // namespace

CardCatalog LoadCardCatalog(db::Connection& connection) {
    bool present[PartCount] = {};
    bool addit = false;
    for (int i = 0; i < PartCount; ++i) {
        present[i] = (kParts[i].needs < 0 || present[kParts[i].needs]) && readable(connection, kParts[i].probe);
        addit = addit || (present[i] && (i == Area || i == Artefact || i == Hero));
    }
    std::string columns =
        "SELECT Cards.card_index AS deck_key, Cards.card_name AS deck_name, "
        "Cards.card_nset AS deck_set_key, Sets.set_name AS deck_set, "
        "Cards.card_type AS deck_type_key, Type.type_name AS deck_type, "
        "Elements.elem_name AS deck_element, Fulls.cost AS deck_cost";
    // Left joins: a card keeps its place in a deck even when a lookup row
    // is missing.
    std::string joins =
        "FROM Cards LEFT JOIN Sets ON Sets.set_index = Cards.card_nset "
        "LEFT JOIN Type ON Type.type_index = Cards.card_type "
        "LEFT JOIN Elements ON Elements.elem_index = Cards.card_elements "
        "LEFT JOIN Fulls ON Fulls.card_index = Cards.card_index";
    if (addit) joins += " LEFT JOIN Addit ON Addit.card_index = Cards.card_index";
    for (int i = 0; i < PartCount; ++i)
        if (present[i]) {
            columns += kParts[i].columns;
            joins += kParts[i].join;
        }

    db::Query query(connection);
    query.SQL = {cp1251::Text::FromAscii(columns), cp1251::Text::FromAscii(joins)};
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
    // Null where the database lacks the part.
    db::Field* number = query.FindField("deck_number");
    db::Field* rarity = query.FindField("deck_rarity");
    db::Field* areaKey = query.FindField("deck_area_key");
    db::Field* area = query.FindField("deck_area");
    db::Field* artefactKey = query.FindField("deck_artefact_key");
    db::Field* artefact = query.FindField("deck_artefact");
    db::Field* heroKey = query.FindField("deck_hero_key");
    db::Field* hero = query.FindField("deck_hero");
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
        if (number) card.number = number->AsString();
        if (rarity) card.rarity = rarity->AsString();
        card.terrain = isSome(areaKey, area);
        card.artefact = isSome(artefactKey, artefact);
        card.hero = isSome(heroKey, hero);
        if (card.hero && hero) card.heroKind = hero->AsString();
        cards.push_back(std::move(card));
    }
    query.Close();
    return CardCatalog(std::move(cards));
}

}  // namespace decks
