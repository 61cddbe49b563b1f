/*
 * Converts between Windows-1251 and Unicode, with one table of the upper 128 bytes serving both
 * directions. Decoding indexes that table directly; encoding uses arithmetic for the main Cyrillic
 * block and a reverse map built from the table for the rest. convertFromUtf8 holds the UTF-8
 * reader behind fromUtf8 and appendFromUtf8: both give it as many bytes of room as the input has,
 * then cut the string at the end it returns. The lookup tables are built on first use and do not
 * change afterwards.
 */
#include "platform/Cp1251.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <unordered_map>

namespace cp1251 {
namespace {

// Code points of the bytes 0x80..0xFF.
constexpr char32_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Code point -> byte, for the code points outside ASCII and outside the
// contiguous block U+0410..U+044F.
const std::unordered_map<char32_t, unsigned char>& reverseTable() {
    static const std::unordered_map<char32_t, unsigned char> table = [] {
        std::unordered_map<char32_t, unsigned char> t;
        // Byte 0x98 stands in the table as U+FFFD and is skipped, so U+FFFD encodes as '?' and not
        // as 0x98.
        for (int i = 0; i < 128; ++i)
            if (kHigh[i] != 0xFFFD) t.emplace(kHigh[i], static_cast<unsigned char>(0x80 + i));
        return t;
    }();
    return table;
}

char encode(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    // The block lies in the same order in both codes: U+0416 gives 0x0416 - 0x0410 + 0xC0 = 0xC6.
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(cp - 0x0410 + 0xC0);
    const auto& table = reverseTable();
    auto it = table.find(cp);
    return it == table.end() ? '?' : static_cast<char>(it->second);
}

// Three bytes are enough, as no code point in kHigh is above U+FFFF. U+0416 takes the second
// branch: 0xC0 | 0x10 = 0xD0, then 0x80 | 0x16 = 0x96.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char32_t toUnicode(unsigned char byte) { return byte < 0x80 ? byte : kHigh[byte - 0x80]; }

Text fromUtf8(std::string_view in) {
    std::string out(in.size(), '\0');
    out.resize(static_cast<size_t>(convertFromUtf8(in, out.data()) - out.data()));
    return Text::FromBytes(std::move(out));
}

// No reserve here: callers append many values to one buffer, which must
// keep its geometric growth (resize grows the capacity geometrically).
void appendFromUtf8(Text& out, std::string_view in) {
    // The bytes are moved out and back, so the text is not copied unless it has to grow. `in` must
    // not view `out` itself, since the resize may move that storage.
    std::string bytes = std::move(out).Bytes();
    const size_t old = bytes.size();
    bytes.resize(old + in.size());
    char* end = convertFromUtf8(in, bytes.data() + old);
    bytes.resize(static_cast<size_t>(end - bytes.data()));
    out = Text::FromBytes(std::move(bytes));
}

char* convertFromUtf8(std::string_view in, char* out) {
    // The byte of every code point written in two UTF-8 bytes (Cyrillic,
    // Latin-1 signs), so that the common characters need no search.
    static const std::array<char, 0x800> twoBytes = [] {
        // Indexed by code point, so the table must cover everything below 0x800, the limit of a
        // two-byte sequence.
        std::array<char, 0x800> t{};
        for (char32_t cp = 0; cp < 0x800; ++cp) t[cp] = encode(cp);
        return t;
    }();
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* end = p + in.size();
    while (p < end) {
        // ASCII runs, eight bytes at a time while they last.
        while (end - p >= 8) {
            std::uint64_t word;
            // Copied rather than read through a cast pointer, because p may stand at any
            // alignment. The mask then tests the top bit of all eight bytes at once.
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL) break;
            std::memcpy(out, p, 8);
            out += 8;
            p += 8;
        }
        while (p < end && *p < 0x80) *out++ = static_cast<char>(*p++);
        // Runs of two-byte characters (Cyrillic) by table.
        while (end - p >= 2 && p[0] >= 0xC2 && p[0] < 0xE0 && (p[1] & 0xC0) == 0x80) {
            *out++ = twoBytes[static_cast<char32_t>(p[0] & 0x1F) << 6 | (p[1] & 0x3F)];
            p += 2;
        }
        // Past this test stands a lead byte of a longer sequence or a byte that fits no sequence;
        // the rest goes back to the fast loops above.
        if (p == end || *p < 0x80 || (p[0] >= 0xC2 && p[0] < 0xE0 && end - p >= 2 && (p[1] & 0xC0) == 0x80))
            continue;
        const unsigned char c = *p;
        // The number of continuation bytes the lead byte asks for; -1 marks 0x80..0xBF, which
        // cannot begin a character.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        // The length test comes before the continuation bytes are read, so a sequence cut off by
        // the end of the input is not read past it.
        if (extra < 0 || c > 0xF4 || end - p <= extra) {
            *out++ = '?';
            ++p;
            continue;
        }
        // The mask keeps the lead byte's payload. For E2 84 96, extra is 2 and the mask 0x0F, so
        // cp runs 0x2, 0x84, 0x2116, which encodes as 0xB9.
        char32_t cp = c & (0x3F >> extra);
        bool ok = true;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (!ok) {
            *out++ = '?';
            ++p;
            continue;
        }
        *out++ = encode(cp);
        // A whole sequence gives one byte, so a four-byte character shrinks to a single '?'. No
        // step writes more bytes than it reads, which the caller's buffer size relies on.
        p += extra + 1;
    }
    return out;
}

std::string toUtf8(const Text& text) {
    const std::string_view in = text.View();
    std::string out;
    // Two bytes for each character fit Cyrillic; signs that take three may still make the string
    // grow.
    out.reserve(in.size() * 2);
    for (unsigned char c : in) appendUtf8(out, toUnicode(c));
    return out;
}

std::u16string toUtf16(const Text& text) {
    const std::string_view in = text.View();
    std::u16string out;
    out.reserve(in.size());
    // The cast loses nothing, as each code point in the table fits one 16-bit unit.
    for (unsigned char c : in) out += static_cast<char16_t>(toUnicode(c));
    return out;
}

std::size_t Text::literalLength(const char* literal, std::size_t capacity) {
    std::size_t n = 0;
    // The capacity bounds the scan for text without a closing zero, as FromAscii may pass; a
    // literal's array ends at its zero.
    while (n < capacity && literal[n] != '\0') {
        if (static_cast<unsigned char>(literal[n]) >= 0x80)
            throw std::logic_error("not an ASCII literal: write cp1251::ru(\"...\")");
        ++n;
    }
    return n;
}

std::ostream& operator<<(std::ostream& out, const Text& text) { return out << toUtf8(text); }

}  // namespace cp1251
