#pragma once
// The search history: the last 20 queries run, the newest first, kept in
// the per-user registry store under "Software\Raldoria\SearchHistory", as
// the recent databases are.  A query run again moves to the top rather
// than being listed twice.
//
// The whole list is one value, "Queries", the queries one after another
// each ended by a tab: one write of the store per query run (the store
// rewrites its file on every write), and two copies of the program never
// leave a list half of one and half of the other.
//
// Queries are UTF-8 here.  The store holds Windows-1251 text: every
// character it can hold stays readable, each byte of any other character
// (and '%', and a control character such as the tab) is written %HH, so
// that a query of any characters comes back whole.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/Registry.h"

namespace search {

class SearchHistory {
public:
    static constexpr std::size_t kMax = 20;
    static constexpr cp1251::Ascii kKey = "\\Software\\Raldoria\\SearchHistory";
    static constexpr cp1251::Ascii kValue = "Queries";

    explicit SearchHistory(platform::Registry& registry) : registry_(registry) {}

    // The queries, newest first.
    std::vector<std::string> List() const;
    // Puts `query` first (spaces at either end taken off; an empty query is
    // not kept); the same query already listed moves up, the 21st goes.
    // Throws platform::RegistryError when the store cannot be written.
    void Add(std::string_view query);
    // Forgets every query.  Throws as Add does.
    void Clear();

    // The store's text (Windows-1251) for a query, and back.
    static cp1251::Text Encode(std::string_view query);
    static std::string Decode(const cp1251::Text& text);

private:
    void store(const std::vector<std::string>& list);
    platform::Registry& registry_;
};

}  // namespace search
