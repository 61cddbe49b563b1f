#pragma once
// A search applied to the card list: the list query keeps its SQL (the
// blocks of the filter window and the chosen sort) and is narrowed, by the
// dataset layer's key filter, to the cards the index found.  Both hold:
// a card is listed when its row passes the SQL and its key was found.  The
// key filter outlives every reopening of the list, so blocking, unblocking
// and sorting act on the narrowed list.

#include <optional>
#include <string_view>

#include "search/SearchIndex.h"

namespace db {
class Query;
}

namespace search {

// The card list's key field, as its rows read it.
inline constexpr const char* kCardKeyField = "cards.card_index";

// Narrows the card list to the cards matching `query`; the current card
// stays current if it matches, else the first match becomes current.  The
// result is the number of listed cards found.  A query with nothing to
// search for (empty, punctuation only) ends the search instead: nullopt.
std::optional<int> SearchCardList(SearchIndex& index, db::Query& cardList, std::string_view query);

// Gives back the whole list that the SQL gives.
void EndCardSearch(db::Query& cardList);

}  // namespace search
