#pragma once
// The program's own keyboard layout: Russian (ЙЦУКЕН) or the system's.
//
// While the program's layout is Russian, a character that a Latin system
// layout produced is read as the character on the same key of the standard
// Russian layout: q -> й, Q -> Й, [ -> х, ` -> ё, / -> ., Shift+3 (#) -> №.
// Cyrillic input from a Russian system layout is left as it is.  The
// program starts with the Russian layout; Alt+Shift switches.

#include <optional>

namespace platform {

class RussianKeyboard {
public:
    bool Russian() const { return russian_; }
    void SetRussian(bool on) { russian_ = on; }
    void Switch() { russian_ = !russian_; }

    // The character to read for `typed` (a Unicode code point), or nothing
    // when it stays as it is.
    std::optional<char32_t> Translate(char32_t typed) const;

    // The character on the same key of the Russian layout, whatever the
    // program's layout.
    static std::optional<char32_t> RussianOnSameKey(char32_t latin);

private:
    bool russian_ = true;
};

}  // namespace platform
