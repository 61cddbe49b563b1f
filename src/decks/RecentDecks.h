#pragma once
// The list of recently used deck files, newest first.

#include <string>
#include <vector>

namespace decks {

inline constexpr std::size_t kMaxRecentDecks = 5;

// `path` moved (or put) to the front; older entries past the limit drop.
//   ({"b", "a"}, "a") -> {"a", "b"}
std::vector<std::string> PushRecent(std::vector<std::string> recent, const std::string& path,
                                    std::size_t limit = kMaxRecentDecks);

}  // namespace decks
