#pragma once
// A deck: cards of the catalogue with their counts, and the lines of its
// file that name no card of the open database, kept as they were.
//
// The deck is a list of lines in file order.  A card line holds one card
// of the catalogue (by key) and its count, at least 1; a card is on one
// line only.  A kept line holds the bytes of a line that is no card of the
// catalogue (a comment, a blank line, a card of another database), UTF-8,
// without its line break; it is written back as it is.
//
// What the window and the printed page show is derived from the lines:
// groups by card type, the totals and averages in gold and in silver, and
// the two chart series.  Card texts are Windows-1251 (from the catalogue); the title and
// kept lines are UTF-8 (from the file).

#include <optional>
#include <string>
#include <vector>

#include "decks/CardCatalog.h"

namespace decks {

struct DeckLine {
    int key = -1;     // the card; -1 for a kept line
    int count = 0;    // of the card
    std::string raw;  // a kept line's bytes (UTF-8)
    bool crlf = false;  // a kept line's own break was CR LF
    // A kept line that reads as a card line ("2 Имя [Сет]"): the count,
    // name and set it gives (UTF-8), for the window to show it as unknown.
    int unknownCount = 0;
    std::string unknownName, unknownSet;
    bool isCard() const { return key >= 0; }
    bool isUnknownCard() const { return key < 0 && unknownCount > 0; }
};

// One row of the window: a card and its count.
struct DeckRow {
    int key = 0;
    int count = 0;
    cp1251::Text name;
    cp1251::Text set;
    bool showSet = false;  // another row of the deck has the same name
    std::optional<double> cost;
    Coin coin = Coin::None;
};

// The cards of one type, sorted by name (Russian order), then by set.
struct DeckGroup {
    int typeKey = 0;
    cp1251::Text type;  // empty when the type is missing
    int total = 0;     // the counts of its rows
    std::vector<DeckRow> rows;
};

// One bar position of the cost curve: how many cards cost this much.
struct CostBar {
    double cost = 0;
    int gold = 0;
    int silver = 0;
};

struct ElementCount {
    cp1251::Text element;  // empty when missing
    int count = 0;
};

// The cards of one coin that have a cost, weighted by their counts.
struct CoinTotals {
    int cards = 0;
    double total = 0;               // their costs added up
    std::optional<double> average;  // none without such a card
};

struct DeckStats {
    int cards = 0;          // the counts of the card lines
    int unknownCards = 0;   // the counts of the unknown card lines
    // Gold and silver apart: two currencies, never added together.
    CoinTotals gold, silver;
    // Cards without a cost, or paid in neither gold nor silver.
    int unpriced = 0;
    // Every whole cost of a gold or silver card from the lowest to the
    // highest in the deck (gaps as zero bars, so the curve keeps its
    // shape), and any cost that is not whole in its place; rising.
    std::vector<CostBar> curve;
    // Cards per element, most first, then by name.
    std::vector<ElementCount> elements;
};

class Deck {
public:
    // The catalogue outlives the deck.
    explicit Deck(const CardCatalog& catalog) : catalog_(&catalog) {}

    const CardCatalog& Catalog() const { return *catalog_; }

    std::string title;  // UTF-8; empty for none
    // The tournament format's name as Formats.h spells it (UTF-8); empty
    // when none was chosen, and the default format holds.
    std::string format;

    // One more of the card: its line's count grows, or a new line at the
    // end holds it.  A key the catalogue does not hold changes nothing.
    // Returns the new count.
    int Add(int key);
    // One fewer; the line goes away at zero.  Returns the new count.
    int Remove(int key);
    int Count(int key) const;

    // Lines as they are read (kept lines are appended as they come).
    void AppendCard(int key, int count);
    void AppendKept(DeckLine line);
    const std::vector<DeckLine>& Lines() const { return lines_; }

    std::vector<DeckGroup> Groups() const;
    DeckStats Stats() const;

private:
    const CardCatalog* catalog_;
    std::vector<DeckLine> lines_;
};

}  // namespace decks
