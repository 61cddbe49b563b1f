#pragma once
// The squad registration form a player hands the judge before a
// tournament, as HTML (UTF-8) for a text document to lay out and print:
//
//   Заявка отряда
//   Игрок: ____________   Город или клуб: ____________   Формат: Открытый
//   Карта | Набор | № | Кол-во | Золото | Серебро | Снаряжение и примечания
//   Эйран Безвенечный | Расколотая корона | 21/40 | 1 | 8 |   | герой, Владыка; легендарная
//   Страж перевала | Курганы Севера | 21/40 | 2 |   | 6 | по 3
//   Итого |  |  | 14 | 20 из 20 | 20 из 20 | 12 существ (из них 1 герой), 1 местность, 1 артефакт
//
// The player's name and club are blank lines to fill in by hand, as are
// what each artefact is worn by and the X chosen for a card without a cost.

#include <string>

#include "decks/Deck.h"
#include "decks/DeckRules.h"
#include "decks/Formats.h"

namespace decks {

// "12 существ (из них 1 герой), 1 местность, 1 артефакт"; the heroes only
// where there are some.  UTF-8.
std::string SquadCountsText(const DeckCheck& check);

// The form for the deck in the format.  One row per line of the deck, the
// gold cards first, then the silver ones, then the rest, each in the
// deck's order; a row's cost is its card's cost times its count, in its
// coin's column.  Lines that name no card of the open database are rows
// too, at the end, with the count and the name and set the file gives and
// no cost: the form lists the whole squad, though the totals' costs and
// kinds count the known cards only.  Every text is escaped.
std::string RegistrationFormHtml(const Deck& deck, const Format& format);

}  // namespace decks
