#include "RussianText.h"

#include <gtest/gtest.h>

#include "Cp1251.h"

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

TEST(RussianText, ComparesAlphabeticallyWithoutRegardToCase) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"абв", "АБВ", 0},
        {"Ёж", "еж", 0},          // Ё sorts with Е
        {"ёлка", "Жук", -1},      // ...so before Ж
        {"Елка", "ёлка", 0},
        {"Яблоко", "Zebra", 1},   // Cyrillic after Latin
        {"zebra", "ZEBRA", 0},
        {"Аист", "аврора", 1},    // и after в, whatever the case
        {"Ав", "Авангард", -1},   // a prefix first
        {"", "А", -1},
        {"Щит", "Шлем", 1},
        {"я", "Ю", 1},
        {"abc", "abd", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(sign(russian::compareUtf8(c.a, c.b)), c.expected) << c.a << " ? " << c.b;
}

TEST(RussianText, PrefixTestFoldsCaseAndYo) {
    using cp1251::ru;
    struct Case {
        const char* text;
        const char* prefix;
        bool expected;
    } cases[] = {
        {"Аврора", "ав", true},   {"аврора", "АВ", true}, {"Ёжик", "е", true},  {"ежик", "Ё", true},
        {"Аврора", "авр0", false}, {"Ав", "Авр", false},  {"Dragon", "dr", true}, {"Аврора", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(russian::startsWithFolded(ru(c.text), ru(c.prefix)), c.expected) << c.text << " / " << c.prefix;
}

}  // namespace
