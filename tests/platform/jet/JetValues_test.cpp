// Values decoded from the bytes of a Jet file: texts in both UCS-2 forms,
// dates on both sides of 1899-12-30, Singles, Currency, Numerics, GUIDs.

#include "platform/jet/JetValues.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace {

// Takes ints so that a byte such as 0xFF can be written without a cast. Appending one char at a
// time keeps zero bytes, which a C string literal would end at.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

TEST(JetValues, Jet4TextsInBothFormsBecomeUtf8) {
    // Both sides are raw bytes. The surrogate pair 3D D8 00 DE reads as D83D DE00, that is
    // U+1F600, or F0 9F 98 80 in UTF-8. Expected texts with EF BF BD before an "a" are split into
    // two literals, because a hex escape would otherwise take the "a" as one more digit.
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"empty", "", ""},
        {"plain UCS-2", bytes({'O', 0, 'k', 0}), "Ok"},
        {"Cyrillic UCS-2", bytes({0x1E, 0x04, 0x3A, 0x04}), "Ок"},
        {"compressed", bytes({0xFF, 0xFE, 'O', 'k'}), "Ok"},
        {"compressed and empty", bytes({0xFF, 0xFE}), ""},
        // "A" compressed, a 00 switches to two-byte "Я", another back to "b".
        {"compressed with a two-byte run", bytes({0xFF, 0xFE, 'A', 0, 0x2F, 0x04, 0, 'b'}), "AЯb"},
        {"compressed ending in a two-byte run", bytes({0xFF, 0xFE, 0, 0x2F, 0x04}), "Я"},
        {"a surrogate pair is one character", bytes({0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},
        {"a lone surrogate", bytes({0x3D, 0xD8, 'a', 0}), "\xEF\xBF\xBD" "a"},
        {"an odd last byte", bytes({'a', 0, 'b'}), "a\xEF\xBF\xBD"},
        // FE FF is not the compression mark: two UCS-2 characters.
        {"FE FF is text", bytes({0xFE, 0xFF, 'a', 0}), "\xEF\xBF\xBE" "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(jet::jet4TextToUtf8(c.in), c.out) << c.name;
}

TEST(JetValues, DatesAreWrittenToTheSecondOnBothSidesOfTheirEpoch) {
    // The whole part picks the day and the fraction the time: 0.858611111114 of 86400 seconds is
    // 74184, or 20:36:24. For -1.25 the day is -1 and the quarter is added to it, giving 06:00 on
    // the 29th.
    struct Case {
        double days;
        const char* text;
    } cases[] = {
        {0.0, "1899-12-30 00:00:00"},
        {1.5, "1899-12-31 12:00:00"},
        // Before the epoch the fraction still counts forward from midnight.
        {-1.25, "1899-12-29 06:00:00"},
        {-0.5, "1899-12-30 12:00:00"},
        {36694.858611111114, "2000-06-17 20:36:24"},
        {60.0, "1900-02-28 00:00:00"},  // 1900 was no leap year
        {61.0, "1900-03-01 00:00:00"},
        {36585.0, "2000-02-29 00:00:00"},
        // Half a second before midnight rounds into the next day.
        {2.0 - 0.4 / 86400, "1900-01-01 00:00:00"},
        // The ends of the range Jet keeps, out of libmdb's range.
        {-657434.0, "0100-01-01 00:00:00"},
        {2958465.999988426, "9999-12-31 23:59:59"},
    };
    // The substitute text turns a missing result into an ordinary mismatch, so the remaining cases
    // still run.
    for (const auto& c : cases) EXPECT_EQ(jet::dateText(c.days).value_or("(none)"), c.text) << c.days;
    // A number that is not finite, or is far outside the calendar, gives an empty optional and not
    // a made-up date.
    EXPECT_FALSE(jet::dateText(std::nan("")));
    EXPECT_FALSE(jet::dateText(INFINITY));
    EXPECT_FALSE(jet::dateText(1e300));
}

TEST(JetValues, SinglesKeepTheirShortestDecimalAndCurrencyItsFourPlaces) {
    // The comparison is exact: merely widening 0.1f would give 0.100000001490116 and fail.
    EXPECT_EQ(jet::singleValue(0.1f), 0.1);
    EXPECT_EQ(jet::singleValue(-2.5f), -2.5);
    EXPECT_EQ(jet::singleValue(1.0f / 3.0f), 0.33333334);
    EXPECT_EQ(jet::singleValue(16777216.0f), 16777216.0);
    EXPECT_EQ(jet::singleValue(3.4028235e38f), 3.4028235e38);
    // The raw integer counts ten-thousandths, so 12345 stands for 1.2345.
    EXPECT_EQ(jet::currencyValue(12345), 1.2345);
    EXPECT_EQ(jet::currencyValue(-1), -0.0001);
    EXPECT_EQ(jet::currencyValue(922337203685477), 92233720368.5477);
}

TEST(JetValues, NumericsAreExactWholeNumbersOrTheNearestDouble) {
    // Sign byte, then four little-endian 32-bit words, the most significant
    // first.
    auto numeric = [](bool negative, std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3) {
        std::array<unsigned char, 17> b{};
        b[0] = negative ? 0x80 : 0;
        std::uint32_t words[4] = {w0, w1, w2, w3};
        // Word w starts at byte 1 + 4 * w, low byte first: 1234567890 is 0x499602D2, so as w3 it
        // fills bytes 13 to 16 with D2 02 96 49.
        for (int w = 0; w < 4; ++w)
            for (int i = 0; i < 4; ++i) b[1 + 4 * w + i] = static_cast<unsigned char>(words[w] >> (8 * i));
        return b;
    };
    // The scale counts decimal places: 12345 at scale 2 is 123.45. A 1 in w2 weighs 2^32, and a 1
    // in w1 weighs 2^64, which no int64 holds.
    struct Case {
        std::array<unsigned char, 17> bytes;
        int scale;
        bool isInteger;
        std::int64_t integer;
        double real;
    } cases[] = {
        {numeric(false, 0, 0, 0, 1234567890), 0, true, 1234567890, 0},
        {numeric(true, 0, 0, 0, 5), 0, true, -5, 0},
        {numeric(false, 0, 0, 1, 0), 0, true, 4294967296, 0},
        {numeric(false, 0, 0, 0, 12345), 2, false, 0, 123.45},
        {numeric(true, 0, 0, 0, 5), 3, false, 0, -0.005},
        // Past 64 bits a whole number can only be a double.
        {numeric(false, 0, 1, 0, 0), 0, false, 0, 18446744073709551616.0},
    };
    for (const auto& c : cases) {
        jet::NumericValue v = jet::numericValue(c.bytes.data(), c.scale);
        EXPECT_EQ(v.isInteger, c.isInteger);
        // Only the member that isInteger selects is compared; the other one's 0 in the table is a
        // filler.
        if (c.isInteger)
            EXPECT_EQ(v.integer, c.integer);
        else
            EXPECT_EQ(v.real, c.real);
    }
}

TEST(JetValues, GuidsReadTheirFirstThreeGroupsLittleEndian) {
    // 33 22 11 00 reads back as 00112233, while the last eight bytes keep their order. All sixteen
    // bytes differ, so any wrong swap shows.
    const unsigned char b[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(jet::guidText(b), "{00112233-4455-6677-8899-AABBCCDDEEFF}");
}


// A long value's header: the length with its flags, the first part's pointer, 4 bytes unused.
std::string header(std::uint32_t word, std::uint32_t pointer) {
    std::string h;
    for (std::uint32_t v : {word, pointer, 0u})
        for (int i = 0; i < 4; ++i) h += static_cast<char>(v >> (8 * i) & 0xFF);
    return h;
}

// The header's first word is already four little-endian bytes, so 0x202 becomes 02 02 00 00.
std::string pointerTo(std::uint32_t pointer) { return header(pointer, 0).substr(0, 4); }

TEST(JetValues, LongValuesAreReadInlineFromOneRowOrAlongTheirChain) {
    // Long-value rows by pointer (page << 8 | row).
    const std::map<std::uint32_t, std::string> rows = {
        {0x101, "0123456789"},
        {0x201, pointerTo(0x202) + "first-"},
        {0x202, pointerTo(0) + "second"},
        {0x301, pointerTo(0x302) + "ab"},
        {0x302, pointerTo(0x301) + "cd"},
        {0x401, "ab"},
    };
    // The length word's top bits choose the form: 0x80000000 inline, 0x40000000 one row, neither a
    // chain. Each chain part starts with a pointer to the next, and 0 ends it: "first-" and
    // "second" make up the 12 bytes asked for. The circle yields two bytes a part and asks for 40,
    // so it comes round to a part already read before the length is met.
    struct Case {
        const char* name;
        std::string field;
        std::string value;  // empty with an error
        const char* error;
    } cases[] = {
        {"empty", "", "", nullptr},
        {"inline", header(0x80000000u | 3, 0) + "abcdef", "abc", nullptr},
        {"one row", header(0x40000000u | 4, 0x101), "0123", nullptr},
        {"a chain", header(12, 0x201), "first-second", nullptr},
        {"a header cut short", header(0x80000000u | 3, 0).substr(0, 11), "", "заголовок длинного значения"},
        {"inline, shorter than its length", header(0x80000000u | 9, 0) + "abc", "", "значение короче своей длины"},
        {"one row, shorter than its length", header(0x40000000u | 11, 0x101), "", "значение короче своей длины"},
        {"a chain that ends early", header(20, 0x201), "", "значение короче своей длины"},
        {"a chain in a circle", header(40, 0x301), "", "цепочка страниц замкнута в круг"},
        {"a part without its pointer", header(5, 0x401), "", "часть длинного значения без ссылки на следующую"},
    };
    // The explicit return type matters: a deduced one would be std::string, a copy, whereas the
    // view points into rows, which outlives the calls.
    auto part = [&](std::uint32_t pointer) -> std::string_view { return rows.at(pointer); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.error) {
            try {
                jet::longValue(c.field, part);
                // Reached only when nothing was thrown; an exception of another type passes the
                // catch and fails the test.
                ADD_FAILURE() << "no error";
            } catch (const jet::LongValueError& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        } else {
            EXPECT_EQ(jet::longValue(c.field, part), c.value);
        }
    }
}

}  // namespace
