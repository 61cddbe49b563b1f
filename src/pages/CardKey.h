#pragma once
// The key of a card row, cards.card_index, as the card pages use it: in the
// FAQ filter and as the file name of the card's page.
//
// The key comes from the database file and becomes part of a file path, so
// only a whole number may be used: an optional minus sign and one or more
// ASCII digits, nothing else.  "1234" and "-7" are keys; "", "12a",
// "../x", " 5", "+5" and "1.5" are not.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Dataset.h"

namespace pages {

// A card whose key is not a whole number.  The message (Windows-1251)
// names the card and the key.
class BadCardKey : public cp1251::Error {
public:
    using cp1251::Error::Error;
};

bool IsWholeNumberKey(const cp1251::Text& key);

// The field "cards.card_index" of the current row, read as text.  Throws
// BadCardKey, naming the row's card_name, when it is not a whole number;
// the dataset layer's error when the field is missing.
cp1251::Text CardKeyOf(db::Query& cardRow);

}  // namespace pages
