/*
 * Turns the stored bytes of single Jet values into UTF-8 text, numbers and byte strings. Texts are
 * first gathered as UTF-16 units, whichever way they were packed, and then go through one
 * converter that pairs surrogates and writes UTF-8. Dates are split into whole days and seconds,
 * and the day count becomes a calendar date by integer arithmetic. Long values are put together
 * from rows fetched through the caller's callback, with lengths and links checked on the way. The
 * functions share no state, so they can be called in any order.
 */
#include "platform/jet/JetValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

namespace jet {
namespace {

// Wide enough for the four 32-bit words of a Numeric; __extension__ keeps pedantic builds from
// warning about the non-standard type.
__extension__ typedef unsigned __int128 Magnitude;

// Does no checking of its own: the caller must pass a code point up to 0x10FFFF that is not a
// surrogate, which utf16ToUtf8 ensures.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// UTF-16 code units -> UTF-8, pairing surrogates.
std::string utf16ToUtf8(const std::vector<char16_t>& units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // For example D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

// Days since 1970-01-01 -> proleptic Gregorian year, month, day.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    // Moves day 0 to 0000-03-01. Years counted from March have the leap day at their end, so month
    // lengths follow one formula.
    z += 719468;
    // Rounds down for negative days too, as plain division rounds toward zero; doe then stays
    // within 0..146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so the calendar year is one
    // higher.
    if (m <= 2) ++y;
}

}  // namespace

std::string jet4TextToUtf8(std::string_view bytes) {
    std::vector<char16_t> units;
    units.reserve(bytes.size());
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    size_t i = 0;
    bool oddTail = false;
    if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        bool compressed = true;
        i = 2;
        while (i < bytes.size()) {
            // Tested in both modes, so a 00 where a two-byte unit would start is a switch, not a
            // low byte. FF FE 41 00 10 04 00 42 gives "A", U+0410, "B".
            if (byte(i) == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                units.push_back(byte(i));
                ++i;
            } else if (i + 1 < bytes.size()) {
                units.push_back(static_cast<char16_t>(byte(i) | byte(i + 1) << 8));
                i += 2;
            } else {
                oddTail = true;
                ++i;
            }
        }
    } else {
        for (; i + 1 < bytes.size(); i += 2) units.push_back(static_cast<char16_t>(byte(i) | byte(i + 1) << 8));
        oddTail = i < bytes.size();
    }
    std::string text = utf16ToUtf8(units);
    if (oddTail) appendUtf8(text, kReplacement);
    return text;
}

std::optional<std::string> dateText(double days) {
    // About 2.7 million years either way: far beyond any date Jet keeps,
    // and still exact in the arithmetic below.
    if (!std::isfinite(days) || std::fabs(days) > 1e9) return std::nullopt;
    double whole = std::trunc(days);
    auto day = static_cast<std::int64_t>(whole);
    // The fraction's sign is dropped because the time counts forward from midnight even on
    // negative days.
    auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(days - whole) * 86400.0));
    // Rounding can reach a full day: 1.999999 gives 86400 seconds, which must become day 2 at
    // 00:00:00 rather than hour 24.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++day;
    }
    std::int64_t year;
    unsigned month, dayOfMonth;
    civilFromDays(day - 25569, year, month, dayOfMonth);  // 1899-12-30 is 25569 days before 1970-01-01
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u %02d:%02d:%02d", static_cast<long long>(year), month,
                  dayOfMonth, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return std::string(buffer);
}

double singleValue(float value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Starts as the plain widened value, which stays if the text cannot be parsed back.
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

double currencyValue(std::int64_t tenThousandths) { return static_cast<double>(tenThousandths) / 10000.0; }

NumericValue numericValue(const unsigned char bytes[17], int scale) {
    const bool negative = (bytes[0] & 0x80) != 0;
    Magnitude magnitude = 0;
    for (int word = 0; word < 4; ++word) {
        const unsigned char* w = bytes + 1 + 4 * word;
        std::uint32_t value = static_cast<std::uint32_t>(w[0]) | static_cast<std::uint32_t>(w[1]) << 8 |
                              static_cast<std::uint32_t>(w[2]) << 16 | static_cast<std::uint32_t>(w[3]) << 24;
        magnitude = magnitude << 32 | value;
    }
    NumericValue result;
    // The limit is INT64_MAX for both signs, so the negation below cannot overflow; a magnitude of
    // 2^63 goes on to the decimal path even when negative.
    if (scale <= 0 && magnitude <= static_cast<Magnitude>(INT64_MAX)) {
        result.isInteger = true;
        result.integer = static_cast<std::int64_t>(magnitude);
        if (negative) result.integer = -result.integer;
        return result;
    }
    // The decimal digits, then the point put in: the double nearest the
    // written decimal, as a reader of the number would take it.
    std::string digits;
    // Runs at least once, so a zero magnitude still yields the digit 0.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (scale > 0) {
        // Pads so that a digit stands before the point: magnitude 5 with scale 3 becomes "0005",
        // then "0.005".
        if (digits.size() <= static_cast<size_t>(scale)) digits.insert(0, static_cast<size_t>(scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<size_t>(scale), 1, '.');
    }
    if (negative) digits.insert(digits.begin(), '-');
    // from_chars ignores the locale, so the point is read as one everywhere.
    std::from_chars(digits.data(), digits.data() + digits.size(), result.real);
    return result;
}

std::string guidText(const unsigned char b[16]) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[3],
                  b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return buffer;
}

std::string longValue(std::string_view field, const std::function<std::string_view(std::uint32_t)>& part) {
    if (field.empty()) return {};
    if (field.size() < kLongValueHeader) throw LongValueError("заголовок длинного значения");
    auto le32 = [](const char* p) {
        const auto* b = reinterpret_cast<const unsigned char*>(p);
        return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    };
    const std::uint32_t word = le32(field.data());
    const std::size_t length = word & 0x3FFFFFFF;
    std::uint32_t pointer = le32(field.data() + 4);

    // Tested first, so the inline form wins if both flags are set. The subtraction cannot wrap,
    // since the field holds at least the header.
    if (word & 0x80000000u) {
        if (field.size() - kLongValueHeader < length) throw LongValueError("значение короче своей длины");
        return std::string(field.substr(kLongValueHeader, length));
    }
    if (word & 0x40000000u) {
        std::string_view one = part(pointer);
        if (one.size() < length) throw LongValueError("значение короче своей длины");
        return std::string(one.substr(0, length));
    }
    // A chain: each part names the next; a pointer seen before closes a
    // circle, which a damaged file can make.
    std::string value;
    std::set<std::uint32_t> visited;
    // A zero length ends here at once, without asking for any part.
    while (value.size() < length) {
        if (pointer == 0) throw LongValueError("значение короче своей длины");
        // Without this check, a circle of rows holding only their 4-byte link would add nothing
        // and loop forever.
        if (!visited.insert(pointer).second) throw LongValueError("цепочка страниц замкнута в круг");
        std::string_view piece = part(pointer);
        if (piece.size() < 4) throw LongValueError("часть длинного значения без ссылки на следующую");
        // The link and the data are both taken from the piece before the next call of part, which
        // may invalidate it.
        pointer = le32(piece.data());
        // Bytes past the stated length are dropped: with length 10 and two rows of 6 and 8 data
        // bytes, the second adds only 4.
        value.append(piece.substr(4, std::min(piece.size() - 4, length - value.size())));
    }
    return value;
}

}  // namespace jet
