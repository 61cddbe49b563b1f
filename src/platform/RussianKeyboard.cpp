#include "platform/RussianKeyboard.h"

#include <string_view>

namespace platform {

namespace {
// Each Latin character of the US layout and, at the same place, the
// character of the same key (and shift state) on the Russian layout.
constexpr std::u32string_view kLatin = U"qwertyuiop[]asdfghjkl;'zxcvbnm,./`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?~@#$^&|";
constexpr std::u32string_view kRussian = U"йцукенгшщзхъфывапролджэячсмитьбю.ёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,Ё\"№;:?/";
static_assert(kLatin.size() == kRussian.size());
}  // namespace

std::optional<char32_t> RussianKeyboard::RussianOnSameKey(char32_t latin) {
    size_t at = kLatin.find(latin);
    if (at == std::u32string_view::npos) return std::nullopt;
    return kRussian[at];
}

namespace {
// The Russian layout by xkb key code: the row of ` and the digits (49,
// 10..21), the three letter rows (24..35, 38..48, 52..61) and the
// backslash key (51); unshifted and shifted.
struct KeyRow {
    unsigned first;
    std::u32string_view lower, upper;
};
constexpr KeyRow kRows[] = {
    {49, U"ё", U"Ё"},
    {10, U"1234567890-=", U"!\"№;%:?*()_+"},
    {24, U"йцукенгшщзхъ", U"ЙЦУКЕНГШЩЗХЪ"},
    {38, U"фывапролджэ", U"ФЫВАПРОЛДЖЭ"},
    {51, U"\\", U"/"},
    {52, U"ячсмитьбю.", U"ЯЧСМИТЬБЮ,"},
};

bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'я') || c == U'ё' || c == U'Ё';
}
bool isUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я') || c == U'Ё'; }
}  // namespace

std::optional<char32_t> RussianKeyboard::RussianAtKey(unsigned keyCode, bool shifted, char32_t typed) {
    for (const KeyRow& row : kRows) {
        if (keyCode < row.first || keyCode >= row.first + row.lower.size()) continue;
        const size_t at = keyCode - row.first;
        // For a letter the case comes from what was typed (Caps Lock too).
        const bool upper = isLetter(typed) ? isUpper(typed) : shifted;
        return upper ? row.upper[at] : row.lower[at];
    }
    return std::nullopt;
}

std::optional<char32_t> RussianKeyboard::Translate(char32_t typed, unsigned keyCode, bool shifted) const {
    if (!russian_) return std::nullopt;
    std::optional<char32_t> russian = keyCode ? RussianAtKey(keyCode, shifted, typed) : RussianOnSameKey(typed);
    if (!russian || *russian == typed) return std::nullopt;
    return russian;
}

}  // namespace platform
