/*
 * Keeps the deck's list of lines and derives the grouped rows and the statistics from it anew on
 * each call. Add and AppendCard let in only keys the catalogue knows, and kept lines get key -1,
 * so Groups and Stats can look up a card line's key without a null test. Both gather the lines
 * into ordered maps first and then sort the results for display.
 */
#include "decks/Deck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/Cp1251.h"
#include "platform/RussianText.h"

namespace decks {

int Deck::Add(int key) {
    for (DeckLine& line : lines_)
        if (line.key == key) return ++line.count;
    if (!catalog_->ByKey(key)) return 0;
    DeckLine line;
    line.key = key;
    line.count = 1;
    lines_.push_back(std::move(line));
    return 1;
}

int Deck::Remove(int key) {
    auto it = std::find_if(lines_.begin(), lines_.end(), [key](const DeckLine& l) { return l.key == key; });
    if (it == lines_.end()) return 0;
    // The line is dropped at zero rather than kept empty, so a card line's count stays at least 1.
    if (--it->count > 0) return it->count;
    lines_.erase(it);
    return 0;
}

int Deck::Count(int key) const {
    for (const DeckLine& line : lines_)
        if (line.key == key) return line.count;
    return 0;
}

void Deck::AppendCard(int key, int count) {
    if (count <= 0 || !catalog_->ByKey(key)) return;
    for (DeckLine& line : lines_)
        if (line.key == key) {
            // A repeated card adds to its first line, which keeps one line per card: 2 and later 1
            // of the same key become 3 where the 2 stood.
            line.count += count;
            return;
        }
    DeckLine line;
    line.key = key;
    line.count = count;
    lines_.push_back(std::move(line));
}

void Deck::AppendKept(DeckLine line) {
    // Forces the line to count as no card, whatever the caller left in these fields; the raw
    // bytes, the break and the unknown card's data pass through unchanged.
    line.key = -1;
    line.count = 0;
    lines_.push_back(std::move(line));
}

std::vector<DeckGroup> Deck::Groups() const {
    // Names that occur on more than one row show their set.
    std::map<cp1251::Text, int> rowsNamed;  // by folded name
    // Counts lines, not copies: three copies of one card give 1, while the same name from two sets
    // gives 2 and makes both rows show their set.
    for (const DeckLine& line : lines_)
        if (line.isCard()) ++rowsNamed[FoldName(catalog_->ByKey(line.key)->name)];

    // The ordered map also fixes the order of the result: groups come out by rising type key.
    std::map<int, DeckGroup> groups;  // by type key
    for (const DeckLine& line : lines_) {
        if (!line.isCard()) continue;
        const CardInfo& card = *catalog_->ByKey(line.key);
        DeckGroup& group = groups[card.typeKey];
        group.typeKey = card.typeKey;
        group.type = card.type;
        group.total += line.count;
        DeckRow row;
        row.key = card.key;
        row.count = line.count;
        row.name = card.name;
        row.set = card.set;
        row.showSet = rowsNamed[FoldName(card.name)] > 1;
        row.cost = card.cost;
        row.coin = card.coin();
        group.rows.push_back(std::move(row));
    }
    std::vector<DeckGroup> out;
    for (auto& entry : groups) {
        DeckGroup& group = entry.second;  // named, so the sort's lambda may use it
        // Each name's sort key is built once, paired with its row's position, instead of at every
        // comparison.
        std::vector<std::pair<std::string, std::size_t>> keys;  // sort keys of the names
        for (std::size_t i = 0; i < group.rows.size(); ++i) {
            std::string key;
            russian::appendSortKey(key, cp1251::toUtf8(group.rows[i].name));
            keys.emplace_back(std::move(key), i);
        }
        std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            const DeckRow& x = group.rows[a.second];
            const DeckRow& y = group.rows[b.second];
            const CardInfo& cx = *catalog_->ByKey(x.key);
            const CardInfo& cy = *catalog_->ByKey(y.key);
            if (cx.setKey != cy.setKey) return cx.setKey < cy.setKey;
            return cx.key < cy.key;
        });
        std::vector<DeckRow> sorted;
        // Rows are moved only after the sort is done, since its comparison still reads them
        // through their positions.
        for (const auto& k : keys) sorted.push_back(std::move(group.rows[k.second]));
        group.rows = std::move(sorted);
        out.push_back(std::move(group));
    }
    return out;
}

DeckStats Deck::Stats() const {
    DeckStats stats;
    std::map<double, CostBar> bars;
    std::map<cp1251::Text, int> elements;
    for (const DeckLine& line : lines_) {
        if (line.isUnknownCard()) stats.unknownCards += line.unknownCount;
        if (!line.isCard()) continue;
        const CardInfo& card = *catalog_->ByKey(line.key);
        stats.cards += line.count;
        elements[card.element] += line.count;
        const Coin coin = card.coin();
        // Such cards have already been added to the card total and to their element; they are left
        // out only of the coin totals and the curve.
        if (!card.cost || coin == Coin::None) {
            stats.unpriced += line.count;
            continue;
        }
        const double cost = *card.cost;
        CoinTotals& totals = coin == Coin::Gold ? stats.gold : stats.silver;
        totals.cards += line.count;
        // Weighted by copies: two cards at 3 and one at 6 give a total of 12 over 3 cards, so an
        // average of 4.
        totals.total += cost * line.count;
        CostBar& bar = bars[cost];
        bar.cost = cost;
        (coin == Coin::Gold ? bar.gold : bar.silver) += line.count;
    }
    // A coin without priced cards keeps its average empty, which also avoids dividing by zero.
    for (CoinTotals* totals : {&stats.gold, &stats.silver})
        if (totals->cards) totals->average = totals->total / totals->cards;

    if (!bars.empty()) {
        // Whole costs between the lowest and the highest, so a gap shows as
        // a gap; at most a few hundred of them, whatever the data holds.
        const double low = std::floor(bars.begin()->first), high = std::ceil(bars.rbegin()->first);
        // try_emplace leaves existing bars alone and only fills gaps: costs 1.5 and 4 give
        // positions 1, 1.5, 2, 3 and 4. Over a span wider than 200 no gaps are filled, and the
        // curve holds just the costs that occur.
        if (high - low <= 200)
            for (double cost = low; cost <= high; cost += 1) bars.try_emplace(cost, CostBar{cost, 0, 0});
        for (const auto& [cost, bar] : bars) stats.curve.push_back(bar);
    }

    for (const auto& [element, count] : elements) stats.elements.push_back({element, count});
    // The map yields elements in the order of their bytes, so ties in count are settled by
    // comparing the names as UTF-8.
    std::stable_sort(stats.elements.begin(), stats.elements.end(), [](const ElementCount& a, const ElementCount& b) {
        if (a.count != b.count) return a.count > b.count;
        return russian::compareUtf8(cp1251::toUtf8(a.element), cp1251::toUtf8(b.element)) < 0;
    });
    return stats;
}

}  // namespace decks
