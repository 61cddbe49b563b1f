#pragma once
// The card list: the four clauses of the card list query, the twelve
// IN-lists of the filter dimensions and the operations that build them.
//
// The main window owns this state for the whole run; it is kept here, apart
// from any window, so that it runs and is tested without a display.

#include <array>
#include <functional>
#include <string>

#include "data/CSet.h"

namespace data {

class CardData;

// The SQL literal of the key at the lookup's current row, for an IN-list:
// a whole number as plain decimal, another number in its exact decimal
// form, any other value as a quoted SQL text literal, so that no value
// from the file can change what the SQL does.
//   7 -> 7     2.5 -> 2.5     O'Hara -> 'O''Hara'
std::string SqlKeyLiteral(const db::Field& key);

class CardList {
public:
    static constexpr int kDimensions = 12;

    explicit CardList(CardData& dataModule);

    // Lines 0 to 3 of the card list query.
    std::string sqlSelect, sqlFrom, sqlWhere, sqlOrder;
    // The IN-lists of the twelve filter dimensions.
    std::string inElem, inSet, inRar, inType, inGold, inSilver, inAut, inArea, inArtef, inHero, inGhost, inSymb;
    // The filter dimensions, in the order of their set-up.
    std::array<CSet, kDimensions> filterSets;

    // Sets up the twelve dimensions with their lists of blocked values
    // (element, rarity, set, type, gold, silver, author, terrain, hero,
    // artefact, symbiote, incorporeal; a box may be null where no window
    // exists), then calls `enableTimer`, which arms the deferred start-up.
    void SetupFilterSets(const std::array<BlockedList*, kDimensions>& boxes, const std::function<void()>& enableTimer);

    // The clauses as the deferred start-up sets them: the select list, the
    // FROM text, no WHERE clause yet, ordered by name then set.
    void ResetClauses();

    // Rewrites the IN-list of one dimension from its lookup, "(NULL" then
    // ",key" per row then ")"; the lookup ends on its last row.
    void BuildInList(CSet set);

    // Rebuilds sqlWhere from the twelve IN-lists and reopens the card list
    // query with the four clauses; it stands on its first row.
    void ComposeCardQuery();

    // The deferred start-up's work on the card list: the clauses, the
    // twelve IN-lists in dimension order, one composition.
    void ComposeInitialList();

    CardData& dataModule() const { return dataModule_; }

private:
    CardData& dataModule_;
};

}  // namespace data
