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

namespace deck_fixtures {

// What a card is to the format's rules.
enum class Kind { Creature, Terrain, Artefact };

struct RulesCard {
    int key;
    const char* name;
    int setKey;  // 1..4: the four sets by their database names; 0: a set the database lacks
    int typeKey;  // 1 silver, 2 gold
    std::optional<double> cost;
    const char* rarity;
    Kind kind = Kind::Creature;
    const char* heroKind = nullptr;  // a hero of that kind; null for none
};

inline decks::CardInfo rulesCard(const RulesCard& r) {
    static const char* const kSets[] = {"", "Пробуждение", "Пепельные берега", "Курганы Севера", "Расколотая корона"};
    decks::CardInfo c = card(r.key, r.name, r.setKey, r.typeKey, "Камень", r.cost);
    c.set = ru(kSets[r.setKey]);
    c.rarity = ru(r.rarity);
    c.terrain = r.kind == Kind::Terrain;
    c.artefact = r.kind == Kind::Artefact;
    c.hero = r.heroKind != nullptr;
    if (r.heroKind) c.heroKind = ru(r.heroKind);
    return c;
}

// A catalogue for the format's rules: the four sets the formats name, one
// name in two sets (and one written with Ё in one of them), legendary
// cards, heroes (two Владыки, one of them of a kind spelled in small
// letters), a terrain, an artefact, a card without a cost and one of a
// set the formats do not know.
//
// key  name                     set  coin    cost  rarity       what
//  1   Искра-саламандра          1   silver   1    Обычная
//  2   Страж перевала            1   silver   4    Необычная
//  3   Страж перевала            3   silver   3    Необычная
//  4   Каменотёс                 2   silver   1    Обычная
//  5   Базальтовый голем         2   gold     5    Необычная
//  6   Пепельный дракон          2   gold     6    Легендарная
//  7   Огнеяр Рыжий              3   gold     3    Редкая       hero, Полководец
//  8   Ардаш, владыка Горнила    1   gold     8    Легендарная  hero, Владыка
//  9   Эйран Безвенечный         4   gold     8    Легендарная  hero, Владыка
// 10   Щур, король курганов      3   gold     7    Легендарная  hero, "владыка"
// 11   Каменоломня               4   silver   1    Обычная      terrain
// 12   Осколок короны            4   gold     4    Редкая       artefact
// 13   Золотой идол              4   gold    10    Обычная
// 14   Серебряный идол           2   silver  10    Обычная
// 15   Безценный                 3   gold     —    Обычная
// 16   Ёрш                       2   silver   1    Обычная
// 17   ерш                       4   silver   1    Обычная
// 18   Дробный                   3   silver   2.5  Обычная
// 19   Медный грош               3   gold     1    Обычная      artefact
// 20   Странник без родины       0   silver   1    Обычная      (no set)
inline decks::CardCatalog rulesCatalog() {
    std::vector<decks::CardInfo> cards;
    for (const RulesCard& r : {
             RulesCard{1, "Искра-саламандра", 1, 1, 1, "Обычная"},
             RulesCard{2, "Страж перевала", 1, 1, 4, "Необычная"},
             RulesCard{3, "Страж перевала", 3, 1, 3, "Необычная"},
             RulesCard{4, "Каменотёс", 2, 1, 1, "Обычная"},
             RulesCard{5, "Базальтовый голем", 2, 2, 5, "Необычная"},
             RulesCard{6, "Пепельный дракон", 2, 2, 6, "Легендарная"},
             RulesCard{7, "Огнеяр Рыжий", 3, 2, 3, "Редкая", Kind::Creature, "Полководец"},
             RulesCard{8, "Ардаш, владыка Горнила", 1, 2, 8, "Легендарная", Kind::Creature, "Владыка"},
             RulesCard{9, "Эйран Безвенечный", 4, 2, 8, "Легендарная", Kind::Creature, "Владыка"},
             RulesCard{10, "Щур, король курганов", 3, 2, 7, "Легендарная", Kind::Creature, "владыка"},
             RulesCard{11, "Каменоломня", 4, 1, 1, "Обычная", Kind::Terrain},
             RulesCard{12, "Осколок короны", 4, 2, 4, "Редкая", Kind::Artefact},
             RulesCard{13, "Золотой идол", 4, 2, 10, "Обычная"},
             RulesCard{14, "Серебряный идол", 2, 1, 10, "Обычная"},
             RulesCard{15, "Безценный", 3, 2, std::nullopt, "Обычная"},
             RulesCard{16, "Ёрш", 2, 1, 1, "Обычная"},
             RulesCard{17, "ерш", 4, 1, 1, "Обычная"},
             RulesCard{18, "Дробный", 3, 1, 2.5, "Обычная"},
             RulesCard{19, "Медный грош", 3, 2, 1, "Обычная", Kind::Artefact},
             RulesCard{20, "Странник без родины", 0, 1, 1, "Обычная"},
         })
        cards.push_back(rulesCard(r));
    return decks::CardCatalog(std::move(cards));
}

}  // namespace deck_fixtures
