#include "decks/DeckRules.h"

#include <array>
#include <unordered_map>

#include "decks/DeckReport.h"
#include "platform/Cp1251.h"

namespace decks {

namespace {

// What the deck holds of one name, all its sets together.
struct NameTally {
    int count = 0;
    bool legendary = false;  // one of its cards in the deck is legendary
    bool hero = false;       // ... is a hero
    int overlords = 0;       // copies of its cards that are Владыки
    std::string shown;       // UTF-8, as its first card in the deck has it
    std::vector<int> keys;   // its cards in the deck, in the deck's order
};

// One pass over the deck's known cards.
struct Tally {
    std::unordered_map<int, NameTally> names;  // by the catalogue's name id
    std::vector<int> nameOrder;                // name ids, in the deck's order
    double gold = 0, silver = 0;
    std::vector<int> goldKeys, silverKeys;  // cards with a cost in each coin
    int overlords = 0;
    std::vector<int> overlordKeys;
    std::vector<int> creatureKeys;
    std::vector<const DeckLine*> lines;  // the card lines
    DeckCheck counts;                    // the totals' fields only
};

// A card without a cost counts 0: its cost is an "X" the player chooses on
// the registration form, which the database cannot know.
double costOf(const CardInfo& card) { return card.cost.value_or(0); }

std::string quoted(const std::string& name) { return "«" + name + "»"; }

Tally tallyOf(const Deck& deck) {
    Tally t;
    const CardCatalog& catalog = deck.Catalog();
    for (const DeckLine& line : deck.Lines()) {
        // Lines that name no card of this database are not counted.
        if (!line.isCard()) continue;
        const CardInfo& card = *catalog.ByKey(line.key);
        t.lines.push_back(&line);
        const int id = catalog.NameIdOf(card.key);
        auto [it, fresh] = t.names.try_emplace(id);
        NameTally& name = it->second;
        if (fresh) {
            t.nameOrder.push_back(id);
            name.shown = cp1251::toUtf8(card.name);
        }
        name.count += line.count;
        name.legendary = name.legendary || card.legendary();
        name.hero = name.hero || card.hero;
        name.keys.push_back(card.key);

        t.counts.cards += line.count;
        if (card.creature()) {
            t.counts.creatures += line.count;
            t.creatureKeys.push_back(card.key);
        }
        if (card.hero) t.counts.heroes += line.count;
        if (card.terrain) t.counts.terrains += line.count;
        if (card.artefact) t.counts.artefacts += line.count;
        if (card.overlord()) {
            t.overlords += line.count;
            name.overlords += line.count;
            t.overlordKeys.push_back(card.key);
        }
        const double cost = costOf(card);
        if (cost > 0 && card.coin() == Coin::Gold) {
            t.gold += cost * line.count;
            t.goldKeys.push_back(card.key);
        } else if (cost > 0 && card.coin() == Coin::Silver) {
            t.silver += cost * line.count;
            t.silverKeys.push_back(card.key);
        }
    }
    return t;
}

bool over(int count, int limit) { return limit > 0 && count > limit; }

// The rules one more copy of a card is measured against.
enum Rule { Sets, Legendary, Hero, Copies, Overlord, Budget, RuleCount };
using Rules = std::array<bool, RuleCount>;

// What the deck with one more copy of the card breaks for that card
// (`after`), and what the deck as it is breaks for it already (`before`).
struct Verdict {
    Rules after{}, before{};
    const NameTally* name = nullptr;  // the card's name in the deck; null when absent
};

Verdict judge(const Tally& t, const Format& format, const CardInfo& card, int nameId, bool setAllowed, int copiesOfCard) {
    Verdict v;
    auto it = t.names.find(nameId);
    if (it != t.names.end()) v.name = &it->second;
    const int count = v.name ? v.name->count : 0;
    const bool legendary = v.name && v.name->legendary;
    const bool hero = v.name && v.name->hero;

    v.after[Sets] = !setAllowed;
    v.before[Sets] = !setAllowed && copiesOfCard > 0;
    v.after[Copies] = over(count + 1, format.maxCopies);
    v.before[Copies] = over(count, format.maxCopies);
    v.after[Legendary] = (legendary || card.legendary()) && over(count + 1, format.maxLegendary);
    v.before[Legendary] = legendary && over(count, format.maxLegendary);
    v.after[Hero] = (hero || card.hero) && over(count + 1, format.maxPerHero);
    v.before[Hero] = hero && over(count, format.maxPerHero);
    v.after[Overlord] = card.overlord() && over(t.overlords + 1, format.maxOverlords);
    v.before[Overlord] = over(t.overlords, format.maxOverlords);
    // A card without a cost, or paid in neither coin, spends nothing.
    const double cost = costOf(card);
    const Coin coin = card.coin();
    if (cost > 0 && coin == Coin::Gold) {
        v.after[Budget] = t.gold + cost > format.goldBudget;
        v.before[Budget] = t.gold > format.goldBudget;
    } else if (cost > 0 && coin == Coin::Silver) {
        v.after[Budget] = t.silver + cost > format.silverBudget;
        v.before[Budget] = t.silver > format.silverBudget;
    }
    return v;
}

std::string spentText(const char* coin, double spent, int budget) {
    return std::string(coin) + " " + SpentText(spent, budget);
}

// "«a» — 4 из 3, «b» — 5 из 3" for the names over the limit that `counts`
// picks; their cards' keys into `keys`.
template <typename Picks>
std::string namesOver(const Tally& t, int limit, Picks picks, std::vector<int>& keys) {
    std::string text;
    for (int id : t.nameOrder) {
        const NameTally& name = t.names.at(id);
        if (!picks(name) || !over(name.count, limit)) continue;
        if (!text.empty()) text += ", ";
        text += quoted(name.shown) + " — " + std::to_string(name.count) + " из " + std::to_string(limit);
        keys.insert(keys.end(), name.keys.begin(), name.keys.end());
    }
    return text;
}

}  // namespace

std::string SpentText(double spent, int budget) { return FormatNumber(spent, 2) + " из " + std::to_string(budget); }

const Format& FormatOf(const Deck& deck) {
    const Format* format = FormatNamed(deck.format);
    return format ? *format : DefaultFormat();
}

DeckCheck CheckDeck(const Deck& deck, const Format& format) {
    const Tally t = tallyOf(deck);
    DeckCheck check = t.counts;
    check.gold = t.gold;
    check.silver = t.silver;
    check.goldBudget = format.goldBudget;
    check.silverBudget = format.silverBudget;
    const CardCatalog& catalog = deck.Catalog();

    RuleBreak sets{"Наборы: вне формата " + quoted(std::string(format.name)) + " — ", {}};
    for (const DeckLine* line : t.lines) {
        const CardInfo& card = *catalog.ByKey(line->key);
        if (format.AllowsSet(card.set)) continue;
        if (!sets.keys.empty()) sets.text += ", ";
        sets.text += cp1251::toUtf8(card.name) + " [" + (card.set.empty() ? "без набора" : cp1251::toUtf8(card.set)) + "]";
        sets.keys.push_back(card.key);
    }
    if (!sets.keys.empty()) check.broken.push_back(std::move(sets));

    if (t.gold > format.goldBudget)
        check.broken.push_back({"Бюджет: " + spentText("золото", t.gold, format.goldBudget), t.goldKeys});
    if (t.silver > format.silverBudget)
        check.broken.push_back({"Бюджет: " + spentText("серебро", t.silver, format.silverBudget), t.silverKeys});

    auto byName = [&](const char* rule, int limit, auto picks) {
        RuleBreak line;
        const std::string names = namesOver(t, limit, picks, line.keys);
        if (names.empty()) return;
        line.text = std::string(rule) + ": " + names;
        check.broken.push_back(std::move(line));
    };
    byName("Копии", format.maxCopies, [](const NameTally&) { return true; });
    byName("Легендарные", format.maxLegendary, [](const NameTally& n) { return n.legendary; });
    byName("Герои", format.maxPerHero, [](const NameTally& n) { return n.hero; });

    if (over(t.overlords, format.maxOverlords)) {
        RuleBreak line{"Владыка: " + std::to_string(t.overlords) + " из " + std::to_string(format.maxOverlords) + " — ",
                       t.overlordKeys};
        bool first = true;
        for (int id : t.nameOrder) {
            const NameTally& name = t.names.at(id);
            if (!name.overlords) continue;
            line.text += (first ? "" : ", ") + quoted(name.shown);
            if (name.overlords > 1) line.text += " ×" + std::to_string(name.overlords);
            first = false;
        }
        check.broken.push_back(std::move(line));
    }

    if (t.counts.creatures < format.minCreatures)
        check.broken.push_back({"Существа: " + std::to_string(t.counts.creatures) + " из " +
                                    std::to_string(format.minCreatures),
                                t.creatureKeys});

    if (check.broken.empty()) check.verdict = "Отряд соответствует формату " + quoted(std::string(format.name)) + ".";
    return check;
}

std::vector<std::string> WouldBreak(const Deck& deck, const Format& format, int key) {
    const CardInfo* card = deck.Catalog().ByKey(key);
    if (!card) return {};
    const Tally t = tallyOf(deck);
    const Verdict v = judge(t, format, *card, deck.Catalog().NameIdOf(key), format.AllowsSet(card->set), deck.Count(key));
    auto fresh = [&v](Rule rule) { return v.after[rule] && !v.before[rule]; };
    const std::string name = quoted(cp1251::toUtf8(card->name));
    const int count = v.name ? v.name->count : 0;
    const std::string already = count > 1 ? " (" + CardsText(count) + ")" : std::string();

    std::vector<std::string> out;
    if (fresh(Sets))
        out.push_back(card->set.empty()
                          ? "Не подходит: карта без набора не входит в формат " + quoted(std::string(format.name))
                          : "Не подходит: набор " + quoted(cp1251::toUtf8(card->set)) + " не входит в формат " +
                                quoted(std::string(format.name)));
    // The rules of a name say one thing, that the deck has enough of it:
    // the strictest one that the card breaks is told.
    bool nameTold = true;
    if (fresh(Legendary))
        out.push_back("Не подходит: легендарная карта " + name + " уже в отряде" + already);
    else if (fresh(Hero))
        out.push_back("Не подходит: герой " + name + " уже в отряде" + already);
    else if (fresh(Copies))
        out.push_back("Не подходит: уже " + CardsText(count) + " " + name);
    else
        nameTold = false;
    // A second copy of the deck's Владыка is told as the hero it is.
    if (fresh(Overlord) && !nameTold) {
        std::string overlords;
        for (int id : t.nameOrder) {
            const NameTally& other = t.names.at(id);
            if (other.overlords) overlords += (overlords.empty() ? "" : ", ") + quoted(other.shown);
        }
        out.push_back("Не подходит: в отряде уже есть Владыка " + overlords);
    }
    if (fresh(Budget)) {
        const bool gold = card->coin() == Coin::Gold;
        out.push_back("Не подходит: " + spentText(gold ? "золото" : "серебро", (gold ? t.gold : t.silver) + costOf(*card),
                                                  gold ? format.goldBudget : format.silverBudget));
    }
    return out;
}

std::vector<int> FittingCards(const Deck& deck, const Format& format) {
    const Tally t = tallyOf(deck);
    const CardCatalog& catalog = deck.Catalog();
    // Every card of a set key carries that set's name: each set is judged once.
    std::unordered_map<int, bool> setAllowed;
    std::vector<int> out;
    const std::vector<CardInfo>& cards = catalog.Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CardInfo& card = cards[i];
        auto [allowed, fresh] = setAllowed.try_emplace(card.setKey);
        if (fresh) allowed->second = format.AllowsSet(card.set);
        // The count of this very card matters only to what was broken before.
        const Verdict v = judge(t, format, card, catalog.NameIdAt(i), allowed->second, 0);
        bool fits = true;
        for (bool broken : v.after) fits = fits && !broken;
        if (fits) out.push_back(card.key);
    }
    return out;
}

}  // namespace decks
