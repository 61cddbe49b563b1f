#include "data/CardData.h"

namespace data {

namespace cardsql {
const cp1251::Text kSelectList =
    "SELECT Addit.*, Area.*, Artef.*, Author.*, Cards.*, Elements.*, Fulls.*, ghost.*, Heroes.*, Rarity.*, Sets.*, "
    "Symbiotic.*, Type.*";
const cp1251::Text kFromText =
    "FROM Type INNER JOIN (Symbiotic INNER JOIN (Sets INNER JOIN (Rarity INNER JOIN (Heroes INNER JOIN (ghost INNER "
    "JOIN ((Author INNER JOIN Fulls ON Author.author_index = Fulls.Author) INNER JOIN (Elements INNER JOIN ((Artef "
    "INNER JOIN (Area INNER JOIN Addit ON Area.area_index = Addit.area) ON Artef.artef_index = Addit.artefact) INNER "
    "JOIN Cards ON Addit.card_index = Cards.card_index) ON Elements.elem_index = Cards.card_elements) ON "
    "(Addit.card_index = Fulls.card_index) AND (Fulls.card_index = Cards.card_index)) ON ghost.ghost_index = "
    "Addit.ghost) ON Heroes.hero_index = Addit.hero) ON Rarity.rar_index = Cards.card_rarity) ON Sets.set_index = "
    "Cards.card_nset) ON Symbiotic.Symb_index = Addit.symb) ON Type.type_index = Cards.card_type ";
const cp1251::Text kCreationOrder = "ORDER BY card_name, card_nset";
const cp1251::Text kEditionLabel = "SELECT * FROM Common WHERE index=1";
}  // namespace cardsql

namespace {

// The lookup of one attribute, as FilterAttribute describes it:
//   Element  SELECT * / FROM elements / WHERE elem_index is not null / ORDER BY elem_name
//   Gold     SELECT distinct(cost) / FROM Fulls INNER JOIN Cards ON Fulls.card_index = Cards.card_index /
//            WHERE cost is not null / AND card_type=2 / ORDER BY cost
db::SqlLines lookupSql(const FilterAttribute& attribute) {
    using cp1251::Text;
    const Text key = Text::FromAscii(attribute.keyColumn);
    // Both shapes below keep this at index 2, the line that reopenLookup overwrites when a value
    // is blocked. A cost's card type therefore has a line of its own: written in here, it would be
    // lost at the first block.
    const Text where = "WHERE " + key + " is not null";
    const Text order = "ORDER BY " + Text::FromAscii(attribute.lookupOrder);
    if (attribute.lookupTable) return {"SELECT *", "FROM " + Text::FromAscii(attribute.lookupTable), where, order};
    const Text cards = Text::FromAscii(attribute.cardTable);
    return {"SELECT distinct(" + key + ")",
            "FROM " + cards + " INNER JOIN Cards ON " + cards + ".card_index = Cards.card_index", where,
            "AND " + Text::FromAscii(attribute.cardType), order};
}

}  // namespace

// Runs in opening order but stores by attribute index: Hero is made last, at place 11, and lands
// in slot 8. The opening places cover every attribute, so no slot stays null.
CardData::Lookups CardData::makeLookups(db::Connection& connection) {
    Lookups lookups;
    for (Attribute attribute : LookupOrder())
        lookups[static_cast<size_t>(Index(attribute))] = std::make_unique<db::Query>(connection);
    return lookups;
}

CardData::LookupSources CardData::makeLookupSources(const Lookups& lookups) {
    LookupSources sources;
    for (Attribute attribute : LookupOrder()) {
        const auto at = static_cast<size_t>(Index(attribute));
        sources[at] = std::make_unique<db::DataSource>(*lookups[at], AttributeRow(attribute).editableGrid);
    }
    return sources;
}

// Members are initialised in declaration order, whatever this list says: the connection, then
// lookups_, then lookupSources_, which dereferences the queries held by lookups_.
CardData::CardData(const std::filesystem::path& databaseFile)
    : lookups_(makeLookups(ADOConnection1)), lookupSources_(makeLookupSources(lookups_)) {
    ADOFAQ.SQL = {"SELECT cards.*, FAQ.*", "FROM FAQ INNER JOIN Cards ON FAQ.card_index=Cards.card_index",
                  "ORDER BY cards.card_name;"};
    ADOFAQ.SetFiltered(true);  // with an empty filter: every row visible
    ADOGlobal.SQL = {cardsql::kSelectList, cardsql::kFromText, "", cardsql::kCreationOrder};
    for (Attribute attribute : LookupOrder()) Lookup(attribute).SQL = lookupSql(AttributeRow(attribute));

    ADOConnection1.DataSource = databaseFile;
    ADOConnection1.Open();
    ADOFAQ.Open();
    ADOGlobal.Open();
    for (Attribute attribute : LookupOrder()) Lookup(attribute).Open();
}

cp1251::Text CardData::EditionLabel() {
    ADOCommon.Close();
    ADOCommon.SQL.SetText(cardsql::kEditionLabel);
    ADOCommon.Open();
    // Held in a Text of its own, because the query is closed before the label is returned.
    cp1251::Text label = ADOCommon.FieldByName("data").AsString();
    ADOCommon.Close();
    return label;
}

}  // namespace data
