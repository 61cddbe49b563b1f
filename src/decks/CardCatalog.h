#pragma once
// The cards a deck can hold: every card of the open database, whatever the
// card list's filters leave, with what a deck and its format's rules need
// of it (name, set, number, type, element, cost, rarity, hero, terrain,
// artefact).  A card is one row of Cards: a name in one set.
//
// Texts are Windows-1251, as the dataset layer hands them out.  Names are
// matched as the list's quick find matches them: without regard to case,
// Ё as Е, and here also with the blanks around and inside a name evened
// out.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Cp1251.h"

namespace db {
class Connection;
}

namespace decks {

// Type keys with a fixed meaning: 1 a card paid in silver, 2 in gold.
inline constexpr int kSilverType = 1;
inline constexpr int kGoldType = 2;

// What a card is paid in.  Gold and silver are two currencies: their
// costs are never added together.  A card of any other type is paid in
// neither.
enum class Coin { None, Silver, Gold };

struct CardInfo {
    int key = 0;              // Cards.card_index
    cp1251::Text name;        // card_name
    int setKey = 0;           // card_nset
    cp1251::Text set;         // set_name; empty when the set is missing
    int typeKey = 0;          // card_type
    cp1251::Text type;        // type_name; empty when the type is missing
    cp1251::Text element;     // elem_name; empty when the element is missing
    std::optional<double> cost;  // Fulls.cost; none when empty or missing
    cp1251::Text number;      // card_number as printed ("21/40"); empty when missing
    cp1251::Text rarity;      // rar_name; empty when the rarity is missing
    // Addit's lookups.  A card whose Addit.hero (area, artefact) is the
    // "none" row (keyed -1, or named "нет"), or that has no Addit row, is no
    // hero (terrain, artefact).
    bool hero = false;
    cp1251::Text heroKind;    // hero_name of a hero ("Владыка"); empty when missing
    bool terrain = false;
    bool artefact = false;

    bool gold() const { return typeKey == kGoldType; }
    Coin coin() const { return typeKey == kGoldType ? Coin::Gold : typeKey == kSilverType ? Coin::Silver : Coin::None; }
    // A creature is what is neither terrain nor artefact.
    bool creature() const { return !terrain && !artefact; }
    // Rarity "Легендарная", folded.
    bool legendary() const;
    // A hero of the kind "Владыка", folded.
    bool overlord() const;
};

// The folded form of a name or a set: lower case, ё -> е, blanks at the
// ends dropped and runs of blanks inside made one blank.
//   "  Страж   Перевала " -> "страж перевала"
cp1251::Text FoldName(const cp1251::Text& name);

class CardCatalog {
public:
    CardCatalog() = default;
    explicit CardCatalog(std::vector<CardInfo> cards);

    const std::vector<CardInfo>& Cards() const { return cards_; }
    const CardInfo* ByKey(int key) const;
    // The card of that name in that set (both Windows-1251, folded); with
    // an empty set, the card of that name in the earliest set (the lowest
    // set key, as the card list orders a name's rows).  Null when none.
    const CardInfo* Find(const cp1251::Text& name, const cp1251::Text& set = {}) const;
    // How many cards (sets) carry this name.
    int CardsNamed(const cp1251::Text& name) const;

    // One number for each folded name, shared by the cards of that name in
    // every set, from 0 up (the rules count a name over all its sets).
    // NameIdAt takes a position in Cards(); NameIdOf a key, -1 when unknown.
    int NameIdAt(std::size_t index) const { return nameIds_[index]; }
    int NameIdOf(int key) const;

private:
    std::vector<CardInfo> cards_;
    std::vector<int> nameIds_;  // parallel to cards_
    std::unordered_map<int, std::size_t> byKey_;
    // Folded name -> indexes of its cards, earliest set first.
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;  // by the folded name's bytes
};

// Reads every card of the database through its connection (a query of its
// own, so the card list and its data source are left alone).  Cards whose
// set, type, element, cost, rarity or Addit row is missing are read all
// the same.  A database that lacks a table or column of the rules (Rarity,
// Addit's area, artefact or hero, Area, Artef, Heroes, card_number) is
// read without it: those cards are then no heroes, terrains or artefacts
// (or, without Area, Artef or Heroes, told by the key -1 alone).
CardCatalog LoadCardCatalog(db::Connection& connection);

}  // namespace decks
