#include "platform/RussianText.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/Cp1251.h"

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
        EXPECT_EQ(russian::startsWithFolded(ru(c.text).View(), ru(c.prefix).View()), c.expected) << c.text << " / " << c.prefix;
}

// Sort keys order texts exactly as the comparison does, for well-formed
// and broken UTF-8 alike (texts from an alphabet where case, Ё and
// prefixes meet often).
TEST(RussianText, SortKeysOrderAsTheComparison) {
    const std::vector<std::string> pieces = {"а", "А", "е", "Ё", "ё", "Е", "я", "Я", "a", "A", "z", "Z",
                                             "1", " ", "-", "№", "Ґ", "Ѐ", "\xD0", "\xFF", "\x80", "ж"};
    std::mt19937 random(11);
    auto text = [&] {
        std::string t;
        for (int n = static_cast<int>(random() % 6); n > 0; --n) t += pieces[random() % pieces.size()];
        return t;
    };
    auto key = [](const std::string& t) {
        std::string k;
        russian::appendSortKey(k, t);
        return k;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string a = text(), b = text();
        const std::string ka = key(a), kb = key(b);
        ASSERT_EQ(sign(ka.compare(kb)), sign(russian::compareUtf8(a, b))) << "'" << a << "' '" << b << "'";
    }
}

}  // namespace
