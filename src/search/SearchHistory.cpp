/*
 * Keeps the recent queries in one registry value, opening the key anew for each operation and
 * holding no list in memory. Add reads the old list through List, reorders it and hands it to
 * store, which replaces the whole value. List undoes store's encoding and skips blank or repeated
 * entries.
 */
#include "search/SearchHistory.h"

#include <algorithm>

#include "platform/Cp1251.h"

namespace search {

namespace {

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

// The store's own form of text (a query is trimmed, so no space at its
// ends is ever written %20).
cp1251::Text SearchHistory::Encode(std::string_view query) { return platform::TextForStore(query); }

std::string SearchHistory::Decode(const cp1251::Text& stored) { return platform::TextFromStore(stored); }

std::vector<std::string> SearchHistory::List() const {
    std::vector<std::string> list;
    platform::Registry registry(registry_.File());
    if (!registry.OpenKey(kKey, false)) return list;
    const cp1251::Text stored = registry.ReadString(kValue);
    const std::string_view value = stored.View();
    // For "a\tb\t", begin goes 0, 2, 4 and stops, so the closing tab adds no empty query.
    for (std::size_t begin = 0, end; begin < value.size() && list.size() < kMax; begin = end + 1) {
        end = value.find('\t', begin);
        if (end == std::string::npos) end = value.size();
        // Split first, decode second: a tab inside a query is still %09 here and cannot cut it in
        // two.
        const std::string query = Decode(cp1251::Text::FromBytes(value.substr(begin, end - begin)));
        if (!trimmed(query).empty() && std::find(list.begin(), list.end(), query) == list.end()) list.push_back(query);
    }
    return list;
}

void SearchHistory::store(const std::vector<std::string>& list) {
    platform::Registry registry(registry_.File());
    registry.OpenKey(kKey, true);
    cp1251::Text value;
    for (const std::string& query : list) value += Encode(query) + '\t';
    registry.WriteString(kValue, value);
}

void SearchHistory::Add(std::string_view query) {
    const std::string entry(trimmed(query));
    if (entry.empty()) return;
    std::vector<std::string> list = List();
    if (!list.empty() && list.front() == entry) return;
    // Erased before the insert: repeating one of 20 queries gives 19 + 1, so none is dropped.
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    list.insert(list.begin(), entry);
    if (list.size() > kMax) list.resize(kMax);
    store(list);
}

void SearchHistory::Clear() {
    platform::Registry registry(registry_.File());
    // If the key does not open, nothing is deleted.
    if (registry.OpenKey(kKey, false)) registry.DeleteValue(kValue);
}

}  // namespace search
