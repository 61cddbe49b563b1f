#pragma once
// The program's own keyboard layout: Russian (ЙЦУКЕН) or the system's.
//
// While the program's layout is Russian, a key is read as the character on
// the same key of the standard Russian layout: the key of q gives й, with
// Shift Й; the key of [ gives х, of / gives ".", Shift+3 gives №.  Input
// from a Russian system layout is therefore left as it is.  The program
// starts with the Russian layout; Alt+Shift switches.
//
// The key is known by its keyboard position (the xkb key code, 8 + the
// Linux input code) where the window system reports it, whatever Latin
// layout the system uses; elsewhere by the character a US layout gives.

#include <optional>

namespace platform {

class RussianKeyboard {
public:
    bool Russian() const { return russian_; }
    void SetRussian(bool on) { russian_ = on; }
    void Switch() { russian_ = !russian_; }

    // The character to read for a key typed at `keyCode` (0 when unknown)
    // that gave `typed` (a Unicode code point) with Shift held or not, or
    // nothing when it stays as it is.
    std::optional<char32_t> Translate(char32_t typed, unsigned keyCode = 0, bool shifted = false) const;

    // The Russian character at an xkb key code, in the case of `typed` for
    // a letter and by Shift otherwise; nothing for keys off the table.
    static std::optional<char32_t> RussianAtKey(unsigned keyCode, bool shifted, char32_t typed);

    // The character on the same key of the Russian layout, whatever the
    // program's layout.
    static std::optional<char32_t> RussianOnSameKey(char32_t latin);

private:
    bool russian_ = true;
};

}  // namespace platform
