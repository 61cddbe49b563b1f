#include "decks/DeckFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <iterator>
#include <unistd.h>

#include "decks/Formats.h"
#include "platform/Cp1251.h"
#include "platform/SystemErrorText.h"

namespace decks {

namespace {

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no UTF-8.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A CR is a blank to the fields; a kept line keeps it (see ReadDeck).
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The count marker at the start of `s` ("x", "X", "х", "Х", "×"): its
// length in bytes, 0 when there is none.
std::size_t markerAt(std::string_view s) {
    if (s.empty()) return 0;
    if (s[0] == 'x' || s[0] == 'X') return 1;
    for (std::string_view m : {"\xD1\x85", "\xD0\xA5", "\xC3\x97"})  // х Х ×
        if (s.substr(0, 2) == m) return 2;
    return 0;
}

// The count marker at the end of `s`: its length, 0 when there is none.
std::size_t markerBefore(std::string_view s) {
    if (!s.empty() && (s.back() == 'x' || s.back() == 'X')) return 1;
    if (s.size() >= 2)
        for (std::string_view m : {"\xD1\x85", "\xD0\xA5", "\xC3\x97"})
            if (s.substr(s.size() - 2) == m) return 2;
    return 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Counts a player writes: 1 to 999.
bool readCount(std::string_view digits, int& count) {
    if (digits.empty() || digits.size() > 3) return false;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    return error == std::errc() && end == digits.data() + digits.size() && count >= 1;
}

struct CardLine {
    int count = 0;
    std::string_view name, set;
};

// "3 Имя", "3x Имя", "3 x Имя", "Имя x3", "Имя", each with an optional
// " [Сет]" after the name.  False for a line that gives no name.
bool parseCardLine(std::string_view line, CardLine& out) {
    line = trim(line);
    if (line.empty()) return false;
    std::string_view rest = line;
    int count = 0;

    std::size_t d = 0;
    while (d < line.size() && isDigit(line[d])) ++d;
    bool counted = false;
    if (d > 0) {
        std::string_view after = line.substr(d);
        if (std::size_t m = markerAt(after); m && (after.size() == m || isBlank(after[m]))) {
            after.remove_prefix(m);  // "3x Имя"
        } else if (!after.empty() && isBlank(after[0])) {
            std::string_view spaced = trim(after);
            if (std::size_t m2 = markerAt(spaced); m2 && spaced.size() > m2 && isBlank(spaced[m2]))
                after = spaced.substr(m2);  // "3 x Имя"
        } else {
            after = {};  // digits run into the name: no count here
        }
        if (!after.empty() && isBlank(after[0]) && !trim(after).empty()) {
            if (!readCount(line.substr(0, d), count)) return false;
            rest = trim(after);
            counted = true;
        }
    }
    if (!counted) {
        // "Имя x3": digits at the end after a marker after a blank.
        std::size_t e = line.size();
        while (e > 0 && isDigit(line[e - 1])) --e;
        if (e < line.size()) {
            std::string_view head = line.substr(0, e);
            std::string_view headTrimmed = head;
            while (!headTrimmed.empty() && isBlank(headTrimmed.back())) headTrimmed.remove_suffix(1);
            if (std::size_t m = markerBefore(headTrimmed); m) {
                std::string_view name = headTrimmed.substr(0, headTrimmed.size() - m);
                if (!name.empty() && isBlank(name.back()) && !trim(name).empty()) {
                    if (!readCount(line.substr(e), count)) return false;
                    rest = trim(name);
                    counted = true;
                }
            }
        }
    }
    if (!counted) count = 1;

    std::string_view set;
    if (rest.size() >= 2 && rest.back() == ']') {
        const std::size_t open = rest.rfind('[');
        if (open != std::string_view::npos && open > 0) {
            set = trim(rest.substr(open + 1, rest.size() - open - 2));
            rest = trim(rest.substr(0, open));
        }
    }
    if (rest.empty()) return false;
    out = {count, rest, set};
    return true;
}

const std::string kTitleLabel = "\xD0\xBD\xD0\xB0\xD0\xB7\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5";  // "название"
const std::string kFormatLabel = "Формат";

// "# Название: Огонь" -> "Огонь" for the label "Название"; false for any
// other line.
bool parseLabelledLine(std::string_view line, const std::string& label, std::string& value) {
    line = trim(line);
    if (line.empty() || line[0] != '#') return false;
    line = trim(line.substr(1));
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    // The label, compared without regard to case: through Windows-1251,
    // where the folding of Russian letters lives.
    if (FoldName(cp1251::fromUtf8(trim(line.substr(0, colon)))) != FoldName(cp1251::fromUtf8(label))) return false;
    value = std::string(trim(line.substr(colon + 1)));
    return true;
}

bool parseTitleLine(std::string_view line, std::string& title) { return parseLabelledLine(line, kTitleLabel, title); }

// "# Формат: стандарт" -> the format's name as the table spells it; null
// for any other line and for a name that is no format.
const Format* parseFormatLine(std::string_view line) {
    std::string name;
    return parseLabelledLine(line, kFormatLabel, name) ? FormatNamed(name) : nullptr;
}

}  // namespace

DeckText ReadDeck(std::string_view bytes, const CardCatalog& catalog) {
    if (bytes.size() > kMaxDeckFileBytes)
        throw DeckFileError("Файл слишком велик для списка карт колоды (больше 1 МБ).");
    for (unsigned char c : bytes)
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
            throw DeckFileError("Файл не похож на список карт колоды: в нём есть двоичные данные.");

    DeckText out{Deck(catalog)};
    std::string text;
    while (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // byte order marks
    if (validUtf8(bytes)) {
        text.assign(bytes);
    } else {
        // 0x98 is no character of Windows-1251.
        if (bytes.find('\x98') != std::string_view::npos)
            throw DeckFileError("Файл не похож на список карт колоды: это не текст UTF-8 и не Windows-1251.");
        text = cp1251::toUtf8(cp1251::Text::FromBytes(bytes));
        out.fromCp1251 = true;
    }

    // Each line loses the CR of a CR LF break.  A kept line remembers its
    // own break; the title and the card lines are written with the break of
    // the first of them, so that a file that mixes breaks reads back the
    // same after a save.
    bool breakKnown = false;
    std::size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.remove_suffix(1);
        start = end + 1;
        auto noteBreak = [&] {
            if (!breakKnown) out.crlf = cr;
            breakKnown = true;
        };

        // A title line without a title is kept as it stands, as any comment:
        // no title is written for it, so taking it would lose the line.
        std::string title;
        if (first && parseTitleLine(line, title) && !title.empty()) {
            out.deck.title = title;
            noteBreak();
            first = false;
            continue;
        }
        first = false;

        // The first line naming a known format gives the deck its format;
        // it is written again (in the table's spelling) after the title.
        if (out.deck.format.empty())
            if (const Format* format = parseFormatLine(line)) {
                out.deck.format = std::string(format->name);
                noteBreak();
                continue;
            }

        DeckLine kept;
        kept.raw = std::string(line);
        kept.crlf = cr;
        const std::string_view trimmed = trim(line);
        CardLine card;
        if (!trimmed.empty() && trimmed[0] != '#' && parseCardLine(trimmed, card)) {
            const CardInfo* found = catalog.Find(cp1251::fromUtf8(card.name), cp1251::fromUtf8(card.set));
            // A name or set that Windows-1251 cannot hold is no card of the
            // database (its '?' must not match a '?' of a name there).
            const bool exact = cp1251::toUtf8(cp1251::fromUtf8(card.name)) == card.name &&
                               cp1251::toUtf8(cp1251::fromUtf8(card.set)) == card.set;
            if (found && exact) {
                noteBreak();
                out.deck.AppendCard(found->key, card.count);
                continue;
            }
            kept.unknownCount = card.count;
            kept.unknownName = std::string(card.name);
            kept.unknownSet = std::string(card.set);
        }
        out.deck.AppendKept(std::move(kept));
    }
    return out;
}

std::string WriteDeck(const Deck& deck, bool crlf) {
    const char* br = crlf ? "\r\n" : "\n";
    std::string out;
    if (!deck.title.empty()) out += "# Название: " + deck.title + br;
    if (!deck.format.empty()) out += "# " + kFormatLabel + ": " + deck.format + br;
    // Card lines take the deck's break, kept lines their own.
    for (const DeckLine& line : deck.Lines()) {
        if (line.isCard()) {
            const CardInfo& card = *deck.Catalog().ByKey(line.key);
            out += std::to_string(line.count) + " " + cp1251::toUtf8(card.name);
            if (deck.Catalog().CardsNamed(card.name) > 1 && !card.set.empty())
                out += " [" + cp1251::toUtf8(card.set) + "]";
            out += br;
        } else {
            out += line.raw;
            out += line.crlf ? "\r\n" : "\n";
        }
    }
    return out;
}

DeckText ReadDeckFile(const std::filesystem::path& path, const CardCatalog& catalog) {
    const std::string shown = utf8(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw DeckFileError("Не удалось открыть файл колоды «" + shown + "»: " + platform::SystemErrorText(errno) + ".");
    std::string bytes;
    char buffer[8192];
    while (bytes.size() <= kMaxDeckFileBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw DeckFileError("Не удалось прочитать файл колоды «" + shown + "»: " + platform::SystemErrorText(error) + ".");
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    try {
        return ReadDeck(bytes, catalog);
    } catch (const DeckFileError& e) {
        throw DeckFileError("«" + shown + "»: " + e.what());
    }
}

void SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string shown = utf8(path);
    auto fail = [&](int error) {
        throw DeckFileError("Не удалось сохранить колоду в «" + shown + "»: " + platform::SystemErrorText(error) + ".");
    };
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) fail(errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            fail(error);
        }
        written += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file readable by its owner only: the new file
    // takes the old one's permissions, or those of an ordinary document.
    struct stat old {};
    ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail(error);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail(error);
    }
}

}  // namespace decks
