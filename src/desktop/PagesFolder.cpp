#include "PagesFolder.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "CardList.h"
#include "DatabaseChoice.h"
#include "Cp1251.h"
#include "TextBuffer.h"
#include "Unit2.h"
#include "VersionInfo.h"

namespace desktop {

namespace fs = std::filesystem;
using cp1251::ru;

namespace {

constexpr const char* kOwnerFile = ".raldoria-database";
constexpr const char* kStampFile = ".raldoria-pages";

std::runtime_error failure(const std::string& what, const fs::path& path, const std::error_code& ec) {
    return std::runtime_error(ru(what) + cp1251::fromUtf8(path.string()) + ": " + cp1251::fromUtf8(ec.message()));
}

// The database's path with links and "." / ".." resolved, so that one file
// named two ways has one folder.
fs::path canonicalOf(const fs::path& database) {
    std::error_code ec;
    fs::path canonical = fs::canonical(database, ec);
    return ec ? fs::absolute(database).lexically_normal() : canonical;
}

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

void writeAll(const fs::path& file, const std::string& text) {
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error(ru("Cannot write file ") + cp1251::fromUtf8(part.string()));
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    if (ec) throw failure("Cannot write file ", file, ec);
}

// What the stamp records of the database as it is now.
std::string stampOf(const fs::path& database) {
    std::error_code ec;
    const fs::path canonical = canonicalOf(database);
    const auto size = fs::file_size(canonical, ec);
    const auto modified = fs::last_write_time(canonical, ec).time_since_epoch().count();
    const platform::FixedFileInfo version = platform::ProductVersion();
    return "database=" + canonical.string() + "\nsize=" + std::to_string(size) +
           "\nmodified=" + std::to_string(modified) + "\nversion=" + std::to_string(version.dwProductVersionMS) + "." +
           std::to_string(version.dwProductVersionLS) + "\n";
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The length of a well-formed UTF-8 sequence at `p`, or 0.
size_t utf8Length(const std::string& s, size_t p) {
    const unsigned char c = static_cast<unsigned char>(s[p]);
    const size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || p + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[p + i]) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

fs::path DataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".local" / "share";
}

bool ProgramFolderWritable(const fs::path& programFolder) {
    const std::string folder = fs::absolute(programFolder).lexically_normal().string();
    // A system install is never written, even by root.
    if (startsWith(folder, "/usr/") || startsWith(folder, "/opt/")) return false;
    return ::access((programFolder / "HTML").c_str(), W_OK) == 0;
}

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
        if (out.size() + piece.size() > 40) break;
        out += piece;
        p += n;
    }
    return out.empty() ? "database" : out;
}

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
        if (fs::exists(own, ec) && fs::equivalent(own, canonical, ec) && fs::is_directory(programFolder / "HTML", ec))
            return {programFolder / "HTML", true};
    }
    const fs::path first = PerUserFolder(canonical, dataHome);
    for (int suffix = 1;; ++suffix) {
        const fs::path folder = suffix == 1 ? first : fs::path(first.string() + "-" + std::to_string(suffix));
        const fs::path owner = folder / kOwnerFile;
        if (fs::exists(owner, ec)) {
            if (readAll(owner) == canonical.string()) return {folder, false};
            continue;  // another database's folder
        }
        fs::create_directories(folder, ec);
        if (ec) throw failure("Не удалось создать папку страниц ", folder, ec);
        writeAll(owner, canonical.string());
        return {folder, false};
    }
}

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
            if (first.starts_with(".") || first == "Rules" || (topLevel && it->path().extension() == ".htm")) {
                if (it->is_directory(ec)) it.disable_recursion_pending();
                continue;
            }
            std::error_code fileEc;
            if (!it->is_regular_file(fileEc)) continue;
            const fs::path beside = besideDatabase / relative;
            const fs::path target = fs::is_regular_file(beside, fileEc) ? beside : programHtml / relative;
            const fs::path link = folder / relative;
            if (fs::is_symlink(fs::symlink_status(link, fileEc))) {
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

bool PagesStale(const fs::path& folder, const fs::path& database) {
    std::error_code ec;
    if (!fs::exists(folder / kStampFile, ec)) return true;
    return readAll(folder / kStampFile) != stampOf(database);
}

void MarkPagesWritten(const fs::path& folder, const fs::path& database) {
    writeAll(folder / kStampFile, stampOf(database));
}

int WriteCardPages(const std::string& database, const fs::path& folder, const pages::Progress& progress) {
    TDataModule2 dataModule(database);
    return WriteCardPages(dataModule, folder, progress);
}

int WriteCardPages(TDataModule2& dataModule, const fs::path& folder, const pages::Progress& progress) {
    CardList cardList(dataModule);
    cardList.SetupFilterSets({}, nullptr);
    cardList.ComposeInitialList();
    pages::TextBuffer memo;
    return pages::GenerateCardPages(dataModule, CorePath(folder), memo, progress);
}

std::string CorePath(const fs::path& folder) {
    std::string bytes = folder.string();
    if (bytes.empty() || bytes.back() != '/') bytes += '/';
    return cp1251::fromFileName(bytes);
}

}  // namespace desktop
