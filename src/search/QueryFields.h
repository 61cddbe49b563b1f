#pragma once
// The fields of the search's query language: the Russian names a player
// types before ':' (or before a comparison), and what each one searches.
//
// The attribute fields are the filter attributes of data/FilterAttributes.h
// that have a lookup table: this table adds only their Russian names and
// how a value is read; their columns and lookups stay in that table.  The
// number fields compare a number of the card: its cost in whichever coin
// (цена), the cost of a gold or a silver card (золото, серебро: the two
// cost attributes of that table), its lives and its moves.
//
// What a card's numbers are, read from the card tables (the card page
// prints the same):
//   цена        Fulls.cost, every card;
//   золото      the cost of a gold card (card_type 2), серебро of a silver one (1);
//   жизнь       Fulls.Life, except on a terrain (area not -1): a terrain
//               has no lives, its page prints none;
//   ходы        Fulls.Move, on a creature only: a terrain and an artefact
//               have no moves, and -2 (flying) and -1 ("x") are no number.
// A card without the number never matches a comparison on it.
//
// The yes/no attributes (местность, артефакт, герой, симбионт, бесплотный)
// hold, beside the value a card has (Лес, Оружие, Чародей, Наездник,
// Призрак...), a row that stands for "none": keyed -1, named "нет".  Their
// fields take "да" (any value but none) and "нет" (none) besides the names.
// The names are matched without regard to case; "ё" is "е".

#include <array>
#include <string_view>

#include "data/FilterAttributes.h"

namespace search {

// The columns of the text index a word may be limited to.
enum class Field { Any, Name, Text, Faq, Author };

// What follows a field's name.
enum class FieldKind {
    Words,   // words of the card's texts, in one column of the index: имя:страж
    Lookup,  // a value of a filter attribute, by the words of its name: стихия:пламя
    YesNo,   // the same, and да / нет: whether the card has one at all: герой:да
    Number,  // a number, compared: цена<=3
    KeySet,  // a set of cards the program names at run time: колода:можно
};

// The numbers a card is compared by.
enum class Number { Cost, Gold, Silver, Life, Moves };
inline constexpr int kNumberCount = 5;

struct QueryField {
    const char* name;  // folded: lower case, "е" for "ё"; UTF-8
    FieldKind kind;
    Field words = Field::Any;                            // Words: the index column
    data::Attribute attribute = data::Attribute::Element;  // Lookup, YesNo
    Number number = Number::Cost;                        // Number
    bool alias = false;  // a second name of the field before it: not listed in the notes
    const char* values = nullptr;  // KeySet: the name of the set it gives (one), for the notes
};

using data::Attribute;

inline constexpr QueryField kQueryFields[] = {
    {"имя", FieldKind::Words, Field::Name},
    {"текст", FieldKind::Words, Field::Text},
    {"чаво", FieldKind::Words, Field::Faq},
    {"стихия", FieldKind::Lookup, Field::Any, Attribute::Element},
    {"тип", FieldKind::Lookup, Field::Any, Attribute::Type},
    {"сет", FieldKind::Lookup, Field::Any, Attribute::Set},
    {"набор", FieldKind::Lookup, Field::Any, Attribute::Set, Number::Cost, true},
    {"редкость", FieldKind::Lookup, Field::Any, Attribute::Rarity},
    {"художник", FieldKind::Lookup, Field::Any, Attribute::Author},
    {"автор", FieldKind::Lookup, Field::Any, Attribute::Author, Number::Cost, true},
    {"местность", FieldKind::YesNo, Field::Any, Attribute::Terrain},
    {"артефакт", FieldKind::YesNo, Field::Any, Attribute::Artefact},
    {"герой", FieldKind::YesNo, Field::Any, Attribute::Hero},
    {"симбионт", FieldKind::YesNo, Field::Any, Attribute::Symbiote},
    {"бесплотный", FieldKind::YesNo, Field::Any, Attribute::Incorporeal},
    {"цена", FieldKind::Number, Field::Any, Attribute::Element, Number::Cost},
    {"золото", FieldKind::Number, Field::Any, Attribute::Element, Number::Gold},
    {"серебро", FieldKind::Number, Field::Any, Attribute::Element, Number::Silver},
    {"жизнь", FieldKind::Number, Field::Any, Attribute::Element, Number::Life},
    {"ходы", FieldKind::Number, Field::Any, Attribute::Element, Number::Moves},
    // The cards one more copy of which the deck being built still takes.
    // Given by the program where it has a deck (SearchIndex::SetKeySets),
    // so not listed among the fields everywhere usable.
    {"колода", FieldKind::KeySet, Field::Any, Attribute::Element, Number::Cost, false, "можно"},
};

// A number field's column: where the card tables hold it, and the column
// of the index's table of card values that holds it for a comparison.
struct NumberColumn {
    Number number;
    const char* cardTable;   // the card table it is read from
    const char* cardColumn;  // its column there
    int cardType;            // 0: every card; else only the cards of this card_type
    const char* column;      // its column among the index's card values
};

namespace detail {

// The card type of a cost attribute's clause "card_type=N".
constexpr int cardTypeOf(const char* clause) {
    int value = 0;
    for (const char* c = clause; *c; ++c) value = *c >= '0' && *c <= '9' ? value * 10 + (*c - '0') : 0;
    return value;
}

}  // namespace detail

inline constexpr NumberColumn kNumberColumns[kNumberCount] = {
    {Number::Cost, data::AttributeRow(Attribute::Gold).cardTable, data::AttributeRow(Attribute::Gold).cardColumn, 0,
     "Cost"},
    {Number::Gold, data::AttributeRow(Attribute::Gold).cardTable, data::AttributeRow(Attribute::Gold).cardColumn,
     detail::cardTypeOf(data::AttributeRow(Attribute::Gold).cardType), data::AttributeRow(Attribute::Gold).stem},
    {Number::Silver, data::AttributeRow(Attribute::Silver).cardTable, data::AttributeRow(Attribute::Silver).cardColumn,
     detail::cardTypeOf(data::AttributeRow(Attribute::Silver).cardType), data::AttributeRow(Attribute::Silver).stem},
    {Number::Life, "Fulls", "Life", 0, "Life"},
    {Number::Moves, "Fulls", "Move", 0, "Move"},
};

constexpr const NumberColumn& NumberRow(Number number) { return kNumberColumns[static_cast<int>(number)]; }

// Whether the attribute is one a condition names: it has a lookup table.
constexpr bool HasLookup(Attribute attribute) { return data::AttributeRow(attribute).lookupTable != nullptr; }

// The field a folded name stands for; null when it is none.
const QueryField* FieldNamed(std::string_view folded);

// The names of the fields, for a note: "имя, текст, чаво, стихия, ...";
// the key set fields are not among them.
const char* FieldNames();
// The names of the number fields: "цена, золото, серебро, жизнь, ходы".
const char* NumberFieldNames();

namespace detail {

constexpr bool numberRowsInOrder() {
    for (int i = 0; i < kNumberCount; ++i)
        if (static_cast<int>(kNumberColumns[i].number) != i) return false;
    return true;
}

constexpr bool equal(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// The costs are one column of one card table, told apart by the card type.
constexpr bool costsShareTheirColumn() {
    const NumberColumn& cost = kNumberColumns[0];
    for (const NumberColumn& row : kNumberColumns)
        if (row.cardType != 0 && (!equal(row.cardTable, cost.cardTable) || !equal(row.cardColumn, cost.cardColumn)))
            return false;
    return kNumberColumns[1].cardType != 0 && kNumberColumns[2].cardType != 0 &&
           kNumberColumns[1].cardType != kNumberColumns[2].cardType;
}

// Every attribute with a lookup table has a field, and every attribute
// field names an attribute with a lookup table.
constexpr bool everyLookupHasAField() {
    for (const data::FilterAttribute& row : data::kFilterAttributes) {
        if (!row.lookupTable) continue;
        bool named = false;
        for (const QueryField& field : kQueryFields)
            named |= (field.kind == FieldKind::Lookup || field.kind == FieldKind::YesNo) && field.attribute == row.id;
        if (!named) return false;
    }
    for (const QueryField& field : kQueryFields)
        if ((field.kind == FieldKind::Lookup || field.kind == FieldKind::YesNo) && !HasLookup(field.attribute))
            return false;
    return true;
}

}  // namespace detail

static_assert(detail::numberRowsInOrder(), "each number row stands at the index of its number");
static_assert(detail::costsShareTheirColumn(), "gold and silver are the cost of a card of one type each");
static_assert(detail::everyLookupHasAField(), "every attribute with a lookup has a field, and only those");

}  // namespace search
