#pragma once
// Whether a deck keeps its tournament format's rules: the sets, the budget
// in gold and in silver, the copies of a name, legendary cards, heroes,
// the one Владыка and the fewest creatures.  The deck window runs the check
// on every change, so it is cheap: a pass over the deck's lines (tens), and
// one over the catalogue for the cards that may still be added.
//
// A name is counted over all its sets together (folded, as the catalogue
// matches names).  Lines of the deck that name no card of the open
// database are not counted: the rules know nothing of them.  A card
// without a cost costs 0: the rules let a player choose "X" on the
// registration form, and the database holds no cost for it.
//
// Texts are UTF-8, in Russian, with the cards' names as the player knows
// them.

#include <string>
#include <vector>

#include "decks/Deck.h"
#include "decks/Formats.h"

namespace decks {

// One rule the deck breaks: a line beginning with the rule's name
//   "Наборы: вне формата «Стандарт» — Жрица пепла [Пробуждение]"
//   "Бюджет: золото 27 из 20"        "Бюджет: серебро 21,5 из 20"
//   "Копии: «Страж перевала» — 4 из 3"
//   "Легендарные: «Феникс» — 2 из 1"
//   "Герои: «Капитан Морвен» — 2 из 1"
//   "Владыка: 2 из 1 — «Ардаш, владыка Горнила», «Эйран Безвенечный»"
//   "Существа: 3 из 5"
// and the keys of the deck's cards it concerns, in the deck's order.
struct RuleBreak {
    std::string text;
    std::vector<int> keys;
};

struct DeckCheck {
    std::vector<RuleBreak> broken;  // in the order above; empty for a legal deck
    // For a legal deck: "Отряд соответствует формату «Стандарт»."; else empty.
    std::string verdict;
    // Gold and silver apart, as two currencies: the costs of the cards paid
    // in each, weighted by their counts, and the format's budget.
    double gold = 0, silver = 0;
    int goldBudget = 0, silverBudget = 0;
    // Counts of cards (copies), known cards only.
    int cards = 0;
    int creatures = 0;  // neither terrain nor artefact
    int heroes = 0;
    int terrains = 0;
    int artefacts = 0;

    bool legal() const { return broken.empty(); }
};

// What a deck spends of a budget, as the rule lines, the window's bars and
// the registration form say it: "26 из 20", "21,5 из 20".  UTF-8.
std::string SpentText(double spent, int budget);

// The deck's format (Deck::format), or the default format where it has
// none or one this program does not know.
const Format& FormatOf(const Deck& deck);

DeckCheck CheckDeck(const Deck& deck, const Format& format);

// What one more copy of the card would break that the deck does not break
// already for that card (the sets, copies, legendary, hero, Владыка and
// budget rules), as short texts for a label beside the add button:
//   "Не подходит: уже 3 карты «Страж перевала»"
//   "Не подходит: легендарная карта «Феникс» уже в отряде"
//   "Не подходит: герой «Капитан Морвен» уже в отряде"
//   "Не подходит: в отряде уже есть Владыка «Ардаш, владыка Горнила»"
//   "Не подходит: набор «Пробуждение» не входит в формат «Стандарт»"
//   "Не подходит: золото 22 из 20"
// Empty when the card fits, and for a key the catalogue does not hold.
std::vector<std::string> WouldBreak(const Deck& deck, const Format& format, int key);

// The keys of every card of the catalogue, in its order, one more copy of
// which keeps the deck within those rules for that card: also a card the
// deck has too many of already does not fit.  One pass over the catalogue.
std::vector<int> FittingCards(const Deck& deck, const Format& format);

}  // namespace decks
