#pragma once
// The search field's query language, parsed into a tree of terms and
// conditions.  It knows nothing of the index or of SQL: the index turns
// each word term into a quoted phrase of its own engine and each condition
// into bound parameters of a fixed statement.
//
//   летающий яд          every term must match (AND is the default)
//   "наносит ранение"    the words in this order
//   пламе*               a word beginning so
//   имя:сокол текст:яд чаво:разбег
//                        the word (or quoted phrase) in one field only;
//                        a space after the colon changes nothing: имя: сокол
//   стихия:плам  сет:пробуждение  набор:"пепельные берега"  редкость:легендарные
//   тип:золото  художник:ракитин  автор:ракитин
//                        a card whose value of the attribute has a name
//                        with these words, in any form or as the start of
//                        a word (QueryFields.h lists the fields)
//   местность:лес  герой:да  артефакт:нет  симбионт:наездник  бесплотный:да
//                        the same, and да / нет: has one / has none
//   цена:3  цена=3  золото<=3  серебро<2  жизнь>5  ходы>=2
//                        a number compared; a card without it never matches
//   -яд  -стихия:пламя  -(a b)
//                        no card that matches
//   полёт OR уклонение   either; also ИЛИ, in any case
//   (a OR b) c           parentheses group; OR binds its two neighbours
//                        closer than the AND between terms: a b OR c d is
//                        a AND (b OR c) AND d
//   стихия:(пламя OR ветер)
//                        a field before a group applies to its bare values
//
// Not understood, and left out with a note while the rest runs: a Russian
// word before ':' (or a comparison) that is no field ("цвет:красный"), a
// comparison on a field without numbers ("стихия>3", "имя<2"), a number
// field whose value is no number ("цена:много").  A Latin word before ':'
// stays plain text ("x:y", "12:30", the engine's own "name:яд").
//
// Whatever else is typed is plain text: an unclosed quote or parenthesis
// runs to the end, a stray ")" or OR is dropped, a lone "-", "*" or "имя:"
// is dropped, the engine's own operators and characters (NEAR, AND, NOT,
// ^, :, {, }, +) are plain words or separators, and a condition's value is
// only ever a value.  A term whose text holds no word is dropped.  Any
// bytes at all may come in (invalid UTF-8 included); the parser never fails.

#include <string>
#include <string_view>
#include <vector>

#include "search/QueryFields.h"

namespace search {

// A term of words: a word, a phrase or a prefix, maybe limited to a field.
struct Term {
    Field field = Field::Any;
    bool excluded = false;
    bool phrase = false;  // came in quotes
    bool prefix = false;  // ended in '*'
    std::string text;     // UTF-8 as typed, without the operators
    // A condition on an attribute or a number, in the flat list of
    // ParseQuery: `text` is the condition as typed ("стихия:пламя"), which
    // has no words of the cards' texts.
    bool condition = false;
    bool operator==(const Term&) const = default;
};

enum class Compare { Equal, Less, LessOrEqual, Greater, GreaterOrEqual };

// A node of a parsed query.
struct Node {
    enum class Kind {
        Words,      // `term`
        Condition,  // `field` with `value` (an attribute) or `compare` and `number`
        All,        // every child matches
        Either,     // some child matches
    };
    Kind kind = Kind::All;
    bool negated = false;  // "-": the cards that do not match
    Term term;             // Words (its `excluded` unused: see `negated`)
    const QueryField* field = nullptr;
    std::string value;  // an attribute's value as typed, without quotes and '*'
    Compare compare = Compare::Equal;
    double number = 0;
    std::vector<Node> children;  // All, Either
    std::string typed;           // a condition as typed: "стихия:пламя", "жизнь>5"
};

// A part of the query that the search did not understand.
struct NotUnderstood {
    enum class Why {
        UnknownField,  // "цвет:" (part: the name and its operator)
        NoNumbers,     // "стихия>3": a comparison on a field without numbers
        NotANumber,    // "цена:много": a number field's value is no number
        UnknownSet,    // "колода:всё": a set the program does not give (part: the condition)
        NoSets,        // "колода:можно" where the program gives no such sets (no deck)
    };
    Why why;
    std::string part;  // as typed
    bool operator==(const NotUnderstood&) const = default;
};

struct Query {
    Node root;  // All; without children there is nothing to search for
    std::vector<NotUnderstood> notUnderstood;
};

Query Parse(std::string_view utf8);

// Whether the node, or one under it, is a condition on a key set field
// (колода:можно): the cards the program gives for it.
bool NamesKeySet(const Node& node);

// The terms of a query in reading order, flattened out of its groups and
// alternatives: its words and phrases (excluded when under an odd number
// of "-"), and its conditions marked as such.  What a page highlights and
// whether there is anything to search for; searching them means all of
// them (AND), so a query with OR must be searched by its text.
std::vector<Term> ParseQuery(std::string_view utf8);

// The note for the parts not understood, for the status bar and standard
// error (UTF-8); empty when everything was understood:
//   Не понимаю «цвет:». Можно: имя, текст, чаво, стихия, тип, ...
std::string NoteOf(const std::vector<NotUnderstood>& parts);

// The query language in short, with an example of each form, for the
// field's tooltip and help (UTF-8).
const char* QueryHelp();

}  // namespace search
