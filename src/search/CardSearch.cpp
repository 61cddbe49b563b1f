/*
 * Turns an index search into a key filter on the card list, or clears that filter when there are
 * no keys.
 */
#include "search/CardSearch.h"

#include "platform/Dataset.h"

namespace search {

CardSearchResult SearchCards(SearchIndex& index, db::Query& cardList, std::string_view query) {
    SearchIndex::Result found = index.Search(query);
    CardSearchResult result;
    result.note = found.Note();
    // Without a key set, count stays nullopt, though the note is already filled in.
    if (!found.keys) {
        EndCardSearch(cardList);
        return result;
    }
    cardList.SetKeyFilter(kCardKeyField, std::move(*found.keys));
    // Counted after filtering; an inactive list gives 0, not nullopt, which means the search
    // ended.
    result.count = cardList.Active() ? cardList.RecordCount() : 0;
    return result;
}

std::optional<int> SearchCardList(SearchIndex& index, db::Query& cardList, std::string_view query) {
    return SearchCards(index, cardList, query).count;
}

void EndCardSearch(db::Query& cardList) { cardList.ClearKeyFilter(); }

}  // namespace search
