#pragma once
// The search field's small query language, parsed into terms.  It knows
// nothing of the index or of SQL: the index turns each term into a quoted
// phrase of its own engine.
//
//   летающий яд          every word must match, in any form
//   "наносит ранение"    the words in this order
//   -яд                  no card with this word
//   пламе*               a word beginning so
//   имя:сокол текст:яд чаво:разбег автор:Велесов
//                        the word (or quoted phrase) in one field only
//
// Whatever else is typed is plain text: an unclosed quote runs to the end,
// a lone "-", "*" or "имя:" is dropped, the engine's own operators and
// characters (NEAR, AND, OR, NOT, ^, :, (, ), {, }, +) are plain words or
// separators.  A term whose text holds no word is dropped.  Any bytes at
// all may come in (invalid UTF-8 included); the parser never fails.

#include <string>
#include <string_view>
#include <vector>

namespace search {

enum class Field { Any, Name, Text, Faq, Author };

struct Term {
    Field field = Field::Any;
    bool excluded = false;
    bool phrase = false;  // came in quotes
    bool prefix = false;  // ended in '*'
    std::string text;     // UTF-8 as typed, without the operators
    bool operator==(const Term&) const = default;
};

std::vector<Term> ParseQuery(std::string_view utf8);

// The query language in short, for the field's tooltip (UTF-8).
const char* QueryHelp();

}  // namespace search
