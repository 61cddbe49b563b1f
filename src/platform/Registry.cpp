#include "platform/Registry.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Cp1251.h"
#include "platform/FilePath.h"
#include "platform/RussianText.h"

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

// The store's file is UTF-8; keys, names and values are Windows-1251 bytes
// in here, as the store's users give them (cp1251::Text).
std::string toFile(std::string_view bytes) { return cp1251::toUtf8(cp1251::Text::FromBytes(bytes)); }
std::string fromFile(std::string_view utf8) { return cp1251::fromUtf8(utf8).Bytes(); }

// A name or key as it reads back from the file: the one Windows-1251 byte
// without a character (0x98) is kept as U+FFFD and reads back as '?'.
std::string asStored(std::string_view text) { return fromFile(toFile(text)); }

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
        // Whether the store is there is asked first: another process may
        // put the first store in place between a failed open and the
        // question, which then read as an unreadable store.  The store is
        // only ever replaced whole by a rename, so once it is there its name
        // stays and the open finds it.
        std::error_code error;
        if (!fs::exists(file, error)) return store;
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw RegistryError(cp1251::ru("Не удаётся прочитать хранилище настроек ") + ShownPath(file));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            store.lines.push_back(line);
        }
        return store;
    }

    static std::optional<std::string> sectionOf(const std::string& line) {
        if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
        return normaliseKey(fromFile(std::string_view(line).substr(1, line.size() - 2)));
    }

    // Splits "name=value" at the first '=' not escaped.
    static bool entryOf(const std::string& line, std::string& name, std::string& value) {
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\') {
                ++i;
            } else if (line[i] == '=') {
                name = fromFile(unescape(std::string_view(line).substr(0, i)));
                value = fromFile(unescape(std::string_view(line).substr(i + 1)));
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

    // Sets value `name` of `key`, adding the key's section at the end when
    // the file has none.
    void setValue(std::string_view key, std::string_view name, std::string_view value) {
        std::string line = escape(toFile(name), true) + "=" + escape(toFile(value), false);
        long at = findValue(key, asStored(name));
        if (at >= 0) {
            lines[static_cast<size_t>(at)] = line;
            return;
        }
        long header = findSection(key);
        if (header < 0) {
            lines.push_back("[" + toFile(key) + "]");
            lines.push_back(line);
            return;
        }
        size_t end = sectionEnd(header);
        // Keep blank lines that separate sections after the new value.
        while (end > static_cast<size_t>(header) + 1 && lines[end - 1].empty()) --end;
        lines.insert(lines.begin() + static_cast<long>(end), line);
    }

    bool removeValue(std::string_view key, std::string_view name) {
        long at = findValue(key, asStored(name));
        if (at < 0) return false;
        lines.erase(lines.begin() + at);
        return true;
    }

    // Removes the section of `key` with its values (and the blank lines
    // that closed it).
    void eraseSection(std::string_view key) {
        long header = findSection(key);
        if (header < 0) return;
        lines.erase(lines.begin() + header, lines.begin() + static_cast<long>(sectionEnd(header)));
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
                throw RegistryError(cp1251::ru("Не удаётся записать хранилище настроек ") + ShownPath(file));
            }
        }
        fs::rename(temp, file, error);
        if (error) {
            fs::remove(temp, error);
            throw RegistryError(cp1251::ru("Не удаётся записать хранилище настроек ") + ShownPath(file));
        }
    }
};

// The lock every write holds, from loading the file to renaming the new
// one over it: an flock on registry.ini.lock beside the store (the store
// itself is replaced by each write, so it cannot carry the lock).
class WriteLock {
public:
    explicit WriteLock(const fs::path& file) {
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        fs::path lock = file;
        lock += ".lock";
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            throw RegistryError(cp1251::ru("Не удаётся записать хранилище настроек ") + ShownPath(file));
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~WriteLock() { ::close(fd_); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int fd_ = -1;
};

// The private key that records a forced value of `key`.
std::string forcedRecordKey(const std::string& key, std::string_view name) {
    return "Software\\Raldoria\\Forced\\" + key + "\\" + asStored(name);
}

constexpr std::string_view kOriginal = "Original";
constexpr std::string_view kForced = "Forced";
constexpr std::string_view kCopies = "Copies";

std::vector<ProgramCopy> copiesOf(const std::string& text) {
    std::vector<ProgramCopy> copies;
    std::istringstream words(text);
    std::string word;
    while (words >> word)
        if (auto copy = ProgramCopy::FromText(word)) copies.push_back(*copy);
    return copies;
}

std::string copiesText(const std::vector<ProgramCopy>& copies) {
    std::string text;
    for (const ProgramCopy& copy : copies) text += (text.empty() ? "" : " ") + copy.Text();
    return text;
}

// The start time of process `pid` (field 22 of /proc/PID/stat, after the
// name in parentheses, which may itself hold spaces and parentheses), and
// whether it has ended without being waited for (a zombie); nullopt when
// there is no such process.
struct ProcessState {
    unsigned long long started = 0;
    bool ended = false;
};
std::optional<ProcessState> processState(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!in || !std::getline(in, stat)) return std::nullopt;
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    ProcessState state;
    // Field 3 is the state; field 22 the start time.
    for (int number = 3; number <= 22 && fields >> field; ++number) {
        if (number == 3) state.ended = field == "Z" || field == "X";
        if (number == 22) {
            std::from_chars(field.data(), field.data() + field.size(), state.started);
            return state;
        }
    }
    return std::nullopt;
}

}  // namespace

ProgramCopy ProgramCopy::Current() {
    const long pid = static_cast<long>(::getpid());
    auto state = processState(pid);
    return {pid, state ? state->started : 0};
}

std::optional<ProgramCopy> ProgramCopy::Of(long pid) {
    auto state = processState(pid);
    if (!state || state->ended) return std::nullopt;
    return ProgramCopy{pid, state->started};
}

bool ProgramCopy::Alive() const {
    if (pid <= 0) return false;
    if (auto state = processState(pid)) return !state->ended && state->started == started;
    // Without /proc only the process id can be asked after.
    if (processState(static_cast<long>(::getpid()))) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string ProgramCopy::Text() const { return std::to_string(pid) + ":" + std::to_string(started); }

std::optional<ProgramCopy> ProgramCopy::FromText(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    ProgramCopy copy;
    const char* end = text.data() + text.size();
    auto [pidEnd, pidError] = std::from_chars(text.data(), text.data() + colon, copy.pid);
    auto [startEnd, startError] = std::from_chars(text.data() + colon + 1, end, copy.started);
    if (pidError != std::errc() || pidEnd != text.data() + colon || startError != std::errc() || startEnd != end ||
        copy.pid <= 0)
        return std::nullopt;
    return copy;
}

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

bool Registry::OpenKey(const cp1251::Text& key, bool canCreate) {
    std::string normal = asStored(normaliseKey(key.View()));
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
        WriteLock lock(file_);
        store = Store::load(file_);
        if (store.findSection(normal) < 0) {
            store.lines.push_back("[" + toFile(normal) + "]");
            store.save(file_);
        }
    }
    key_ = normal;
    return true;
}

void Registry::CloseKey() { key_.clear(); }

cp1251::Text Registry::ReadString(const cp1251::Text& name) const {
    std::string value;
    if (KeyOpen()) Store::load(file_).findValue(key_, asStored(name.View()), &value);
    return cp1251::Text::FromBytes(std::move(value));
}

bool Registry::ValueExists(const cp1251::Text& name) const {
    return KeyOpen() && Store::load(file_).findValue(key_, asStored(name.View())) >= 0;
}

void Registry::WriteString(const cp1251::Text& name, const cp1251::Text& value) {
    if (!KeyOpen())
        throw RegistryError(cp1251::ru("Не удаётся записать параметр «") + name + cp1251::ru("»: раздел не открыт"));
    WriteLock lock(file_);
    Store store = Store::load(file_);
    store.setValue(key_, name.View(), value.View());
    store.save(file_);
}

bool Registry::DeleteValue(const cp1251::Text& name) {
    if (!KeyOpen()) return false;
    WriteLock lock(file_);
    Store store = Store::load(file_);
    if (!store.removeValue(key_, name.View())) return false;
    store.save(file_);
    return true;
}

std::optional<cp1251::Text> Registry::ForceString(const cp1251::Text& nameText, const cp1251::Text& valueText,
                                                  const ProgramCopy& copy) {
    if (!KeyOpen())
        throw RegistryError(cp1251::ru("Не удаётся записать параметр «") + nameText +
                            cp1251::ru("»: раздел не открыт"));
    const std::string_view name = nameText.View(), value = valueText.View();
    WriteLock lock(file_);
    Store store = Store::load(file_);
    const std::string record = forcedRecordKey(key_, name);
    std::string current, original, forced, copies;
    const bool exists = store.findValue(key_, asStored(name), &current) >= 0;
    const bool recorded = store.findSection(record) >= 0;
    bool hadOriginal = store.findValue(record, kOriginal, &original) >= 0;
    store.findValue(record, kForced, &forced);
    store.findValue(record, kCopies, &copies);

    std::vector<ProgramCopy> running;
    for (const ProgramCopy& other : copiesOf(copies))
        if (other != copy && other.Alive()) running.push_back(other);
    // No record, or one left by copies that all died: the value as it
    // stands is the original, unless it still holds what they forced.
    if (!recorded || (running.empty() && !(exists && current == forced))) {
        hadOriginal = exists;
        original = current;
    }
    running.push_back(copy);

    store.eraseSection(record);
    if (hadOriginal) store.setValue(record, kOriginal, original);
    store.setValue(record, kForced, value);
    store.setValue(record, kCopies, copiesText(running));
    store.setValue(key_, name, value);
    store.save(file_);
    if (!hadOriginal) return std::nullopt;
    return cp1251::Text::FromBytes(std::move(original));
}

bool Registry::ReleaseString(const cp1251::Text& nameText, const ProgramCopy& copy) {
    const std::string_view name = nameText.View();
    if (!KeyOpen()) return false;
    WriteLock lock(file_);
    Store store = Store::load(file_);
    const std::string record = forcedRecordKey(key_, name);
    if (store.findSection(record) < 0) return false;
    std::string original, copies;
    const bool hadOriginal = store.findValue(record, kOriginal, &original) >= 0;
    store.findValue(record, kCopies, &copies);

    std::vector<ProgramCopy> running;
    for (const ProgramCopy& other : copiesOf(copies))
        if (other != copy && other.Alive()) running.push_back(other);
    if (!running.empty()) {
        store.setValue(record, kCopies, copiesText(running));
        store.save(file_);
        return false;
    }
    if (hadOriginal)
        store.setValue(key_, name, original);
    else
        store.removeValue(key_, name);
    store.eraseSection(record);
    store.save(file_);
    return true;
}

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void appendEscaped(std::string& text, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    text += '%';
    text += kHex[c >> 4];
    text += kHex[c & 0xF];
}

// The length of the UTF-8 sequence at `p`, 0 for a byte that begins none
// or a sequence cut short or broken.
size_t sequenceLength(std::string_view in, size_t p) {
    const unsigned char c = static_cast<unsigned char>(in[p]);
    const size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || p + length > in.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(in[p + i]) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

cp1251::Text TextForStore(std::string_view utf8) {
    std::string text;
    for (size_t p = 0; p < utf8.size();) {
        const size_t length = sequenceLength(utf8, p);
        if (length > 0) {
            const std::string_view sequence = utf8.substr(p, length);
            const cp1251::Text byte = cp1251::fromUtf8(sequence);
            // Kept as its byte only when the byte reads back as the same
            // character ('?' for an unknown one does not; 0x98 is none).
            if (byte.size() == 1 && static_cast<unsigned char>(byte[0]) != 0x98 && cp1251::toUtf8(byte) == sequence) {
                const unsigned char c = static_cast<unsigned char>(byte[0]);
                if (c == '%' || c < 0x20 || c == 0x7F || (c == ' ' && (p == 0 || p + 1 == utf8.size())))
                    appendEscaped(text, c);
                else
                    text += static_cast<char>(c);
                p += length;
                continue;
            }
        }
        const size_t bytes = length > 0 ? length : 1;
        for (size_t i = 0; i < bytes; ++i) appendEscaped(text, static_cast<unsigned char>(utf8[p + i]));
        p += bytes;
    }
    return cp1251::Text::FromBytes(std::move(text));
}

std::string TextFromStore(const cp1251::Text& stored) {
    const std::string_view text = stored.View();
    std::string utf8;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            utf8 += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            utf8 += cp1251::toUtf8(stored.substr(i, 1));
        }
    }
    return utf8;
}

}  // namespace platform
