/*
 * Finds tournament formats in the constant table and tests card sets against them. Names on both
 * sides of a comparison pass through FoldName, the UTF-8 ones after conversion to Windows-1251.
 * The formats handed out are entries of that table, so callers may keep the pointer or reference.
 */
#include "decks/Formats.h"

#include <unordered_set>

#include "platform/Cp1251.h"

namespace decks {

namespace {

cp1251::Text folded(std::string_view utf8) { return FoldName(cp1251::fromUtf8(utf8)); }

// «a», «b», «c»
std::string quotedList(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "«" : ", «") + name + "»";
    return out;
}

}  // namespace

bool Format::AllowsSet(const cp1251::Text& set) const {
    if (sets.empty()) return true;
    const cp1251::Text wanted = FoldName(set);
    // A card without a set is refused here, but only by a format that lists its sets; an open
    // format has already accepted it.
    if (wanted.empty()) return false;
    for (std::string_view allowed : sets)
        if (folded(allowed) == wanted) return true;
    return false;
}

// The default is whichever format stands first, so reordering the table changes it.
const Format& DefaultFormat() { return kFormats[0]; }

const Format* FormatNamed(std::string_view name) {
    const cp1251::Text wanted = folded(name);
    // A name Windows-1251 cannot hold is none of ours (its '?' must not
    // match anything).
    if (wanted.empty() || cp1251::toUtf8(cp1251::fromUtf8(name)) != name) return nullptr;
    for (const Format& format : kFormats)
        if (folded(format.name) == wanted) return &format;
    return nullptr;
}

MissingSets MissingSetsOf(const Format& format, const CardCatalog& catalog) {
    MissingSets out;
    if (format.sets.empty()) return out;
    // Every card of a set key carries that set's name: each is folded once.
    std::unordered_set<int> seen;
    std::unordered_set<std::string> present;  // folded set names' bytes
    for (const CardInfo& card : catalog.Cards())
        if (seen.insert(card.setKey).second) present.insert(FoldName(card.set).Bytes());
    for (std::string_view set : format.sets)
        if (!present.count(folded(set).Bytes())) out.sets.emplace_back(set);
    if (out.sets.empty()) return out;
    // Each missing set is added once per entry of the format's list, so equal sizes mean that none
    // is present. With three listed sets, three missing give the "no card fits" text, one missing
    // the shorter one.
    out.all = out.sets.size() == format.sets.size();
    const std::string name = "«" + std::string(format.name) + "»";
    if (out.all)
        out.text = std::string(out.sets.size() == 1 ? "В базе нет набора формата " : "В базе нет наборов формата ") +
                   name + ": " + quotedList(out.sets) + " — ни одна карта не подходит.";
    else
        out.text = std::string(out.sets.size() == 1 ? "В базе нет набора " : "В базе нет наборов ") +
                   quotedList(out.sets) + " формата " + name + ".";
    return out;
}

}  // namespace decks
