/*
 * Stores built search indexes in a folder and finds them again. KeyFor turns a database path into
 * a name and a seal, and both Load and Save work from that key. Save writes to a temporary file,
 * hashes it, renames it to a name holding that hash, drops the key's earlier files and ends in
 * prune. Load goes through the files FilesOf lists and hashes each before opening it. The folder
 * is the only state shared between runs, so failures there end in an empty result or false.
 */
#include "search/IndexCache.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/VersionInfo.h"
#include "search/ContentHash.h"
#include "search/WordForms.h"

namespace search {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "index-";
constexpr const char* kSuffix = ".index";
constexpr const char* kTemporary = ".tmp";
// A temporary file this old was left by a run that ended mid-write.
constexpr auto kAbandoned = std::chrono::hours(1);

// "size:time" of a file as the file system has it now, "-" when absent.
std::string stamp(const fs::path& file) {
    // A missing file still gives a fixed text, so a dictionary that appears or vanishes later
    // changes the seal like any other change.
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return "-";
    const auto time = fs::last_write_time(file, ec);
    if (ec) return "-";
    return std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count());
}

// Resolves links and relative spellings, so that one database reached by two paths gets one cache
// name; a path that cannot be resolved is only made absolute.
std::string canonical(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::canonical(path, ec);
    return ec ? fs::absolute(path, ec).string() : full.string();
}

}  // namespace

fs::path IndexCache::DefaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "raldoria";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".cache" / "raldoria";
    // An empty folder makes KeyFor give no key, which turns the cache off.
    return {};
}

std::vector<fs::path> IndexCache::DefaultInputs() { return {WordForms::kAffix, WordForms::kDictionary}; }

fs::path IndexCache::RunningProgram() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("/proc/self/exe") : program;
}

IndexCache::IndexCache(fs::path folder, std::vector<fs::path> inputs, fs::path program)
    : folder_(std::move(folder)), inputs_(std::move(inputs)), program_(std::move(program)) {}

std::optional<IndexCache::Key> IndexCache::KeyFor(const std::string& database) const {
    if (folder_.empty()) return std::nullopt;
    const std::string path = canonical(database);
    // The whole content: a database changed in place within the file
    // system's time resolution, or copied over with its time kept, is
    // still told apart.
    const std::optional<std::uint64_t> content = HashFile(path);
    if (!content) return std::nullopt;
    std::string seal = "raldoria search index " + std::to_string(kFormat) + "\n";
    // The tokens the word forms give: a change of them makes another index.
    seal += "tokens " + std::to_string(WordForms::kTokensVersion) + "\n";
    const platform::FixedFileInfo version = platform::ProductVersion();
    seal += "version " + std::to_string(version.dwProductVersionMS) + "." + std::to_string(version.dwProductVersionLS) +
            "\n";
    seal += "program " + stamp(program_) + "\n";
    for (const fs::path& input : inputs_) seal += "input " + input.string() + " " + stamp(input) + "\n";
    std::error_code ec;
    seal += "database " + std::to_string(fs::file_size(path, ec)) + " " + std::to_string(*content) + "\n";
    const fs::path wal = path + "-wal";
    // In SQLite's write-ahead mode, committed changes can sit in this log while the main file's
    // bytes stay the same, so the log is hashed too. A log that exists but cannot be read gives no
    // key.
    if (fs::exists(wal, ec)) {
        const std::optional<std::uint64_t> log = HashFile(wal);
        if (!log) return std::nullopt;
        seal += "log " + std::to_string(*log) + "\n";
    }
    // Only the path goes into the name: when the content changes, the name stays, and Save can
    // find the outdated files to replace.
    ContentHash name;
    name.Add(path);
    return Key{name.Hex(), seal};
}

namespace {

// "index-<name>-" and the file's hash, "<16 hex digits>.index".
std::optional<std::string> hashInName(const std::string& file, const std::string& name) {
    const std::string start = kPrefix + name + "-";
    // The exact length is checked first, so the 16 characters cut out below are all there. For the
    // name "ab" the start "index-ab-" has 9, and the file name must have 9 + 16 + 6 = 31.
    if (file.size() != start.size() + 16 + std::string(kSuffix).size() || file.rfind(start, 0) != 0 ||
        !file.ends_with(kSuffix))
        return std::nullopt;
    const std::string hash = file.substr(start.size(), 16);
    if (hash.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    return hash;
}

std::string hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the right, four bits at a time; 0x2F gives fourteen zeros and "2f". The leading
    // zeros matter, as hashInName accepts 16 digits only.
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

}  // namespace

std::vector<fs::path> IndexCache::FilesOf(const Key& key) const {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that is absent or fails midway ends the loop through the error code, leaving the
    // files found so far.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (hashInName(it->path().filename().string(), key.name)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

std::unique_ptr<SearchIndex> IndexCache::Load(const Key& key, SearchIndex::FormsMaker makeForms) const {
    for (const fs::path& file : FilesOf(key)) {
        // Bytes that are not what was named (cut short, changed, another
        // file's) are never opened.
        const std::optional<std::uint64_t> bytes = HashFile(file);
        if (!bytes || hex(*bytes) != hashInName(file.filename().string(), key.name)) continue;
        std::unique_ptr<SearchIndex> index = SearchIndex::Load(file, key.seal, makeForms);
        if (!index) continue;
        std::error_code ec;
        // prune orders files by this time; if it cannot be set, the index is still returned.
        fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
        return index;
    }
    return nullptr;
}

bool IndexCache::Save(SearchIndex& index, const Key& key) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return false;
    // The process id keeps two programs saving the same key from writing into one file.
    const fs::path temporary = folder_ / (kPrefix + key.name + "." + std::to_string(::getpid()) + kTemporary);
    std::optional<std::uint64_t> bytes;
    try {
        index.Save(temporary, key.seal);
        bytes = HashFile(temporary);
    } catch (const std::exception&) {
    }
    if (!bytes) {
        fs::remove(temporary, ec);
        return false;
    }
    const fs::path file = folder_ / (kPrefix + key.name + "-" + hex(*bytes) + kSuffix);
    // Listed before the rename; an earlier file with the very same bytes has the new file's name,
    // hence the comparison before removal below.
    const std::vector<fs::path> earlier = FilesOf(key);
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
    for (const fs::path& old : earlier)
        if (old != file) fs::remove(old, ec);
    prune(file);
    return true;
}

void IndexCache::prune(const fs::path& kept) const {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        const std::string name = file.filename().string();
        if (name.rfind(kPrefix, 0) != 0) continue;
        // Kept apart from the loop's own error code, so a file that vanishes meanwhile is skipped
        // without ending the scan.
        std::error_code timeError;
        const auto time = fs::last_write_time(file, timeError);
        if (timeError) continue;
        if (name.size() > std::string(kTemporary).size() && name.ends_with(kTemporary)) {
            // A younger one may still be being written by another process.
            if (now - time > kAbandoned) fs::remove(file, timeError);
        } else if (name.ends_with(kSuffix) && file != kept) {
            files.emplace_back(time, file);
        }
    }
    if (files.size() + 1 <= kKept) return;
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The kept file is not in the list, so it takes one of the places. With kKept at 8 and nine
    // others, indexes 7 and 8 go, leaving the seven newest and the kept one.
    for (std::size_t i = kKept - 1; i < files.size(); ++i) fs::remove(files[i].second, ec);
}

}  // namespace search
