/*
 * Turns UTF-8 text into folded words for indexing and strips HTML markup. The word functions share
 * one loop: DecodeUtf8 reads a code point and moves the byte index on, the character is tested and
 * folded, and AppendUtf8 writes it back. The decoder advances at least one byte on every call, so
 * damaged input cannot stall a loop. StripMarkup scans bytes instead and returns a new string, so
 * word offsets taken from its result refer to that string and not to the marked-up source. No
 * state outlives a call.
 */
#include "search/TextFold.h"

#include <algorithm>
#include <cstdint>

namespace search {

namespace {


// The exceptions are code points inside the letter blocks that are not letters, such as the
// multiplication and division signs 0xD7 and 0xF7. They end a word like a blank does.
bool isWordChar(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    if (c >= 0x386 && c <= 0x3FF) return c != 0x387;
    return c >= 0x400 && c <= 0x4FF && !(c >= 0x482 && c <= 0x489);
}

// Stress marks and the soft hyphen, which sit inside a word.
bool isSkipped(char32_t c) { return c == 0x301 || c == 0x300 || c == 0xAD; }

// The test for Ё has to come before the 0x400 to 0x40F range, which would otherwise turn 0x401
// into 0x451 (ё) instead of 0x435 (е).
char32_t fold(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c == 0x401 || c == 0x451) return 0x435;  // Ё, ё -> е
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    return c;
}

}  // namespace

// Does not check its argument, so callers filter out kBadUtf8 first; it would otherwise be written
// as four meaningless bytes.
void AppendUtf8(std::string& out, char32_t cp) {
    // One append of the whole sequence: the indexer calls this for every
    // letter of every text.
    char bytes[4];
    std::size_t n;
    if (cp < 0x80) {
        bytes[0] = static_cast<char>(cp);
        n = 1;
    } else if (cp < 0x800) {
        // ж is 0x436: 0xC0 | 0x10 gives 0xD0, and 0x80 | 0x36 gives 0xB6.
        bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
        bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 2;
    } else if (cp < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
        bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 3;
    } else {
        bytes[0] = static_cast<char>(0xF0 | (cp >> 18));
        bytes[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes[3] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 4;
    }
    out.append(bytes, n);
}

std::string FoldWord(std::string_view utf8) {
    std::string out;
    // Folding never makes a character's UTF-8 longer, so the input size is enough room.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = DecodeUtf8(utf8, i);
        // Only bad bytes and skipped marks are dropped; blanks and hyphens are copied through, as
        // this function does not split words.
        if (c == kBadUtf8 || isSkipped(c)) continue;
        AppendUtf8(out, fold(c));
    }
    return out;
}

// The same string is reused for each word, so a callback that keeps the folded text must copy it.
void ForEachWord(std::string_view utf8,
                 const std::function<void(const std::string& folded, std::size_t begin, std::size_t end)>& word) {
    std::string folded;
    std::size_t begin = 0, end = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        char32_t c = DecodeUtf8(utf8, i);
        // Leaves `end` alone, so a mark after the last letter stays outside the word's range. With
        // a stress mark after its second letter, "замок" is reported as bytes 0 to 12 while its
        // folded form has 10.
        if (inWord && isSkipped(c)) continue;
        if (c != kBadUtf8 && isWordChar(c)) {
            if (!inWord) {
                inWord = true;
                begin = at;
                folded.clear();
            }
            AppendUtf8(folded, fold(c));
            end = i;
            continue;
        }
        if (inWord) {
            word(folded, begin, end);
            inWord = false;
        }
    }
    // A word that runs to the end of the text has no separator after it to report it.
    if (inWord) word(folded, begin, end);
}

bool HasWord(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = DecodeUtf8(utf8, i);
        if (c != kBadUtf8 && isWordChar(c)) return true;
    }
    return false;
}

namespace {

bool inlineTag(std::string_view name) {
    static constexpr std::string_view kInline[] = {"b", "i", "u", "s", "em", "strong", "span", "font", "sub", "sup", "small", "big"};
    for (std::string_view t : kInline)
        if (name == t) return true;
    return false;
}

// Bytes of multi-byte characters are all 0x80 or above, so they pass through unchanged.
std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
    return out;
}

// The character of an entity's name (without & and ;); 0 when unknown.
char32_t entity(std::string_view name) {
    if (!name.empty() && name[0] == '#') {
        char32_t cp = 0;
        bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        std::size_t i = hex ? 2 : 1;
        if (i >= name.size()) return 0;
        for (; i < name.size(); ++i) {
            char c = name[i];
            int d = c >= '0' && c <= '9' ? c - '0' : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10 : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return 0;
            cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(d);
            // Checked after each digit, so cp stays small enough that the next multiplication
            // cannot overflow 32 bits, however many digits follow.
            if (cp > 0x10FFFF) return 0;
        }
        // Surrogates have no UTF-8 form, and zero already means unknown to the caller.
        return (cp >= 0xD800 && cp < 0xE000) || cp == 0 ? 0 : cp;
    }
    static const struct {
        std::string_view name;
        char32_t cp;
    } kNamed[] = {{"amp", '&'},       {"lt", '<'},        {"gt", '>'},        {"quot", '"'},     {"apos", '\''},
                  {"nbsp", ' '},      {"laquo", 0xAB},    {"raquo", 0xBB},    {"mdash", 0x2014}, {"ndash", 0x2013},
                  {"hellip", 0x2026}, {"bdquo", 0x201E},  {"ldquo", 0x201C},  {"rdquo", 0x201D}, {"shy", 0xAD},
                  {"copy", 0xA9},     {"middot", 0xB7},   {"bull", 0x2022}};
    std::string lower = lowerAscii(name);
    for (const auto& e : kNamed)
        if (lower == e.name) return e.cp;
    return 0;
}

}  // namespace

// One pass without rescanning: "&lt;b&gt;" yields the text "<b>", which is not then removed as a
// tag.
std::string StripMarkup(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (c == '<') {
            std::size_t close = utf8.find('>', i + 1);
            // A lone '<' is text ("2 < 3").
            std::size_t j = i + 1;
            if (j < utf8.size() && utf8[j] == '/') ++j;
            bool tagStart = j < utf8.size() && ((utf8[j] | 0x20) >= 'a' && (utf8[j] | 0x20) <= 'z');
            bool other = j < utf8.size() && (utf8[j] == '!' || utf8[j] == '?');
            if (close != std::string_view::npos && (tagStart || other)) {
                std::size_t k = j;
                while (k < close && ((utf8[k] | 0x20) >= 'a' && (utf8[k] | 0x20) <= 'z')) ++k;
                // The name ends at the first non-letter, so attributes do not matter, and the
                // slash was passed over, so "</b>" gives "b" too.
                std::string name = lowerAscii(utf8.substr(j, k - j));
                if (!(tagStart && inlineTag(name))) out += ' ';
                i = close + 1;
                continue;
            }
        } else if (c == '&') {
            std::size_t semi = utf8.find(';', i + 1);
            // The limit allows nine characters between '&' and ';', which keeps a stray ampersand
            // from pairing with a distant semicolon.
            if (semi != std::string_view::npos && semi - i <= 10) {
                char32_t cp = entity(utf8.substr(i + 1, semi - i - 1));
                if (cp != 0) {
                    AppendUtf8(out, cp);
                    i = semi + 1;
                    continue;
                }
            }
        }
        // Plain text up to the next tag or entity, in one piece.
        const std::size_t next = std::min(utf8.find_first_of("<&", i + 1), utf8.size());
        // The search began at i + 1, so a '<' or '&' that proved to be plain text is copied here
        // and the loop still advances.
        out.append(utf8.data() + i, next - i);
        i = next;
    }
    return out;
}

// Requires i < s.size(), as the first byte is read unchecked.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    const int extra = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (extra < 0 || s.size() - i <= static_cast<std::size_t>(extra)) {
        ++i;
        return kBadUtf8;
    }
    char32_t cp = b0 & (extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Steps over the lead byte alone, because the byte that broke the sequence may begin a
            // character: 0xD0 followed by 'A' gives kBadUtf8, then 'A'.
            ++i;
            return kBadUtf8;
        }
        // For 0xD0 0xB6, cp starts as 0x10 and becomes 0x400 | 0x36 = 0x436.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp < 0xE000)) {
        ++i;
        return kBadUtf8;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace search
