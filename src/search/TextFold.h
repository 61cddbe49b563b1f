#pragma once
// Words of a UTF-8 text, as the full-text search sees them.
//
// A word is a run of letters and digits (Latin, Latin-1, Greek and Cyrillic
// letters); everything else separates words, the hyphen too, so "жар-птица"
// is the two words "жар" and "птица".  A combining stress mark inside a word
// is skipped.  Words are handed out folded: lower case, "ё" as "е".
// Invalid UTF-8 bytes separate words; nothing here throws.

#include <functional>
#include <string>
#include <string_view>

namespace search {

// The folded form of one word (or of any text, letter by letter):
//   "ЁЖИК" -> "ежик"    "Flying" -> "flying"
std::string FoldWord(std::string_view utf8);

// Calls `word(folded, begin, end)` for each word of `utf8`, in order;
// begin and end are byte offsets of the word in `utf8`.
void ForEachWord(std::string_view utf8,
                 const std::function<void(const std::string& folded, std::size_t begin, std::size_t end)>& word);

// Whether the text holds at least one word.
bool HasWord(std::string_view utf8);

// The text with its HTML markup taken out: tags that only style a part of
// a word (b, i, u, em, strong, span, font, sub, sup, small, big) vanish,
// every other tag becomes a blank; the usual entities and numeric ones
// become their characters, so "&laquo;" is a quote mark and not the word
// "laquo".
//   "ле<b>тают</b>" -> "летают"    "яд<br>огонь" -> "яд огонь"
std::string StripMarkup(std::string_view utf8);

// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// The code point at `i`, advancing `i`; kBadUtf8 for a byte that begins no
// well-formed sequence (it is skipped alone).
inline constexpr char32_t kBadUtf8 = 0xFFFFFFFF;
char32_t DecodeUtf8(std::string_view utf8, std::size_t& i);

}  // namespace search
