/*
 * Moves a path to the head of a list by erasing equal entries first, then trims the tail to the
 * limit.
 */
#include "decks/RecentDecks.h"

#include <algorithm>

namespace decks {

std::vector<std::string> PushRecent(std::vector<std::string> recent, const std::string& path, std::size_t limit) {
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    recent.insert(recent.begin(), path);
    if (recent.size() > limit) recent.resize(limit);
    return recent;
}

}  // namespace decks
