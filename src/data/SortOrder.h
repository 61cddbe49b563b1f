#pragma once
// The orders of the card list: the ORDER BY line (line 3) of the card list
// query for each field and direction the sort window offers.  Cards equal
// in the field go by name, then by set, both ascending.
//   Name, Ascending   -> ORDER BY card_name ASC, card_nset ASC
//   Cost, Descending  -> ORDER BY type_index DESC, cost DESC, card_name ASC, card_nset ASC
// By cost the type comes first, so that the silver cards stand apart from
// the gold ones whatever their costs.

#include <string>

#include "platform/Cp1251.h"

namespace data {

enum class SortField { Name, Cost, Life, Moves };
enum class SortDirection { Ascending, Descending };

inline constexpr int kSortFieldCount = 4;
inline constexpr int kSortDirectionCount = 2;

const cp1251::Text& OrderByLine(SortField field, SortDirection direction);

}  // namespace data
