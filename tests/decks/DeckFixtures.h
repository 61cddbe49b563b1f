#pragma once
// A small card catalogue for the deck tests, built in memory: two sets,
// silver and gold cards, a name printed in both sets, a name with Ё, a
// card without a cost, one with a cost that is not whole, and one of a
// type paid in neither gold nor silver.

#include <vector>

#include "decks/CardCatalog.h"
#include "platform/Cp1251.h"

namespace deck_fixtures {

using cp1251::ru;

inline decks::CardInfo card(int key, const char* name, int setKey, int typeKey, const char* element,
                            std::optional<double> cost) {
    decks::CardInfo c;
    c.key = key;
    c.name = ru(name);
    c.setKey = setKey;
    c.set = ru(setKey == 1 ? "Первый" : "Второй");
    c.typeKey = typeKey;
    c.type = ru(typeKey == 1 ? "Серебро" : typeKey == 2 ? "Золото" : "Наёмник");
    c.element = ru(element);
    c.cost = cost;
    return c;
}

// key  name        set     type     element  cost
//  1   Искра       Первый  серебро  Пламя    1
//  2   Ёж          Первый  серебро  Чаща     2
//  3   Страж       Первый  золото   Камень   3
//  4   Страж       Второй  серебро  Камень   2
//  5   Буря        Второй  золото   Ветер    5
//  6   Бесценная   Второй  золото   Ветер    —
//  7   Дробная     Второй  серебро  Пламя    2.5
//  8   Странник    Второй  наёмник  Ветер    4    (type 3: neither coin)
inline decks::CardCatalog catalog() {
    return decks::CardCatalog({
        card(1, "Искра", 1, 1, "Пламя", 1),
        card(2, "Ёж", 1, 1, "Чаща", 2),
        card(3, "Страж", 1, 2, "Камень", 3),
        card(4, "Страж", 2, 1, "Камень", 2),
        card(5, "Буря", 2, 2, "Ветер", 5),
        card(6, "Бесценная", 2, 2, "Ветер", std::nullopt),
        card(7, "Дробная", 2, 1, "Пламя", 2.5),
        card(8, "Странник", 2, 3, "Ветер", 4),
    });
}

}  // namespace deck_fixtures
