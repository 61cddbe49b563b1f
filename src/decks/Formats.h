#pragma once
// The tournament formats a deck is built for, as the tournament rules set
// them: which sets' cards are allowed, the budget in gold and in silver,
// and the limits on a deck's cards.  One table, read by the rules check,
// the deck window and the registration form.
//
// Names and set names are UTF-8; sets are named as the card database
// names them, and matched folded (FoldName).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decks/CardCatalog.h"

namespace decks {

enum class FormatKind {
    Constructed,  // a deck from the player's own collection
    Sealed,       // a deck from the cards handed out at the tournament
};

struct Format {
    std::string_view name;                   // "Стандарт"
    FormatKind kind;
    std::span<const std::string_view> sets;  // the allowed sets; empty: every set
    int goldBudget;
    int silverBudget;
    int maxCopies;     // cards of one name, all sets together; 0: no limit
    int maxLegendary;  // cards of each legendary name; 0: no limit
    int maxPerHero;    // cards of each hero's name
    int maxOverlords;  // heroes of the kind "Владыка" in the deck
    int minCreatures;  // cards that are neither terrain nor artefact

    // Whether a card of that set (Windows-1251, as the catalogue has it)
    // may be in the deck.  With a list of sets, a card whose set is
    // missing may not.
    bool AllowsSet(const cp1251::Text& set) const;
};

inline constexpr std::string_view kAllFourSets[] = {"Пробуждение", "Пепельные берега", "Курганы Севера",
                                                    "Расколотая корона"};
inline constexpr std::string_view kLastThreeSets[] = {"Пепельные берега", "Курганы Севера", "Расколотая корона"};

// Sealed formats take cards of whatever sets the boosters were of, so every
// set; what a player may hold of a name is what the boosters gave.
inline constexpr Format kFormats[] = {
    {"Открытый", FormatKind::Constructed, kAllFourSets, 20, 20, 3, 1, 1, 1, 5},
    {"Стандарт", FormatKind::Constructed, kLastThreeSets, 20, 20, 3, 1, 1, 1, 5},
    {"Большой", FormatKind::Constructed, {}, 30, 30, 3, 1, 1, 1, 5},
    {"Запечатанный", FormatKind::Sealed, {}, 16, 16, 0, 0, 1, 1, 5},
    {"Драфт", FormatKind::Sealed, {}, 16, 16, 0, 0, 1, 1, 5},
};

// The format a deck without one is checked against: Открытый.
const Format& DefaultFormat();

// The format of that name (UTF-8), without regard to case, Ё as Е and the
// blanks around it; null for none.
const Format* FormatNamed(std::string_view name);

// Which of a format's sets the open database has no card of.
struct MissingSets {
    std::vector<std::string> sets;  // UTF-8, in the format's order
    bool all = false;  // none of its sets: the format allows no card of this database
    // For the deck window, UTF-8, empty when no set is missing:
    //   "В базе нет набора «Пробуждение» формата «Открытый»."
    //   "В базе нет наборов «Пробуждение», «Курганы Севера» формата «Открытый»."
    //   "В базе нет наборов формата «Стандарт»: «Пепельные берега», «Курганы Севера»,
    //    «Расколотая корона» — ни одна карта не подходит."
    std::string text;
};
MissingSets MissingSetsOf(const Format& format, const CardCatalog& catalog);

}  // namespace decks
