/*
 * Lets a card's key through only as plain digits with an optional minus, and otherwise throws an
 * error naming the card.
 */
#include "pages/CardKey.h"

#include "platform/Cp1251.h"

namespace pages {

bool IsWholeNumberKey(const cp1251::Text& text) {
    std::string_view key = text.View();
    if (!key.empty() && key.front() == '-') key.remove_prefix(1);
    if (key.empty()) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    return true;
}

cp1251::Text CardKeyOf(db::Query& cardRow) {
    cp1251::Text key = cardRow.FieldByName("cards.card_index").AsString();
    if (IsWholeNumberKey(key)) return key;
    // FindField gives null for a missing column, so a row without card_name still ends in
    // BadCardKey, with an empty name.
    db::Field* name = cardRow.FindField("card_name");
    cp1251::Text card = name ? name->AsString() : cp1251::Text();
    using cp1251::ru;
    throw BadCardKey(ru("Карта «") + card + ru("» не может быть записана: её ключ card_index «") + key +
                     ru("» не целое число"));
}

}  // namespace pages
