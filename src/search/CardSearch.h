#pragma once
// A search applied to the card list: the list query keeps its SQL (the
// blocks of the filter window and the chosen sort) and is narrowed, by the
// dataset layer's key filter, to the cards the index found.  Both hold:
// a card is listed when its row passes the SQL and its key was found.  The
// key filter outlives every reopening of the list, so blocking, unblocking
// and sorting act on the narrowed list.

#include <optional>
#include <string>
#include <string_view>

#include "search/SearchIndex.h"

namespace db {
class Query;
}

namespace search {

// The card list's key field, as its rows read it.
inline constexpr const char* kCardKeyField = "cards.card_index";

// What a search of the card list shows: the number of listed cards found
// (nullopt: the query had nothing to search for, the search ended), and
// the note on the parts of the query not understood, in Russian, UTF-8
// ("Не понимаю «цвет:». Можно: ..."; empty when all was understood).
struct CardSearchResult {
    std::optional<int> count;
    std::string note;
};

// Narrows the card list to the cards matching `query`; the current card
// stays current if it matches, else the first match becomes current.  A
// query with nothing to search for (empty, punctuation only) ends the
// search instead.  A query of nothing but parts not understood finds no
// card, and says why.
CardSearchResult SearchCards(SearchIndex& index, db::Query& cardList, std::string_view query);

// The same, without the note.
std::optional<int> SearchCardList(SearchIndex& index, db::Query& cardList, std::string_view query);

// Gives back the whole list that the SQL gives.
void EndCardSearch(db::Query& cardList);

}  // namespace search
