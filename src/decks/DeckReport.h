#pragma once
// The texts the deck window and the printed page share, and the printed
// page itself as HTML (UTF-8), for a text document to lay out and print.

#include <optional>
#include <string>
#include <vector>

#include "decks/Deck.h"

namespace decks {

// A number as a Russian reader writes it: a whole one bare, another with a
// decimal comma and at most `decimals` places, trailing zeros dropped.
//   (3, 1) -> "3"   (2.5, 1) -> "2,5"   (2.46, 1) -> "2,5"   (2.04, 1) -> "2"
std::string FormatNumber(double value, int decimals = 1);

// A card's cost with its coin: "3 зол.", "2 сер.", "—" without a cost; a
// bare "3" for a card paid in neither.  UTF-8.
std::string CostText(const std::optional<double>& cost, Coin coin);

// A number with the Russian form of its word: `one` after 1, 21, 31...,
// `few` after 2-4, 22-24..., `many` after the rest (0, 5-20, 25...).
//   (21, "герой", "героя", "героев") -> "21 герой"   (12, ...) -> "12 героев"
std::string CountText(int count, const char* one, const char* few, const char* many);

// A number of cards with the word's Russian form: "1 карта", "3 карты",
// "5 карт", "11 карт", "21 карта".  UTF-8.
std::string CardsText(int count);

// The heading of a group: "Золото — 12".  A group without a type name is
// "Без типа".  UTF-8.
std::string GroupHeading(const DeckGroup& group);

// A row's name, with its set where another row has the same name:
// "Страж перевала [Курганы Севера]".  UTF-8.
std::string RowName(const DeckRow& row);

// The heading of the deck's lines that name no card of the open
// database: "Нет в базе — 4".  UTF-8.
std::string UnknownHeading(int unknownCards);

// An element's name as the charts show it: "без стихии" for none.  UTF-8.
std::string ElementName(const ElementCount& element);

// The totals under the list, UTF-8, a line each, joined by '\n':
//   "Карт: 8. Неизвестных карт: 2."
//   "Золото: 4 карты, всего 15 зол., в среднем 3,8 зол."
//   "Серебро: 3 карты, всего 4,5 сер., в среднем 1,5 сер."
//   "Без цены: 1 карта."
// Gold and silver apart, as two currencies; each of the last three lines
// only where the deck has such cards.  An empty deck is "Карт: 0.".
std::string SummaryText(const DeckStats& stats);

// The legend of the elements chart as an HTML table: for each element, in
// the chart's order, a square of its colour (`colours[i]`, "#rrggbb", one
// for each element), its name and its count.  Empty for a deck without
// cards.  Every name is escaped.
std::string ElementLegendHtml(const DeckStats& stats, const std::vector<std::string>& colours);

// The printed page.  `curveImage` and `elementsImage` are the names under
// which the two chart pictures are handed to the document; the elements'
// legend (ElementLegendHtml with `elementColours`) stands under its
// picture.  Every text from the deck is escaped.
std::string DeckReportHtml(const Deck& deck, const std::string& curveImage, const std::string& elementsImage,
                           const std::vector<std::string>& elementColours);

// Text for HTML: & < > " escaped.
std::string EscapeHtml(const std::string& text);

}  // namespace decks
