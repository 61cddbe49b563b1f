#include "platform/RussianText.h"

#include <array>

namespace russian {
namespace {

constexpr std::array<unsigned char, 256> makeFoldTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDF; ++c) t[c] = static_cast<unsigned char>(c + 32);  // А..Я
    t[0xA8] = 0xE5;  // Ё -> е
    t[0xB8] = 0xE5;  // ё -> е
    // The other Cyrillic capitals of the code page (Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Є Ї І Ѕ).
    constexpr unsigned char pairs[][2] = {
        {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
        {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
        {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (const auto& p : pairs) t[p[0]] = p[1];
    return t;
}

constexpr auto kFold = makeFoldTable();

// Folded code point of a Unicode character (the same rule as kFold).
char32_t foldCodePoint(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    if (cp >= 0x0410 && cp <= 0x042F) return cp + 0x20;  // А..Я
    if (cp == 0x0401 || cp == 0x0451) return 0x0435;     // Ё, ё -> е
    if (cp >= 0x0400 && cp <= 0x040F) return cp + 0x50;  // Ѐ..Џ
    if (cp == 0x0490) return 0x0491;                     // Ґ
    return cp;
}

// Decodes one UTF-8 character at p (p < end); malformed bytes stand for
// themselves, so any byte string sorts deterministically.
char32_t next(const unsigned char*& p, const unsigned char* end) {
    unsigned char c = *p++;
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || end - p < extra) return 0x110000 + c;
    char32_t cp = c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0x110000 + c;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return cp;
}

}  // namespace

unsigned char foldByte(unsigned char c) { return kFold[c]; }

bool startsWithFolded(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (kFold[static_cast<unsigned char>(text[i])] != kFold[static_cast<unsigned char>(prefix[i])])
            return false;
    return true;
}

int compareUtf8(std::string_view a, std::string_view b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    const auto* ea = pa + a.size();
    const auto* eb = pb + b.size();
    while (pa < ea && pb < eb) {
        if (*pa < 0x80 && *pb < 0x80) {  // ASCII fast path
            unsigned char ca = kFold[*pa++], cb = kFold[*pb++];
            if (ca != cb) return ca < cb ? -1 : 1;
            continue;
        }
        char32_t ca = foldCodePoint(next(pa, ea));
        char32_t cb = foldCodePoint(next(pb, eb));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (pa < ea) return 1;
    if (pb < eb) return -1;
    return 0;
}

void appendSortKey(std::string& out, std::string_view utf8) {
    // Each character becomes its folded code point in three bytes, most
    // significant first; malformed bytes (0x110000 + byte) fit as well.
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        const char32_t cp = *p < 0x80 ? kFold[*p++] : foldCodePoint(next(p, end));
        const char bytes[3] = {static_cast<char>(cp >> 16), static_cast<char>(cp >> 8), static_cast<char>(cp)};
        out.append(bytes, 3);
    }
}

int collateUtf8(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareUtf8({static_cast<const char*>(a), static_cast<size_t>(lengthA)},
                       {static_cast<const char*>(b), static_cast<size_t>(lengthB)});
}

}  // namespace russian
