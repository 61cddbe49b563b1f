#pragma once
// The texts the deck window and the printed page share, and the printed
// page itself as HTML (UTF-8), for a text document to lay out and print.

#include <optional>
#include <string>

#include "Deck.h"

namespace decks {

// A number as a Russian reader writes it: a whole one bare, another with a
// decimal comma and at most `decimals` places, trailing zeros dropped.
//   (3, 1) -> "3"   (2.5, 1) -> "2,5"   (2.46, 1) -> "2,5"   (2.04, 1) -> "2"
std::string FormatNumber(double value, int decimals = 1);

// A card's cost with its metal: "3 зол.", "2 сер.", "—" without a cost.
// UTF-8.
std::string CostText(const std::optional<double>& cost, bool gold);

// The heading of a group: "Золото — 12".  A group without a type name is
// "Без типа".  UTF-8.
std::string GroupHeading(const DeckGroup& group);

// A row's name, with its set where another row has the same name:
// "Страж перевала [Курганы Севера]".  UTF-8.
std::string RowName(const DeckRow& row);

// The totals under the list, UTF-8:
//   "Карт: 40. Средняя цена: 2,4 (золото 3,1; серебро 1,9)."
//   "Карт: 0."
// and, with unknown cards, " Неизвестных карт: 2." after them.
std::string SummaryText(const DeckStats& stats);

// The printed page.  `curveImage` and `elementsImage` are the names under
// which the two chart pictures are handed to the document.  Every text from
// the deck is escaped.
std::string DeckReportHtml(const Deck& deck, const std::string& curveImage, const std::string& elementsImage);

// Text for HTML: & < > " escaped.
std::string EscapeHtml(const std::string& text);

}  // namespace decks
