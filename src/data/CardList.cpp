#include "data/CardList.h"

#include "data/CardData.h"

namespace data {

std::string SqlKeyLiteral(const db::Field& key) {
    // Numbers are rendered by the dataset layer itself (digits, sign,
    // point, exponent), so they cannot carry SQL; they stay bare so that
    // they compare as numbers.
    const std::string value = key.AsString();
    if (key.DataType() == db::FieldType::Integer) return value;
    if (key.DataType() == db::FieldType::Float && value.find_first_not_of("0123456789.-+e") == std::string::npos)
        return value;
    std::string literal = "'";
    for (char c : value) {
        literal += c;
        if (c == '\'') literal += '\'';
    }
    literal += '\'';
    return literal;
}

CardList::CardList(CardData& dataModule) : dataModule_(dataModule) {}

void CardList::SetupFilterSets(const std::array<BlockedList*, kDimensions>& boxes,
                               const std::function<void()>& enableTimer) {
    CardData& dm = dataModule_;
    struct Row {
        db::DataSource& source;
        const char* keyField;
        const char* nameField;
        std::string* inList;
    };
    const Row rows[kDimensions] = {
        {dm.DSElem, "elem_index", "elem_name", &inElem},        {dm.DSRar, "rar_index", "rar_name", &inRar},
        {dm.DSSet, "set_index", "set_name", &inSet},            {dm.DSType, "type_index", "type_name", &inType},
        {dm.DSGold, "cost", "cost", &inGold},                   {dm.DSSilver, "cost", "cost", &inSilver},
        {dm.DSAut, "author_index", "author_name", &inAut},      {dm.DSArea, "area_index", "area_name", &inArea},
        {dm.DSHero, "hero_index", "hero_name", &inHero},        {dm.DSArtef, "artef_index", "artef_name", &inArtef},
        {dm.DSSymb, "symb_index", "symb_name", &inSymb},        {dm.DSGhost, "ghost_index", "ghost_name", &inGhost},
    };
    for (int i = 0; i < kDimensions; ++i) {
        const Row& r = rows[i];
        // The lookup query is the data source's own data set.
        filterSets[i].Setup(&r.source.DataSet(), r.keyField, r.nameField, r.inList, boxes[i], &r.source.DataSet());
    }
    if (enableTimer) enableTimer();
}

void CardList::ResetClauses() {
    sqlSelect = cardsql::kSelectList + " ";
    sqlFrom = cardsql::kFromText;
    sqlWhere.clear();
    sqlOrder = "ORDER BY card_name ASC, card_nset ASC";
}

void CardList::BuildInList(CSet set) {
    std::string& list = *set.inList;
    list = "(NULL";
    set.dataSet->First();
    while (!set.dataSet->Eof()) {
        list += ",";
        list += SqlKeyLiteral(set.dataSet->FieldByName(set.keyField));
        set.dataSet->Next();
    }
    list += ")";
}

void CardList::ComposeCardQuery() {
    sqlWhere = "WHERE elem_index in " + inElem;
    sqlWhere += " AND set_index in " + inSet;
    sqlWhere += " AND rar_index in " + inRar;
    sqlWhere += " AND type_index in " + inType;
    sqlWhere += " AND ((card_type=2 AND cost in " + inGold + ")";
    sqlWhere += " OR (card_type=1 AND cost in " + inSilver + "))";
    sqlWhere += " AND author_index in " + inAut;
    sqlWhere += " AND area_index in " + inArea;
    sqlWhere += " AND hero_index in " + inHero;
    sqlWhere += " AND ghost_index in " + inGhost;
    sqlWhere += " AND artef_index in " + inArtef;
    sqlWhere += " AND symb_index in " + inSymb;

    db::Query& cards = dataModule_.ADOGlobal;
    cards.Close();
    cards.SQL.Set(0, sqlSelect);
    cards.SQL.Set(1, sqlFrom);
    cards.SQL.Set(2, sqlWhere);
    cards.SQL.Set(3, sqlOrder);
    cards.Open();
}

void CardList::ComposeInitialList() {
    ResetClauses();
    for (int i = 0; i < kDimensions; ++i) BuildInList(filterSets[i]);
    ComposeCardQuery();
}

}  // namespace data
