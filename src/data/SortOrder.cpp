/*
 * Maps a sort field and direction to a ready ORDER BY line in a fixed table, returned by
 * reference.
 */
#include "data/SortOrder.h"

#include <array>

namespace data {

const cp1251::Text& OrderByLine(SortField field, SortDirection direction) {
    // By field, then ascending before descending.
    static const std::array<cp1251::Text, kSortFieldCount * kSortDirectionCount> lines = {
        "ORDER BY card_name ASC, card_nset ASC",
        "ORDER BY card_name DESC, card_nset ASC",
        "ORDER BY type_index ASC, cost ASC, card_name ASC, card_nset ASC",
        "ORDER BY type_index DESC, cost DESC, card_name ASC, card_nset ASC",
        "ORDER BY life ASC, card_name ASC, card_nset ASC",
        "ORDER BY life DESC, card_name ASC, card_nset ASC",
        "ORDER BY move ASC, card_name ASC, card_nset ASC",
        "ORDER BY move DESC, card_name ASC, card_nset ASC",
    };
    // Cost, Descending gives 1 * 2 + 1 = 3, the fourth line. The table must follow the order of
    // both enums; at() throws for an index outside it.
    return lines.at(static_cast<size_t>(static_cast<int>(field) * kSortDirectionCount + static_cast<int>(direction)));
}

}  // namespace data
