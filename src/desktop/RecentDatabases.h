#pragma once
// The recent databases: up to five paths, the most recently opened first,
// kept in the per-user registry store under "Software\Raldoria\Recent"
// (values File1 .. File5).  Paths are file-system bytes; the store holds
// them as readable text, with %HH for each byte of a character it cannot
// hold (and for '%' itself), so that a name of any characters comes back
// whole.

#include <string>
#include <vector>

#include "platform/Registry.h"

namespace desktop {

class RecentDatabases {
public:
    static constexpr size_t kMax = 5;
    static constexpr cp1251::Ascii kKey = "\\Software\\Raldoria\\Recent";

    explicit RecentDatabases(platform::Registry& registry) : registry_(registry) {}

    // The list, most recent first.
    std::vector<std::string> List() const;
    // Puts `path` first; an entry already there moves up, the sixth goes.
    // Throws platform::RegistryError when the store cannot be written.
    void Add(const std::string& path);
    // Takes `path` out; false when it was not listed.
    bool Remove(const std::string& path);

    // The store's text for a path, and back.
    static cp1251::Text Encode(const std::string& path);
    static std::string Decode(const cp1251::Text& text);

private:
    void store(const std::vector<std::string>& list);
    platform::Registry& registry_;
};

}  // namespace desktop
