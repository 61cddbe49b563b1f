#pragma once
// Moving one value of a filter dimension between its lookup (the values
// still shown) and its list of blocked values, and recomposing the card
// list.  The filter window's block and unblock handlers run these; they
// need no window.
//
// Both rewrite the same three things together: the dimension's IN-list,
// line 2 of its lookup query, and the entries of its blocked list.

#include "data/CardList.h"

namespace data {

// Blocks the value at the lookup's current row:
//   1. appends an entry with the row's name and a CFilter holding its key
//      (as a whole number, and its exact value as an SQL literal);
//   2. rewrites the IN-list as "(0" then ",key" for every other row, in the
//      lookup's order, then ")": keys 1,2,3 blocking 2 -> (0,1,3); rows are
//      told apart by their exact key, so blocking 2.5 keeps 2 and 3;
//   3. reopens the lookup with line 2 "WHERE <keyField> in <IN-list>" and
//      puts it back on the row number it stood on, which now holds the row
//      that followed the blocked one (the last row when the blocked one was
//      last);
//   4. recomposes the card list.
// The opener 0 is itself a key: a row whose key is 0 stays in the lookup
// and stays admitted after its block.  A lookup without rows blocks
// nothing: there is no current value, so nothing changes.
void BlockValue(CardList& cards, CSet set);

// Unblocks the selected entry of the blocked list; with none selected it
// does nothing.  The IN-list becomes "(NULL" then ",key" for every row the
// lookup still shows, then the restored key last, in its exact value:
// (NULL,1,3,2), (NULL,2,3,2.5), (NULL,1,'X').  The lookup
// reopens with that list on line 2 and stands on its first row, with the
// restored value back at its place in the lookup's order.  The entry is
// removed and the card list recomposed.
void UnblockValue(CardList& cards, CSet set);

}  // namespace data
