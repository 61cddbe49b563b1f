// The Russian layout read from Latin keys.

#include "platform/RussianKeyboard.h"

#include <gtest/gtest.h>

namespace {

// Checks both forms of Translate, by character alone and by character with key code and Shift
// state. An empty result means the typed character stands as it is. The keyboard starts with
// Russian on, and Switch flips that state for both forms, so each test runs its table before
// switching.
TEST(RussianKeyboard, LatinKeysReadAsTheRussianLettersOnThemWhileRussianIsOn) {
    platform::RussianKeyboard keyboard;
    EXPECT_TRUE(keyboard.Russian());
    struct Case {
        char32_t typed;
        char32_t read;
    } cases[] = {
        {U'q', U'й'}, {U'Q', U'Й'}, {U'f', U'а'}, {U'F', U'А'}, {U'd', U'в'}, {U'[', U'х'}, {U'}', U'Ъ'},
        {U';', U'ж'}, {U'"', U'Э'}, {U'`', U'ё'}, {U'~', U'Ё'}, {U',', U'б'}, {U'>', U'Ю'}, {U'/', U'.'},
        {U'?', U','}, {U'#', U'№'}, {U'@', U'"'}, {U'm', U'ь'}, {U'z', U'я'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.typed));
        EXPECT_EQ(keyboard.Translate(c.typed), c.read);
    }
    // Cyrillic from a Russian system layout, digits and blanks pass as typed.
    for (char32_t same : {U'Ж', U'ё', U'5', U' ', U'\b', U'\x1b', U'-', U'='}) EXPECT_EQ(keyboard.Translate(same), std::nullopt);

    keyboard.Switch();
    EXPECT_FALSE(keyboard.Russian());
    EXPECT_EQ(keyboard.Translate(U'q'), std::nullopt);
    keyboard.Switch();
    EXPECT_EQ(keyboard.Translate(U'q'), U'й');
}

// The key code picks the letter here, not the typed character: code 52 reads as я though a QWERTZ
// layout types y there. The typed character still matters, since one that the Russian layout
// itself gives on that key passes unchanged.
TEST(RussianKeyboard, KeysKnownByTheirPositionReadAsTheRussianLayoutWhateverTheSystemsLayout) {
    platform::RussianKeyboard keyboard;
    struct Case {
        const char* what;
        unsigned keyCode;
        // Not enough alone to choose the case: Caps Lock types Q with this false, and Й is still
        // expected.
        bool shifted;
        char32_t typed;
        std::optional<char32_t> read;
    } cases[] = {
        {"US q", 24, false, U'q', U'й'},
        {"US Q with Shift", 24, true, U'Q', U'Й'},
        {"Caps Lock Q without Shift", 24, false, U'Q', U'Й'},
        {"QWERTZ y on the key of z", 52, false, U'y', U'я'},
        {"QWERTZ z on the key of y", 29, false, U'z', U'н'},
        {"AZERTY a on the key of q", 24, false, U'a', U'й'},
        {"US /", 61, false, U'/', U'.'},
        {"US ? with Shift", 61, true, U'?', U','},
        {"US ` ", 49, false, U'`', U'ё'},
        {"US # with Shift", 12, true, U'#', U'№'},
        {"Russian layout: ю passes", 60, false, U'ю', std::nullopt},
        {"Russian layout: . on the key of / passes", 61, false, U'.', std::nullopt},
        {"Russian layout: , with Shift passes", 61, true, U',', std::nullopt},
        {"Russian layout: Ё passes", 49, true, U'Ё', std::nullopt},
        {"digit passes", 11, false, U'2', std::nullopt},
        {"space is off the table", 65, false, U' ', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keyboard.Translate(c.typed, c.keyCode, c.shifted), c.read);
    }
    // Off wins over a known position too: code 24 gave й in the table and now gives nothing.
    keyboard.Switch();
    EXPECT_EQ(keyboard.Translate(U'q', 24, false), std::nullopt);
}

}  // namespace
