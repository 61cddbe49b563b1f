#pragma once
// The card list: the four clauses of the card list query, the IN-lists of
// the filter attributes and the operations that build them.
//
// The main window owns this state for the whole run; it is kept here, apart
// from any window, so that it runs and is tested without a display.

#include <array>
#include <functional>
#include <string>

#include "data/CSet.h"
#include "data/FilterAttributes.h"

namespace data {

class CardData;

// The SQL literal of the key at the lookup's current row, for an IN-list:
// a whole number as plain decimal, another number in its exact decimal
// form, any other value as a quoted SQL text literal, so that no value
// from the file can change what the SQL does.
//   7 -> 7     2.5 -> 2.5     O'Hara -> 'O''Hara'
cp1251::Text SqlKeyLiteral(const db::Field& key);

// The IN-list of each filter attribute, by attribute.
using InLists = std::array<cp1251::Text, kAttributeCount>;

// The WHERE line of the card list query: the key column of each attribute
// in its IN-list, in the attributes' clause order, joined by AND.  The
// attributes of one card type (the costs) make one clause together, at the
// place of the first of them, that admits a card by the list of its type:
//   WHERE elem_index in (NULL,1,2) AND set_index in (NULL,1) AND ... AND
//   ((card_type=2 AND cost in (NULL,3)) OR (card_type=1 AND cost in (0,1))) AND author_index in ...
cp1251::Text WhereLine(const InLists& inLists);

class CardList {
public:
    static constexpr int kDimensions = kAttributeCount;

    explicit CardList(CardData& dataModule);

    // Lines 0 to 3 of the card list query.
    cp1251::Text sqlSelect, sqlFrom, sqlWhere, sqlOrder;
    // The IN-lists of the filter attributes.
    InLists inLists;
    cp1251::Text& InList(Attribute attribute) { return inLists[static_cast<size_t>(Index(attribute))]; }
    // The filter dimensions, by attribute.
    std::array<CSet, kDimensions> filterSets;

    // Sets up the dimension of each attribute with its list of blocked
    // values (by attribute; a box may be null where no window exists),
    // then calls `enableTimer`, which arms the deferred start-up.
    void SetupFilterSets(const std::array<BlockedList*, kDimensions>& boxes, const std::function<void()>& enableTimer);

    // The clauses as the deferred start-up sets them: the select list, the
    // FROM text, no WHERE clause yet, ordered by name then set.
    void ResetClauses();

    // Rewrites the IN-list of one dimension from its lookup, "(NULL" then
    // ",key" per row then ")"; the lookup ends on its last row.
    void BuildInList(CSet set);

    // Rebuilds sqlWhere from the IN-lists (WhereLine) and reopens the card
    // list query with the four clauses; it stands on its first row.
    void ComposeCardQuery();

    // The deferred start-up's work on the card list: the clauses, the
    // IN-lists in dimension order, one composition.
    void ComposeInitialList();

    CardData& dataModule() const { return dataModule_; }

private:
    CardData& dataModule_;
};

}  // namespace data
