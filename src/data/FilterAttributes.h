#pragma once
// The filter attributes of the card list, one row each: what the data
// module's lookups select, what the card list's IN-lists filter, where the
// filter window shows each attribute and how it names its controls, and
// which names the search reads.  Everything that handles the attributes
// one by one goes through this table; a new attribute is one more id and
// one more row.
//
// The rows stand in the order of the ids, which is the order of the card
// list's filter dimensions (CardList::filterSets).  The other orders the
// attributes are taken in are places held by each row.

#include <vector>

namespace data {

// The filter attributes, in the order of the rows of kFilterAttributes.
enum class Attribute {
    Element, Rarity, Set, Type, Gold, Silver, Author, Terrain, Hero, Artefact, Symbiote, Incorporeal
};

inline constexpr int kAttributeCount = 12;

constexpr int Index(Attribute attribute) { return static_cast<int>(attribute); }

struct FilterAttribute {
    Attribute id;
    // The grid's column title, which the accessible names of its controls
    // repeat.  UTF-8, as the source is written; cp1251::ru gives the core's
    // Windows-1251 text.
    const char* caption;

    // The lookup: the values of the attribute, as the filter window shows
    // them.  Line 2 of its query is the WHERE line that blocking rewrites.
    //   SELECT *  /  FROM <lookupTable>  /  WHERE <keyColumn> is not null  /  ORDER BY <lookupOrder>
    // An attribute without a table of its own (a cost) looks up the
    // distinct values of its card column among the cards of its card type:
    //   SELECT distinct(<keyColumn>)  /  FROM <cardTable> INNER JOIN Cards ON <cardTable>.card_index = Cards.card_index
    //   /  WHERE <keyColumn> is not null  /  AND <cardType>  /  ORDER BY <lookupOrder>
    const char* lookupTable;  // null: the distinct values of the card column
    const char* keyColumn;    // the key, also the card list's column that its IN-list filters
    const char* nameColumn;   // the text of an entry of its blocked values
    const char* shownColumn;  // the column its grid shows
    const char* lookupOrder;  // the order of the lookup, and so of its grid's rows
    bool editableGrid;        // its data source lets a grid start an edit (AutoEdit)

    // The card's own value of the attribute: where it stands in the card
    // tables, and the card type it belongs to ("card_type=2": the cost of
    // a gold card), null when every card has it.
    const char* cardTable;
    const char* cardColumn;
    const char* cardType;

    // The filter window: the tab, the column in the tab and the row in the
    // column (all 0-based, rows from the top), and the stem of the controls'
    // object names: "DBG" + stem (unless gridName says otherwise),
    // "bt" + stem + "For", "bt" + stem + "Back", "LB" + stem.
    int tab, column, row;
    const char* stem;
    const char* gridName;  // null: "DBG" + stem

    // Places in the orders other than the table's (0-based):
    int openingPlace;  // among the data module's lookups, created and opened in this order
    int clausePlace;   // among the clauses of the card list's WHERE line
    // Among the names of a card's values that the search reads (the
    // author's in the card's author text, the others in its other text, in
    // this order); -1 when its values are not searched.
    int searchPlace;
};

inline constexpr FilterAttribute kFilterAttributes[kAttributeCount] = {
    // id, caption,
    //   lookup table, key, name, shown, order, editable grid,
    //   card table, card column, card type,
    //   tab, column, row, stem, grid name,  opening, clause, search
    {Attribute::Element, "Стихия",
     "elements", "elem_index", "elem_name", "elem_name", "elem_name", false,
     "Cards", "card_elements", nullptr,
     0, 0, 0, "Elem", nullptr, 0, 0, 1},
    {Attribute::Rarity, "Редкость",
     "Rarity", "rar_index", "rar_name", "rar_name", "rar_index", false,
     "Cards", "card_rarity", nullptr,
     0, 1, 0, "Rar", nullptr, 2, 2, 3},
    {Attribute::Set, "Сет",
     "Sets", "set_index", "set_name", "set_name", "set_index", false,
     "Cards", "card_nset", nullptr,
     0, 1, 1, "Set", nullptr, 1, 1, 0},
    {Attribute::Type, "Тип карты",
     "Type", "type_index", "type_name", "type_name", "type_index", false,
     "Cards", "card_type", nullptr,
     0, 0, 1, "Type", nullptr, 3, 3, 2},
    {Attribute::Gold, "Золото",
     nullptr, "cost", "cost", "cost", "cost", false,
     "Fulls", "cost", "card_type=2",
     1, 0, 0, "Gold", nullptr, 4, 4, -1},
    {Attribute::Silver, "Серебро",
     nullptr, "cost", "cost", "cost", "cost", false,
     "Fulls", "cost", "card_type=1",
     1, 0, 1, "Silver", "DBGrid1", 5, 5, -1},
    {Attribute::Author, "Автор",
     "Author", "author_index", "author_name", "author_name", "author_name", false,
     "Fulls", "Author", nullptr,
     1, 1, 0, "Aut", nullptr, 6, 6, 4},
    {Attribute::Terrain, "Местности",
     "Area", "area_index", "area_name", "area_name", "area_index", true,
     "Addit", "area", nullptr,
     2, 0, 0, "Area", nullptr, 7, 7, 5},
    {Attribute::Hero, "Герои",
     "Heroes", "hero_index", "hero_name", "hero_name", "hero_name", true,
     "Addit", "hero", nullptr,
     2, 0, 1, "Hero", nullptr, 11, 8, 7},
    {Attribute::Artefact, "Артефакты",
     "Artef", "artef_index", "artef_name", "artef_name", "artef_index", true,
     "Addit", "artefact", nullptr,
     2, 1, 2, "Artef", nullptr, 8, 10, 6},
    // The grid shows each symbiote's explanation; a blocked entry its name.
    {Attribute::Symbiote, "Симбиоты",
     "Symbiotic", "symb_index", "symb_name", "SYmb_text", "symb_index", true,
     "Addit", "symb", nullptr,
     2, 1, 0, "Symb", nullptr, 10, 11, 8},
    {Attribute::Incorporeal, "Бестелесные",
     "Ghost", "ghost_index", "ghost_name", "ghost_name", "ghost_index", true,
     "Addit", "ghost", nullptr,
     2, 1, 1, "Ghost", nullptr, 9, 9, -1},
};

constexpr const FilterAttribute& AttributeRow(Attribute attribute) { return kFilterAttributes[Index(attribute)]; }

// The attributes in the order the data module creates and opens their
// lookups.
const std::vector<Attribute>& LookupOrder();
// The attributes in the order of their clauses in the card list's WHERE.
const std::vector<Attribute>& ClauseOrder();
// The searched attributes, in the order their names stand in a card's
// searchable texts.
const std::vector<Attribute>& SearchOrder();

namespace detail {

// Whether the places `place` of the rows are 0, 1, 2... in some order,
// leaving out the rows whose place is -1 when `someLeftOut`.
constexpr bool isOrder(int FilterAttribute::*place, bool someLeftOut = false) {
    int count = 0;
    for (const FilterAttribute& row : kFilterAttributes)
        if (!(someLeftOut && row.*place == -1)) ++count;
    for (int wanted = 0; wanted < count; ++wanted) {
        int found = 0;
        for (const FilterAttribute& row : kFilterAttributes) found += row.*place == wanted;
        if (found != 1) return false;
    }
    return true;
}

constexpr bool rowsAreInIdOrder() {
    for (int i = 0; i < kAttributeCount; ++i)
        if (Index(kFilterAttributes[i].id) != i) return false;
    return true;
}

constexpr bool placesInTheWindowAreDistinct() {
    for (const FilterAttribute& a : kFilterAttributes)
        for (const FilterAttribute& b : kFilterAttributes)
            if (&a != &b && a.tab == b.tab && a.column == b.column && a.row == b.row) return false;
    return true;
}

// A lookup without a table of its own selects among the cards of one
// type; a searched attribute reads its names from its lookup table.
constexpr bool lookupsCanBeBuilt() {
    for (const FilterAttribute& row : kFilterAttributes) {
        if (!row.lookupTable && !row.cardType) return false;
        if (row.searchPlace >= 0 && !row.lookupTable) return false;
    }
    return true;
}

}  // namespace detail

static_assert(detail::rowsAreInIdOrder(), "each row stands at the index of its id");
static_assert(detail::isOrder(&FilterAttribute::openingPlace), "opening places are 0..count-1, once each");
static_assert(detail::isOrder(&FilterAttribute::clausePlace), "clause places are 0..count-1, once each");
static_assert(detail::isOrder(&FilterAttribute::searchPlace, true), "search places are 0..n-1, once each, or -1");
static_assert(detail::placesInTheWindowAreDistinct(), "no two attributes share a place in the filter window");
static_assert(detail::lookupsCanBeBuilt(), "every lookup has a table or a card type");

}  // namespace data
