/*
 * Builds lookup tables over a list of cards and answers queries by key, by name and by name within
 * a set. The constructor fills the tables once; they hold positions in cards_, so its order must
 * not change afterwards. Names pass through FoldName both when stored and when looked up, so
 * differently spelled variants meet.
 */
#include "decks/CardCatalog.h"

#include <algorithm>

#include "platform/RussianText.h"

namespace decks {

bool CardInfo::legendary() const {
    static const cp1251::Text kLegendary = FoldName(cp1251::ru("Легендарная"));
    return !rarity.empty() && FoldName(rarity) == kLegendary;
}

bool CardInfo::overlord() const {
    static const cp1251::Text kOverlord = FoldName(cp1251::ru("Владыка"));
    return hero && !heroKind.empty() && FoldName(heroKind) == kOverlord;
}

cp1251::Text FoldName(const cp1251::Text& name) {
    std::string out;
    out.reserve(name.size());
    bool blank = false;
    for (unsigned char c : name) {
        if (c == ' ' || c == '\t' || c == 0xA0) {
            // A blank is only remembered here and written before the next other character, so
            // leading and trailing ones never reach the result: " a  b " gives "a b".
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += static_cast<char>(russian::foldByte(c));
    }
    return cp1251::Text::FromBytes(std::move(out));
}

CardCatalog::CardCatalog(std::vector<CardInfo> cards) : cards_(std::move(cards)) {
    nameIds_.resize(cards_.size());
    std::unordered_map<std::string, int> ids;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        byKey_.emplace(cards_[i].key, i);
        std::string folded = FoldName(cards_[i].name).Bytes();
        // The size is read before the insertion, so a new name takes the next number and a
        // repeated one keeps its first: A, B, A give 0, 1, 0.
        nameIds_[i] = ids.try_emplace(folded, static_cast<int>(ids.size())).first->second;
        byName_[std::move(folded)].push_back(i);
    }
    // Find without a set takes the front entry, so the lowest set key must come first.
    for (auto& [name, indexes] : byName_)
        std::stable_sort(indexes.begin(), indexes.end(), [this](std::size_t a, std::size_t b) {
            if (cards_[a].setKey != cards_[b].setKey) return cards_[a].setKey < cards_[b].setKey;
            return cards_[a].key < cards_[b].key;
        });
}

const CardInfo* CardCatalog::ByKey(int key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : &cards_[it->second];
}

const CardInfo* CardCatalog::Find(const cp1251::Text& name, const cp1251::Text& set) const {
    auto it = byName_.find(FoldName(name).Bytes());
    if (it == byName_.end()) return nullptr;
    if (set.empty()) return &cards_[it->second.front()];
    const cp1251::Text foldedSet = FoldName(set);
    for (std::size_t i : it->second)
        if (FoldName(cards_[i].set) == foldedSet) return &cards_[i];
    return nullptr;
}

int CardCatalog::NameIdOf(int key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? -1 : nameIds_[it->second];
}

int CardCatalog::CardsNamed(const cp1251::Text& name) const {
    auto it = byName_.find(FoldName(name).Bytes());
    return it == byName_.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace decks
