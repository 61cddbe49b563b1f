/*
 * Finds, stamps and clears away the folders that hold the pages generated from a card database.
 * LocatePages picks the program's own HTML folder or a per-user one, which carries a file naming
 * its database. ClaimPagesFolder stamps a folder as unfinished and MarkPagesWritten as complete;
 * PagesStale and OwnerOfPages read that stamp to tell whether the pages are out of date and whose
 * they are. Nothing is kept in memory between calls: the state lies in small dot files, so a
 * change to their contents affects folders written by earlier runs.
 */
#include "desktop/PagesFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "data/CardData.h"
#include "data/CardList.h"
#include "desktop/DatabaseChoice.h"
#include "pages/TextBuffer.h"
#include "platform/Cp1251.h"
#include "platform/FilePath.h"
#include "platform/SystemErrorText.h"
#include "platform/VersionInfo.h"

namespace desktop {

namespace fs = std::filesystem;
using cp1251::ru;

namespace {

// These files lie inside the pages folder: the owner's path, the stamp, and the time the database
// was first found gone. The leading dot matters, as LinkSupportFiles skips top-level names that
// start with one.
constexpr const char* kOwnerFile = ".raldoria-database";
constexpr const char* kStampFile = ".raldoria-pages";
constexpr const char* kGoneFile = ".raldoria-gone";
// The stamp's first line. readStamp rejects a stamp with any other number here, so raising it
// makes existing pages count as stale and their owner as unknown.
constexpr const char* kStampFormat = "raldoria-pages=2";

cp1251::Error failure(std::string_view what, const fs::path& path, const std::error_code& ec) {
    return cp1251::Error(ru(what) + platform::ShownPath(path) + ": " + cp1251::fromUtf8(platform::SystemErrorText(ec)) + ".");
}

// The database's path with links and "." / ".." resolved, so that one file
// named two ways has one folder.
fs::path canonicalOf(const fs::path& database) {
    std::error_code ec;
    fs::path canonical = fs::canonical(database, ec);
    // A path that cannot be resolved, such as that of a file since deleted, still gets a stable
    // absolute form.
    return ec ? fs::absolute(database).lexically_normal() : canonical;
}

// PerUserFolder builds folder names from this value, so a change to the hash would send each
// database to a new folder and leave its old pages behind.
std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string hex16(std::uint64_t value) {
    static const char kHex[] = "0123456789abcdef";
    // Digits are filled in from the right over zeros, so the length is fixed: 0x1f gives fourteen
    // zeros and "1f".
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = kHex[value & 0xF];
    return text;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a neighbouring ".part" file and renames it over the target, so a reader finds the old
// text or the whole new one. The inner block closes the stream before the rename, and a failed
// write throws while the old file still stands.
void writeAll(const fs::path& file, const std::string& text) {
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw cp1251::Error(ru("Не удалось записать файл ") + platform::ShownPath(part) + ".");
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    if (ec) throw failure("Не удалось записать файл ", file, ec);
}

// Compared for equality alone, so the two numbers stay as they are: 65536 and 2 give "65536.2".
std::string versionText() {
    const platform::FixedFileInfo version = platform::ProductVersion();
    return std::to_string(version.dwProductVersionMS) + "." + std::to_string(version.dwProductVersionLS);
}

// The raw tick count of the file clock. It serves to tell whether the time is the same as before
// and is not meant to be shown as a date.
std::optional<std::string> modifiedOf(const fs::path& file) {
    std::error_code ec;
    const auto time = fs::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return std::to_string(time.time_since_epoch().count());
}

// FNV-1a over the file's bytes taken eight at a time (little-endian), then
// the bytes left; 16 hex digits.  Only tells copies from other files: it
// is no defence against a file made to collide.
std::optional<std::string> hashOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // The size is a multiple of eight, so no word straddles two full reads. Another size could
    // change the hash of an unchanged file, and stamps already written would no longer match.
    std::vector<char> buffer(1 << 20);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const size_t got = static_cast<size_t>(in.gcount());
        size_t at = 0;
        for (; at + 8 <= got; at += 8) {
            std::uint64_t word = 0;
            for (int i = 7; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(buffer[at + static_cast<size_t>(i)]);
            hash ^= word;
            hash *= 0x100000001b3ull;
        }
        for (; at < got; ++at) {
            hash ^= static_cast<unsigned char>(buffer[at]);
            hash *= 0x100000001b3ull;
        }
        // A chunk that ends off a multiple of eight only ends the file.
    }
    // Reaching the end of the file also stops the loop, so a real read error is told apart here; a
    // hash of half a file must not get into a stamp.
    if (in.bad()) return std::nullopt;
    return hex16(hash);
}

// A folder's stamp as read back.
struct Stamp {
    std::optional<fs::path> database;  // absolute, lexically normal
    std::optional<std::uintmax_t> size;
    std::optional<std::string> hash, modified;
    std::string version;
    bool complete = true;
};

// The stamp of `folder`: nullopt when it has none (or it cannot be read,
// or it is of a format this program does not know).
std::optional<Stamp> readStamp(const fs::path& folder) {
    const fs::path file = folder / kStampFile;
    std::error_code ec;
    // The status of the entry itself is asked, so a link under this name does not count as a
    // stamp.
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return std::nullopt;
    std::istringstream text(readAll(file));
    Stamp stamp;
    std::string line;
    bool first = true, newFormat = false;
    while (std::getline(text, line)) {
        if (first && line.starts_with("raldoria-pages=")) {
            // A first line with an unknown number ends the reading. A stamp without such a line is
            // read as the older format.
            if (line != kStampFormat) return std::nullopt;
            newFormat = true;
        }
        first = false;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "database" && !value.empty()) {
            // The older format holds an absolute path, which `/` keeps.
            stamp.database = (canonicalOf(folder) / value).lexically_normal();
        } else if (key == "size") {
            char* end = nullptr;
            const unsigned long long size = std::strtoull(value.c_str(), &end, 10);
            // The whole value must be digits to its end: "120" is taken, while "120k" leaves the
            // size unset, and PagesStale then calls the pages stale.
            if (!value.empty() && *end == '\0') stamp.size = size;
        } else if (key == "hash") {
            stamp.hash = value;
        } else if (key == "modified") {
            stamp.modified = value;
        } else if (key == "version") {
            stamp.version = value;
        } else if (key == "complete") {
            stamp.complete = value == "yes";
        }
    }
    // The older format has neither hash nor "complete": its pages were all
    // written, and only its path and time name its database.
    if (!newFormat) stamp.hash.reset();
    return stamp;
}

// The stamp that names `database` as it is now.
std::string stampOf(const fs::path& folder, const fs::path& database, StampTime time, bool complete) {
    const fs::path canonical = canonicalOf(database);
    std::error_code ec;
    const auto size = fs::file_size(canonical, ec);
    // A failed size query leaves the hash empty as well, so both failures end in the one error
    // below.
    const std::optional<std::string> hash = ec ? std::nullopt : hashOf(canonical);
    if (!hash) throw cp1251::Error(ru("Не удалось прочитать файл базы данных ") + platform::ShownPath(canonical));
    std::string text = std::string(kStampFormat) + "\n";
    // The path as the folder sees it, so that a folder copied with its
    // database keeps naming it.  A name with a line break is left out: the
    // bytes still name the database.
    fs::path relative = canonical.lexically_relative(canonicalOf(folder));
    // With no relative path to be had, the absolute one is stored; readStamp takes either.
    if (relative.empty()) relative = canonical;
    if (relative.string().find('\n') == std::string::npos) text += "database=" + relative.string() + "\n";
    text += "size=" + std::to_string(size) + "\nhash=" + *hash + "\n";
    // Without a recorded time PagesStale compares the hash instead, which reads the whole
    // database.
    if (time == StampTime::Recorded)
        if (const auto modified = modifiedOf(canonical)) text += "modified=" + *modified + "\n";
    text += "version=" + versionText() + "\ncomplete=" + (complete ? "yes" : "no") + "\n";
    return text;
}

// Whether the stamp names `database` (however it was reached, or a copy of
// its bytes).
bool stampNames(const Stamp& stamp, const fs::path& database) {
    const fs::path canonical = canonicalOf(database);
    // The path alone is enough: a database edited since the stamp still owns its pages, and
    // whether they are out of date is for PagesStale to say.
    if (stamp.database && *stamp.database == canonical) return true;
    std::error_code ec;
    const auto size = fs::file_size(canonical, ec);
    // The size is compared first, so a file of another length is turned down without being read.
    return !ec && stamp.hash && stamp.size == size && hashOf(canonical) == stamp.hash;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The length of a well-formed UTF-8 sequence at `p`, or 0.
size_t utf8Length(const std::string& s, size_t p) {
    const unsigned char c = static_cast<unsigned char>(s[p]);
    // The lead byte gives the length: 0xD0 announces two bytes, and the second must then have the
    // form 10xxxxxx. A stray continuation byte, or a sequence cut off by the end of the string,
    // gives 0.
    const size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || p + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[p + i]) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

fs::path DataHome() {
    // A relative XDG_DATA_HOME is ignored, since it would move with the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    // An unset or empty HOME leads to /tmp/.local/share.
    return fs::path(home && *home ? home : "/tmp") / ".local" / "share";
}

bool ProgramFolderWritable(const fs::path& programFolder) {
    // The path is normalised first, so that "/home/../opt/x" is seen as lying in /opt. The closing
    // slash in the prefixes keeps a folder such as "/optical" out of the match.
    const std::string folder = fs::absolute(programFolder).lexically_normal().string();
    // A system install is never written, even by root.
    if (startsWith(folder, "/usr/") || startsWith(folder, "/opt/")) return false;
    // The HTML folder is what gets written, so its permission counts; when it does not exist the
    // answer is false.
    return ::access((programFolder / "HTML").c_str(), W_OK) == 0;
}

// Makes a readable folder name from the file name: "My Deck.v2.mdb" gives "My_Deck_v2".
// Well-formed UTF-8 letters stay whole, and a byte that fits no sequence becomes one "_".
std::string FolderStem(const fs::path& database) {
    const std::string stem = database.stem().string();
    std::string out;
    for (size_t p = 0; p < stem.size();) {
        const unsigned char c = static_cast<unsigned char>(stem[p]);
        size_t n = 1;
        std::string piece = "_";
        if (c >= 0x80) {
            n = utf8Length(stem, p);
            if (n == 0)
                n = 1;
            else
                piece = stem.substr(p, n);
        } else if (std::isalnum(c) || c == '-' || c == '_') {
            piece = std::string(1, static_cast<char>(c));
        }
        // The limit is 40 bytes, not characters. Stopping before a piece that does not fit keeps a
        // multi-byte letter from being split.
        if (out.size() + piece.size() > 40) break;
        out += piece;
        p += n;
    }
    return out.empty() ? "database" : out;
}

// The stem is there for the reader and the hash of the full path tells databases apart:
// /a/MyRald.mdb and /b/MyRald.mdb both begin with "MyRald-" but go on differently. Should two
// hashes meet, LocatePages adds a suffix.
fs::path PerUserFolder(const fs::path& database, const fs::path& dataHome) {
    const fs::path canonical = canonicalOf(database);
    return dataHome / "raldoria" / "pages" / (FolderStem(canonical) + "-" + hex16(fnv1a(canonical.string())));
}

PagesLocation LocatePages(const fs::path& database, const fs::path& programFolder, bool programFolderWritable,
                          const fs::path& dataHome) {
    const fs::path canonical = canonicalOf(database);
    std::error_code ec;
    if (programFolderWritable) {
        const fs::path own = programFolder / kDefaultDatabase;
        // Compares the files themselves, so the program's database is recognised by whatever path
        // it was opened. Any other database goes to a per-user folder, even when the program
        // folder can be written.
        if (fs::exists(own, ec) && fs::equivalent(own, canonical, ec) && fs::is_directory(programFolder / "HTML", ec))
            return {programFolder / "HTML", true, {}};
    }
    const fs::path first = PerUserFolder(canonical, dataHome);
    // Tries the plain name, then "-2", "-3" and so on. The search ends at the folder whose owner
    // file names this database, or at the first name without an owner file, which is then taken.
    for (int suffix = 1;; ++suffix) {
        const fs::path folder = suffix == 1 ? first : fs::path(first.string() + "-" + std::to_string(suffix));
        const fs::path owner = folder / kOwnerFile;
        if (fs::exists(owner, ec)) {
            // The match is byte for byte, so the owner file must hold the bare path with no line
            // break after it.
            if (readAll(owner) == canonical.string()) return {folder, false, {}};
            continue;  // another database's folder
        }
        PagesLocation location{folder, false, {}};
        // Notes which folders do not exist yet, outermost first, and so has to run before
        // create_directories. If only dataHome exists, the list is raldoria, raldoria/pages and
        // the folder itself; if the folder was already there, the list stays empty.
        for (fs::path missing = folder; !missing.empty() && !fs::exists(fs::symlink_status(missing, ec));
             missing = missing.parent_path()) {
            location.created.insert(location.created.begin(), missing);
            // The root is its own parent, so the climb would not end by itself there.
            if (missing == missing.parent_path()) break;
        }
        fs::create_directories(folder, ec);
        if (ec) throw failure("Не удалось создать папку страниц ", folder, ec);
        writeAll(owner, canonical.string());
        return location;
    }
}

void RemoveNewPagesFolder(const PagesLocation& location) {
    std::error_code ec;
    // Goes from the innermost folder outwards, so that a parent is empty by the time it is tried.
    // A folder that existed before LocatePages is not in the list and keeps its contents.
    for (auto it = location.created.rbegin(); it != location.created.rend(); ++it) {
        if (*it == location.folder)
            fs::remove_all(*it, ec);  // removes links, never what they name
        else
            fs::remove(*it, ec);  // only while empty
    }
}

// Links the files the pages need, such as pictures, into the folder with its subfolders recreated.
// Where both sources have a file, the one beside the database wins.
void LinkSupportFiles(const fs::path& folder, const fs::path& database, const fs::path& programHtml) {
    const fs::path besideDatabase = canonicalOf(database).parent_path() / "HTML";
    for (const fs::path& source : {programHtml, besideDatabase}) {
        std::error_code ec;
        if (!fs::is_directory(source, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(source, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const fs::path relative = it->path().lexically_relative(source);
            const std::string first = relative.begin()->string();
            const bool topLevel = std::next(relative.begin()) == relative.end();
            // Dot files, the Rules folder and top-level pages are passed over. A skipped folder
            // must also be closed to the recursion, or its files would still turn up one by one.
            if (first.starts_with(".") || first == "Rules" || (topLevel && it->path().extension() == ".htm")) {
                if (it->is_directory(ec)) it.disable_recursion_pending();
                continue;
            }
            std::error_code fileEc;
            if (!it->is_regular_file(fileEc)) continue;
            const fs::path beside = besideDatabase / relative;
            // The choice does not depend on which source is being walked, so the second pass
            // arrives at the same target and leaves the link of the first alone.
            const fs::path target = fs::is_regular_file(beside, fileEc) ? beside : programHtml / relative;
            const fs::path link = folder / relative;
            if (fs::is_symlink(fs::symlink_status(link, fileEc))) {
                // A link that already points to the right file stays; one with another target is
                // removed and made anew, as after the database has moved.
                if (fs::read_symlink(link, fileEc) == target) continue;
                fs::remove(link, fileEc);
            } else if (fs::exists(fs::symlink_status(link, fileEc))) {
                continue;  // a file of the folder itself
            }
            fs::create_directories(link.parent_path(), fileEc);
            fs::create_symlink(target, link, fileEc);
            if (fileEc) throw failure("Не удалось создать ссылку ", link, fileEc);
        }
    }
}

// Goes from cheap tests to the costly one: stamp and version, then size, then time, and the hash
// last. Whatever cannot be read counts as stale, so doubt leads to writing the pages again.
bool PagesStale(const fs::path& folder, const fs::path& database) {
    const std::optional<Stamp> stamp = readStamp(folder);
    if (!stamp || !stamp->complete || stamp->version != versionText()) return true;
    const fs::path canonical = canonicalOf(database);
    std::error_code ec;
    const auto size = fs::file_size(canonical, ec);
    if (ec || stamp->size != size) return true;
    // For the same path with a recorded time, the time alone decides and the file is not hashed. A
    // database saved again without changes thus counts as changed, while a copy elsewhere is
    // judged by its bytes.
    if (stamp->database && *stamp->database == canonical && stamp->modified)
        return modifiedOf(canonical) != stamp->modified;
    return !stamp->hash || hashOf(canonical) != stamp->hash;
}

// Call it after the last page is written, as PagesStale takes this stamp as proof of a full set.
void MarkPagesWritten(const fs::path& folder, const fs::path& database, StampTime time) {
    writeAll(folder / kStampFile, stampOf(folder, database, time, true));
}

// Meant for before the writing starts: a run that breaks off leaves "complete=no", so the pages
// count as stale while OwnerOfPages still knows whose they are.
void ClaimPagesFolder(const fs::path& folder, const fs::path& database, StampTime time) {
    writeAll(folder / kStampFile, stampOf(folder, database, time, false));
}

PagesOwner OwnerOfPages(const fs::path& folder, const fs::path& database) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder / kStampFile, ec))) {
        const std::optional<Stamp> stamp = readStamp(folder);
        // Something bears the stamp's name but cannot be understood, so the folder is not reported
        // as free.
        if (!stamp) return {PagesOwner::Unknown, {}};
        if (stampNames(*stamp, database)) return {PagesOwner::Same, {}};
        PagesOwner other{PagesOwner::Other, {}};
        // The other database is named only while its file exists; otherwise the caller gets Other
        // with an empty path.
        if (stamp->database && fs::is_regular_file(*stamp->database, ec)) other.database = *stamp->database;
        return other;
    }
    // Without a stamp, a single page is enough to make the owner unknown. A folder that is empty,
    // or that cannot be opened, has no owner.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code fileEc;
        if (it->path().extension() == ".htm" && it->is_regular_file(fileEc)) return {PagesOwner::Unknown, {}};
    }
    return {PagesOwner::None, {}};
}

// Works in two steps over separate runs: the first that misses a database notes the time in its
// folder, and a later one deletes the folder once kForgetGoneDatabaseAfter has passed. A folder
// without a regular owner file holding an absolute path is left alone.
std::vector<fs::path> RemoveForgottenPagesFolders(const fs::path& dataHome, const fs::path& programFolder,
                                                  std::chrono::system_clock::time_point now) {
    using std::chrono::seconds;
    std::vector<fs::path> removed;
    const fs::path pages = dataHome / "raldoria" / "pages";
    std::error_code ec;
    const fs::path programHtml = fs::weakly_canonical(programFolder / "HTML", ec);
    const auto nowSeconds = std::chrono::duration_cast<seconds>(now.time_since_epoch()).count();
    for (auto it = fs::directory_iterator(pages, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path folder = it->path();
        std::error_code e;
        // A link is no folder of ours, wherever it points.
        if (!fs::is_directory(fs::symlink_status(folder, e))) continue;
        const fs::path ownerFile = folder / kOwnerFile;
        if (!fs::is_regular_file(fs::symlink_status(ownerFile, e))) continue;
        const fs::path database = readAll(ownerFile);
        if (!database.is_absolute()) continue;
        const fs::path goneFile = folder / kGoneFile;
        if (fs::exists(fs::status(database, e))) {
            // Dropping the note means that a database which disappears again gets the full waiting
            // time anew.
            fs::remove(goneFile, e);  // back again
            continue;
        }
        // Only a file that is not there counts as gone, not one that
        // cannot be looked at.
        if (e != std::errc::no_such_file_or_directory && e != std::errc::not_a_directory) continue;

        std::optional<long long> since;
        if (fs::is_regular_file(fs::symlink_status(goneFile, e))) {
            const std::string text = readAll(goneFile);
            char* end = nullptr;
            const long long value = std::strtoll(text.c_str(), &end, 10);
            // The number must be followed by a line break or the end of the text; anything else
            // counts as no time noted, and the wait starts over.
            if (end != text.c_str() && (*end == '\n' || *end == '\0')) since = value;
        }
        // A time ahead of the clock (the clock was put back) starts again.
        if (!since || *since > nowSeconds) {
            try {
                // Writes when the name is free or is a plain file. A failure is swallowed, so this
                // folder stays and the others still get their turn.
                if (!fs::exists(fs::symlink_status(goneFile, e)) || fs::is_regular_file(fs::symlink_status(goneFile, e)))
                    writeAll(goneFile, std::to_string(nowSeconds) + "\n");
            } catch (const std::exception&) {
            }
            continue;
        }
        if (seconds(nowSeconds - *since) < kForgetGoneDatabaseAfter) continue;
        const fs::path real = fs::weakly_canonical(folder, e);
        if (e) continue;
        // Never the program's own pages, should the program lie in here.
        const auto mismatch = std::mismatch(real.begin(), real.end(), programHtml.begin(), programHtml.end());
        // When every part of the folder's path matches, it is the program's HTML folder or lies
        // above it: /d/x is kept if the pages are in /d/x/app/HTML.
        if (mismatch.first == real.end()) continue;
        fs::remove_all(folder, e);
        // Only folders removed in full are reported; a partly failed removal is not.
        if (!e) removed.push_back(folder);
    }
    return removed;
}

// Opens the database for this one call and closes it on return, also when the writing throws.
int WriteCardPages(const std::string& database, const fs::path& folder, const pages::Progress& progress) {
    data::CardData dataModule(database);
    return WriteCardPages(dataModule, folder, progress);
}

int WriteCardPages(data::CardData& dataModule, const fs::path& folder, const pages::Progress& progress) {
    // The list is not handed to GenerateCardPages; the two meet only in dataModule, so keep the
    // set-up ahead of the generation.
    data::CardList cardList(dataModule);
    cardList.SetupFilterSets({}, nullptr);
    cardList.ComposeInitialList();
    pages::TextBuffer memo;
    // The result is this count alone; the no-card page written next is not added to it.
    const int written = pages::GenerateCardPages(dataModule, folder, memo, progress);
    pages::WriteNoCardPage(folder, memo);
    return written;
}

void EnsureNoCardPage(const fs::path& folder) {
    std::error_code ec;
    // An entry of any kind under this name, even a broken link, is left as it is. The name ".htm"
    // has no extension for std::filesystem, so OwnerOfPages does not take this page alone as a
    // sign of existing pages.
    if (fs::exists(fs::symlink_status(folder / ".htm", ec))) return;
    pages::TextBuffer memo;
    pages::WriteNoCardPage(folder, memo);
}

}  // namespace desktop
