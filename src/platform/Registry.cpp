#include "Registry.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "Cp1251.h"
#include "RussianText.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Keys that exist without being written: the embedded view's key and the
// keys above it.
constexpr std::string_view kBuiltInKeys[] = {
    "Software",
    "Software\\Microsoft",
    "Software\\Microsoft\\Internet Explorer",
    "Software\\Microsoft\\Internet Explorer\\Main",
};

std::string normaliseKey(std::string_view key) {
    while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
    return std::string(key);
}

// A name or key as it reads back from the file: the one Windows-1251 byte
// without a character (0x98) is kept as U+FFFD and reads back as '?'.
std::string asStored(std::string_view text) { return cp1251::fromUtf8(cp1251::toUtf8(text)); }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (russian::foldByte(static_cast<unsigned char>(a[i])) != russian::foldByte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// In the file, values and names escape a backslash, a line break and (in
// names) '=' are escaped, and so is a '[' that begins a name, so that no
// value's line reads as a section header.
std::string escape(std::string_view text, bool isName) {
    std::string out;
    if (isName && !text.empty() && text.front() == '[') {
        out += "\\[";
        text.remove_prefix(1);
    }
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '=':
                if (isName) {
                    out += "\\=";
                    break;
                }
                [[fallthrough]];
            default: out += c;
        }
    }
    return out;
}

std::string unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            char n = text[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += c;
        }
    }
    return out;
}

// The file as lines, with the places of sections and values found.
// Section headers and names are kept in Windows-1251 once parsed.
struct Store {
    std::vector<std::string> lines;  // UTF-8, as in the file

    static Store load(const fs::path& file) {
        Store store;
        std::ifstream in(file, std::ios::binary);
        std::error_code error;
        if (!in && fs::exists(file, error))
            throw RegistryError(cp1251::ru("Не удаётся прочитать хранилище настроек ") + cp1251::fromUtf8(file.string()));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            store.lines.push_back(line);
        }
        return store;
    }

    static std::optional<std::string> sectionOf(const std::string& line) {
        if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
        return normaliseKey(cp1251::fromUtf8(std::string_view(line).substr(1, line.size() - 2)));
    }

    // Splits "name=value" at the first '=' not escaped.
    static bool entryOf(const std::string& line, std::string& name, std::string& value) {
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\') {
                ++i;
            } else if (line[i] == '=') {
                name = cp1251::fromUtf8(unescape(std::string_view(line).substr(0, i)));
                value = cp1251::fromUtf8(unescape(std::string_view(line).substr(i + 1)));
                return true;
            }
        }
        return false;
    }

    // Index of the section header line of `key`, or -1.
    long findSection(std::string_view key) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            auto section = sectionOf(lines[i]);
            if (section && sameName(*section, key)) return static_cast<long>(i);
        }
        return -1;
    }

    // The end of the section that starts at `header` (the next header or
    // the end of the file).
    size_t sectionEnd(long header) const {
        size_t i = static_cast<size_t>(header) + 1;
        while (i < lines.size() && !sectionOf(lines[i])) ++i;
        return i;
    }

    // Index of the line of value `name` in `key`, or -1.
    long findValue(std::string_view key, std::string_view name, std::string* value = nullptr) const {
        long header = findSection(key);
        if (header < 0) return -1;
        for (size_t i = static_cast<size_t>(header) + 1, end = sectionEnd(header); i < end; ++i) {
            std::string n, v;
            if (entryOf(lines[i], n, v) && sameName(n, name)) {
                if (value) *value = v;
                return static_cast<long>(i);
            }
        }
        return -1;
    }

    void save(const fs::path& file) const {
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        fs::path temp = file;
        temp += ".new" + std::to_string(::getpid());
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            for (const auto& line : lines) out << line << '\n';
            out.flush();
            if (!out) {
                fs::remove(temp, error);
                throw RegistryError(cp1251::ru("Не удаётся записать хранилище настроек ") +
                                    cp1251::fromUtf8(file.string()));
            }
        }
        fs::rename(temp, file, error);
        if (error) {
            fs::remove(temp, error);
            throw RegistryError(cp1251::ru("Не удаётся записать хранилище настроек ") + cp1251::fromUtf8(file.string()));
        }
    }
};

}  // namespace

Registry::Registry() : file_(DefaultFile()) {}

Registry::Registry(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path Registry::DefaultFile() {
    fs::path base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : "/tmp") / ".config";
    }
    return base / "raldoria" / "registry.ini";
}

bool Registry::OpenKey(std::string_view key, bool canCreate) {
    std::string normal = asStored(normaliseKey(key));
    key_.clear();
    // A key is one line of the file: one holding a line break cannot be
    // kept, and is never opened.
    if (normal.empty() || normal.find_first_of("\r\n") != std::string::npos) return false;
    bool exists = false;
    for (auto builtIn : kBuiltInKeys)
        if (sameName(builtIn, normal)) exists = true;
    Store store = Store::load(file_);
    if (!exists) exists = store.findSection(normal) >= 0;
    if (!exists) {
        if (!canCreate) return false;
        store.lines.push_back("[" + cp1251::toUtf8(normal) + "]");
        store.save(file_);
    }
    key_ = normal;
    return true;
}

void Registry::CloseKey() { key_.clear(); }

std::string Registry::ReadString(std::string_view name) const {
    std::string value;
    if (KeyOpen()) Store::load(file_).findValue(key_, asStored(name), &value);
    return value;
}

bool Registry::ValueExists(std::string_view name) const {
    return KeyOpen() && Store::load(file_).findValue(key_, asStored(name)) >= 0;
}

void Registry::WriteString(std::string_view name, std::string_view value) {
    if (!KeyOpen())
        throw RegistryError(cp1251::ru("Не удаётся записать параметр «") + std::string(name) +
                            cp1251::ru("»: раздел не открыт"));
    Store store = Store::load(file_);
    std::string line = escape(cp1251::toUtf8(name), true) + "=" + escape(cp1251::toUtf8(value), false);
    long at = store.findValue(key_, asStored(name));
    if (at >= 0) {
        store.lines[static_cast<size_t>(at)] = line;
    } else {
        long header = store.findSection(key_);
        if (header < 0) {
            store.lines.push_back("[" + cp1251::toUtf8(key_) + "]");
            store.lines.push_back(line);
        } else {
            size_t end = store.sectionEnd(header);
            // Keep blank lines that separate sections after the new value.
            while (end > static_cast<size_t>(header) + 1 && store.lines[end - 1].empty()) --end;
            store.lines.insert(store.lines.begin() + static_cast<long>(end), line);
        }
    }
    store.save(file_);
}

bool Registry::DeleteValue(std::string_view name) {
    if (!KeyOpen()) return false;
    Store store = Store::load(file_);
    long at = store.findValue(key_, asStored(name));
    if (at < 0) return false;
    store.lines.erase(store.lines.begin() + at);
    store.save(file_);
    return true;
}

}  // namespace platform
