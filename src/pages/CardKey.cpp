#include "pages/CardKey.h"

#include "platform/Cp1251.h"

namespace pages {

bool IsWholeNumberKey(std::string_view key) {
    if (!key.empty() && key.front() == '-') key.remove_prefix(1);
    if (key.empty()) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string CardKeyOf(db::Query& cardRow) {
    std::string key = cardRow.FieldByName("cards.card_index").AsString();
    if (IsWholeNumberKey(key)) return key;
    db::Field* name = cardRow.FindField("card_name");
    std::string card = name ? name->AsString() : std::string();
    using cp1251::ru;
    throw BadCardKey(ru("Карта «") + card + ru("» не может быть записана: её ключ card_index «") + key +
                     ru("» не целое число"));
}

}  // namespace pages
