#include "search/CardSearch.h"

#include "platform/Dataset.h"

namespace search {

std::optional<int> SearchCardList(SearchIndex& index, db::Query& cardList, std::string_view query) {
    std::optional<std::vector<std::int64_t>> keys = index.Find(query);
    if (!keys) {
        EndCardSearch(cardList);
        return std::nullopt;
    }
    cardList.SetKeyFilter(kCardKeyField, std::move(*keys));
    return cardList.Active() ? cardList.RecordCount() : 0;
}

void EndCardSearch(db::Query& cardList) { cardList.ClearKeyFilter(); }

}  // namespace search
