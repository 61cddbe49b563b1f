#pragma once
// The deck's two charts: the cost curve (cards at each cost, gold and
// silver as two bars side by side) and the cards per element (a pie, each
// element in a colour of its own, its count on its slice; the names stand
// in a legend of their own beside the chart, ElementLegendHtml, where a
// long name wraps instead of being cut).  Filling a chart replaces its
// series and axes, so a chart follows a deck by being filled again after
// every change.

#include <QColor>
#include <QString>
#include <string>
#include <vector>

#include "decks/Deck.h"

class QChart;

namespace decks::ui {

void FillCostChart(QChart& chart, const DeckStats& stats);
void FillElementChart(QChart& chart, const DeckStats& stats);

// The names of the cost chart's two bar sets, as the legend shows them.
QString GoldSetName();
QString SilverSetName();

// The colour of the pie's slice `index` (0-based, in the order of
// DeckStats::elements): ten colours told apart at a glance, then hues
// spread around the colour wheel.
QColor ElementColor(int index);
// The colours of the deck's elements as "#rrggbb", for the legend.
std::vector<std::string> ElementColours(const DeckStats& stats);

}  // namespace decks::ui
