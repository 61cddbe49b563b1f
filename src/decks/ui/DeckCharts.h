#pragma once
// The deck's two charts: the cost curve (cards at each cost, gold and
// silver as two bars side by side) and the cards per element (a pie).
// Filling a chart replaces its series and axes, so a chart follows a deck
// by being filled again after every change.

#include <QString>

#include "Deck.h"

class QChart;

namespace decks::ui {

void FillCostChart(QChart& chart, const DeckStats& stats);
void FillElementChart(QChart& chart, const DeckStats& stats);

// The names of the cost chart's two bar sets, as the legend shows them.
QString GoldSetName();
QString SilverSetName();

}  // namespace decks::ui
