#include "data/CardData.h"

namespace data {

namespace cardsql {
const std::string kSelectList =
    "SELECT Addit.*, Area.*, Artef.*, Author.*, Cards.*, Elements.*, Fulls.*, ghost.*, Heroes.*, Rarity.*, Sets.*, "
    "Symbiotic.*, Type.*";
const std::string kFromText =
    "FROM Type INNER JOIN (Symbiotic INNER JOIN (Sets INNER JOIN (Rarity INNER JOIN (Heroes INNER JOIN (ghost INNER "
    "JOIN ((Author INNER JOIN Fulls ON Author.author_index = Fulls.Author) INNER JOIN (Elements INNER JOIN ((Artef "
    "INNER JOIN (Area INNER JOIN Addit ON Area.area_index = Addit.area) ON Artef.artef_index = Addit.artefact) INNER "
    "JOIN Cards ON Addit.card_index = Cards.card_index) ON Elements.elem_index = Cards.card_elements) ON "
    "(Addit.card_index = Fulls.card_index) AND (Fulls.card_index = Cards.card_index)) ON ghost.ghost_index = "
    "Addit.ghost) ON Heroes.hero_index = Addit.hero) ON Rarity.rar_index = Cards.card_rarity) ON Sets.set_index = "
    "Cards.card_nset) ON Symbiotic.Symb_index = Addit.symb) ON Type.type_index = Cards.card_type ";
const std::string kCreationOrder = "ORDER BY card_name, card_nset";
const std::string kEditionLabel = "SELECT * FROM Common WHERE index=1";
}  // namespace cardsql

namespace {
// A lookup of one attribute: SELECT *, its table, its WHERE line, its order.
db::SqlLines lookup(const char* from, const char* where, const char* order) {
    return {"SELECT *", from, where, order};
}
// A cost lookup: the distinct costs of the cards of one type.
db::SqlLines costLookup(const char* cardType) {
    return {"SELECT distinct(cost)", "FROM Fulls INNER JOIN Cards ON Fulls.card_index = Cards.card_index",
            "WHERE cost is not null", cardType, "ORDER BY cost"};
}
}  // namespace

CardData::CardData(const std::string& databaseFile) {
    ADOFAQ.SQL = {"SELECT cards.*, FAQ.*", "FROM FAQ INNER JOIN Cards ON FAQ.card_index=Cards.card_index",
                  "ORDER BY cards.card_name;"};
    ADOFAQ.SetFiltered(true);  // with an empty filter: every row visible
    ADOGlobal.SQL = {cardsql::kSelectList, cardsql::kFromText, "", cardsql::kCreationOrder};
    ADOElem.SQL = lookup("FROM elements", "WHERE elem_index is not null", "ORDER BY elem_name");
    ADOSet.SQL = lookup("FROM Sets", "WHERE set_index is not null", "ORDER BY set_index");
    ADORar.SQL = lookup("FROM Rarity", "WHERE rar_index is not null", "ORDER BY rar_index");
    ADOType.SQL = lookup("FROM Type", "WHERE type_index is not null", "ORDER BY type_index");
    ADOGold.SQL = costLookup("AND card_type=2");
    ADOSilver.SQL = costLookup("AND card_type=1");
    ADOAut.SQL = lookup("FROM Author", "WHERE author_index is not null", "ORDER BY author_name");
    ADOArea.SQL = lookup("FROM Area", "WHERE area_index is not null", "ORDER BY area_index");
    ADOArtef.SQL = lookup("FROM Artef", "WHERE artef_index is not null", "ORDER BY artef_index");
    ADOGhost.SQL = lookup("FROM Ghost", "WHERE ghost_index is not null", "ORDER BY ghost_index");
    ADOSymb.SQL = lookup("FROM Symbiotic", "WHERE symb_index is not null", "ORDER BY symb_index");
    ADOHero.SQL = lookup("FROM Heroes", "WHERE hero_index is not null", "ORDER BY hero_name");

    ADOConnection1.DataSource = databaseFile;
    ADOConnection1.Open();
    for (db::Query* query : {&ADOFAQ, &ADOGlobal, &ADOElem, &ADOSet, &ADORar, &ADOType, &ADOGold, &ADOSilver, &ADOAut,
                             &ADOArea, &ADOArtef, &ADOGhost, &ADOSymb, &ADOHero})
        query->Open();
}

std::string CardData::EditionLabel() {
    ADOCommon.Close();
    ADOCommon.SQL.SetText(cardsql::kEditionLabel);
    ADOCommon.Open();
    std::string label = ADOCommon.FieldByName("data").AsString();
    ADOCommon.Close();
    return label;
}

}  // namespace data
