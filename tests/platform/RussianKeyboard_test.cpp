// The Russian layout read from Latin keys.

#include "RussianKeyboard.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
