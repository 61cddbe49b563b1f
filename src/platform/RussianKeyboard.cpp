#include "RussianKeyboard.h"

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

std::optional<char32_t> RussianKeyboard::Translate(char32_t typed) const {
    if (!russian_) return std::nullopt;
    return RussianOnSameKey(typed);
}

}  // namespace platform
