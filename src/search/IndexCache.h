#pragma once
// The per-user cache of search indexes, so that a second start on the same
// database searches at once: one file per database in
// $XDG_CACHE_HOME/raldoria/ (when XDG_CACHE_HOME is an absolute path;
// ~/.cache/raldoria/ otherwise), named after the database's path.
//
// A cache file bears a seal: the cache's format, the program's version and
// its own file (size and time: a new build is another program), the
// dictionary files the tokens come from, and the database file's size and
// the hash of its whole content (and of its write-ahead log, if it has
// one).  An index is loaded only from a file whose seal is the one the
// database and the program have now and whose every row is what was saved
// (SearchIndex::Load); a stale, foreign or damaged file is simply not
// used, and the next save replaces it.  The database is only read.
//
// Files are written beside their place and renamed into it, so a reader
// never sees half a file.  A folder that cannot be made or written means
// no cache, never an error: Save says false and nothing else.  The few
// most recently used files are kept, older ones go.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "search/SearchIndex.h"

namespace search {

class IndexCache {
public:
    // The layout of a cache file and of its seal; a new one makes every
    // older file foreign.
    static constexpr int kFormat = 1;
    // Files kept in the folder, the most recently used first.
    static constexpr std::size_t kKept = 8;

    // The user's cache folder; empty when there is none (no HOME).
    static std::filesystem::path DefaultFolder();
    // The files besides the database that an index depends on: the
    // dictionary WordForms reads.
    static std::vector<std::filesystem::path> DefaultInputs();

    explicit IndexCache(std::filesystem::path folder = DefaultFolder(),
                        std::vector<std::filesystem::path> inputs = DefaultInputs());

    const std::filesystem::path& Folder() const { return folder_; }

    // Where the index of a database is cached and the seal it must bear.
    struct Key {
        std::filesystem::path file;
        std::string seal;
    };
    // nullopt when there is no cache folder or the database cannot be read.
    std::optional<Key> KeyFor(const std::string& database) const;

    // The cached index, or nullptr (no file, or not one for this key).  A
    // file that is used is marked as used now.
    std::unique_ptr<SearchIndex> Load(const Key& key, SearchIndex::FormsMaker makeForms) const;
    // Caches the index under the key; false when it cannot be written.
    bool Save(SearchIndex& index, const Key& key) const;

private:
    void prune(const std::filesystem::path& kept) const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> inputs_;
};

}  // namespace search
