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
// one).  Its name carries the hash of its own bytes:
//   index-<hash of the database's path>-<hash of the file>.index
// An index is loaded only from a file whose bytes hash to its name and
// whose seal is the one the database and the program have now; a stale,
// foreign or damaged file is simply not used, and the next save of that
// database's index replaces it.  The database is only read.
//
// Files are written beside their place and renamed into it, so a reader
// never sees half a file, and a file is never changed once named: a
// loaded index reads its file while it lives (SearchIndex::Load).  A folder
// that cannot be made or written means no cache, never an error: Save says
// false and nothing else.  The few most recently used files are kept,
// older ones go.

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
    static constexpr int kFormat = 3;
    // Files kept in the folder, the most recently used first.
    static constexpr std::size_t kKept = 8;

    // The user's cache folder; empty when there is none (no HOME).
    static std::filesystem::path DefaultFolder();
    // The files besides the database that an index depends on: the
    // dictionary WordForms reads.
    static std::vector<std::filesystem::path> DefaultInputs();

    // The running program's file, whose size and time seal its indexes:
    // another build of it makes other ones.
    static std::filesystem::path RunningProgram();

    // `program` is the program whose indexes these are: the indexer, a
    // child of the program, caches them under the program's own seal.
    explicit IndexCache(std::filesystem::path folder = DefaultFolder(),
                        std::vector<std::filesystem::path> inputs = DefaultInputs(),
                        std::filesystem::path program = RunningProgram());

    const std::filesystem::path& Folder() const { return folder_; }

    // What the index of a database is cached under: the database's name
    // in the folder (the hash of its path) and the seal it must bear.
    struct Key {
        std::string name;
        std::string seal;
    };
    // nullopt when there is no cache folder or the database cannot be read.
    std::optional<Key> KeyFor(const std::string& database) const;

    // The cached index, or nullptr (no file, or none sound and made for
    // this key).  A file that is used is marked as used now.
    std::unique_ptr<SearchIndex> Load(const Key& key, SearchIndex::FormsMaker makeForms) const;
    // Caches the index under the key, in place of any file the key had;
    // false when it cannot be written.  Not for a loaded index.
    bool Save(SearchIndex& index, const Key& key) const;
    // The files kept under the key (one, once saved).
    std::vector<std::filesystem::path> FilesOf(const Key& key) const;

private:
    void prune(const std::filesystem::path& kept) const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> inputs_;
    std::filesystem::path program_;
};

}  // namespace search
