#include "platform/Cp1251.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Cp1251, EveryByteSurvivesTheRoundTripThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) continue;  // the one unused position of the code page
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(cp1251::fromUtf8(cp1251::toUtf8(cp1251::Text::FromBytes(one))).Bytes(), one) << "byte " << b;
    }
}

TEST(Cp1251, ConvertsRussianTextBothWays) {
    const std::string cp = "\xDD\xED\xF6\xE8\xEA\xEB\xEE\xEF\xE5\xE4\xE8\xFF \xA8\xB8";  // Энциклопедия Ёё
    EXPECT_EQ(cp1251::ru("Энциклопедия Ёё").Bytes(), cp);
    EXPECT_EQ(cp1251::toUtf8(cp1251::Text::FromBytes(cp)), "Энциклопедия Ёё");
    EXPECT_EQ(cp1251::toUtf16(cp1251::ru("Ая№")), u"Ая№");
}

TEST(Cp1251, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    struct Case {
        std::string utf8, expected;
    } cases[] = {
        {"日本", "??"},                 // outside the code page
        {"a\xFF" "b", "a?b"},          // a byte that starts nothing
        {"\xD0", "?"},                 // cut in the middle of a character
        {"\xD0\x41", "?A"},            // a broken continuation
        {"«—»", "\xAB\x97\xBB"},       // typographic marks the page has
        {"😀x", "?x"},                 // four-byte character
    };
    for (const auto& c : cases) EXPECT_EQ(cp1251::fromUtf8(c.utf8).Bytes(), c.expected) << c.utf8;
}

// Long texts mixing every byte at every position, so that runs of ASCII
// read eight at a time, two-byte characters and the rest meet at any
// alignment; with broken bytes among them, each turns into one '?'.
TEST(Cp1251, LongMixedTextsConvertAsEachCharacterAlone) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string cp, utf8, expected;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            unsigned char b = random() % 3 == 0 ? static_cast<unsigned char>(0x20 + random() % 0x5F)
                                                : static_cast<unsigned char>(1 + random() % 255);
            if (b == 0x98) b = 'x';
            std::string one(1, static_cast<char>(b));
            cp += one;
            utf8 += cp1251::toUtf8(cp1251::Text::FromBytes(one));
            expected += one;
            if (random() % 16 == 0) {  // a stray continuation byte
                utf8 += '\x80';
                expected += '?';
            }
        }
        ASSERT_EQ(cp1251::fromUtf8(cp1251::toUtf8(cp1251::Text::FromBytes(cp))).Bytes(), cp) << round;
        ASSERT_EQ(cp1251::fromUtf8(utf8).Bytes(), expected) << round;
    }
}

}  // namespace
