#pragma once
// Comparison of text as a Russian reader expects it: alphabetically,
// without regard to case, Ё/ё taken as Е/е.
//
// Two forms of one rule: over Windows-1251 bytes (quick find in a loaded
// result) and over UTF-8 (the collation that the database engine sorts
// with).  Texts equal under the rule are ties, so an ORDER BY falls to its
// next term.

#include <string>
#include <string_view>

namespace russian {

// The folded form of one Windows-1251 byte: lower case, ё -> е.
unsigned char foldByte(unsigned char c);

// True when `text` begins with `prefix`, both Windows-1251, folded.
bool startsWithFolded(std::string_view text, std::string_view prefix);

// Three-way comparison of two UTF-8 texts under the rule (<0, 0, >0).
int compareUtf8(std::string_view a, std::string_view b);

// compareUtf8 in the shape of an SQL engine's collation callback: a context
// it ignores, then the length and bytes of each text.
int collateUtf8(void* context, int lengthA, const void* a, int lengthB, const void* b);

// Appends the sort key of a UTF-8 text: byte strings whose plain byte
// order (memcmp, then the shorter first) is the order of compareUtf8, so
// that many comparisons of the same texts cost one pass over each.
void appendSortKey(std::string& out, std::string_view utf8);

}  // namespace russian
