#pragma once
// The full-text index of the cards' texts: an SQLite FTS5 table in memory,
// tokenized by WordForms (lower case, "ё" as "е", lemmas and stems of each
// word at the same position), one row per card keyed by its card key.
//
// Queries come in as parsed trees (QueryParser.h).  Each word term becomes
// strictly quoted FTS5 strings (a '"' doubled inside them): a word the OR
// of its tokens, a phrase or a prefix the user's text as one phrase,
// limited to a column where the term names a field; the words of a group
// go as one expression, bound as a parameter.  So nothing the user types
// is ever FTS5 syntax or SQL.
//
// Conditions on the cards' attributes and numbers are answered from a
// table of the cards' values beside the FTS5 table, in the same database
// (so a copy of the database holds them too): one row per card, keyed by
// its card key, with the key of each attribute that has a lookup and the
// numbers a comparison reads; and a table of the lookups' names.  The
// conditions of a group go as one statement over that table, put together
// from constant pieces (a column and an operator for each condition, AND,
// OR, a negation), each value bound: a number, or the keys whose names
// match, as a JSON array.  The words of a group go to FTS5 as one
// expression; groups that mix them combine the cards found, as sorted key
// lists.
//
// The index is built on one thread and then used on another, never by two
// at once.  Errors of the engine throw std::runtime_error (UTF-8 text).

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "search/CardTexts.h"
#include "search/QueryParser.h"
#include "search/WordForms.h"

struct sqlite3;
struct sqlite3_stmt;

namespace search {

class SearchIndex {
public:
    // `forms` must outlive the index.
    explicit SearchIndex(WordForms& forms);
    ~SearchIndex();
    SearchIndex(const SearchIndex&) = delete;
    SearchIndex& operator=(const SearchIndex&) = delete;

    // Adds cards; their markup is taken out first.  A key added twice
    // keeps its first texts.
    void Add(const std::vector<CardText>& cards);
    std::size_t Size() const { return keys_.size(); }
    // Once every card is added: the pages that merging the index's
    // segments left free go back, so the index at rest holds only itself.
    void Finish();
    // Pages of the index's database, and how many of them are free.
    std::pair<std::int64_t, std::int64_t> Pages();

    // What a query found, and the parts of it that were not understood.
    struct Result {
        // The keys of the matching cards, ascending; nullopt when the query
        // has nothing to search for (the list is not narrowed).  A query
        // of nothing but parts not understood finds no card.
        std::optional<std::vector<std::int64_t>> keys;
        std::vector<NotUnderstood> notUnderstood;
        // The note for them, empty when all was understood (NoteOf).
        std::string Note() const { return NoteOf(notUnderstood); }
    };
    Result Search(std::string_view query) { return Search(Parse(query)); }
    Result Search(const Query& query);

    // The keys of the cards matching a query's text, or all of the terms.
    std::optional<std::vector<std::int64_t>> Find(std::string_view query) { return Search(query).keys; }
    std::optional<std::vector<std::int64_t>> Find(const std::vector<Term>& terms);

    // What a page shows of the matched words: the folded forms, among the
    // words the index has seen, that match a searched word (not an excluded
    // one), and the folded prefixes searched for.
    struct Highlight {
        std::set<std::string> words;
        std::set<std::string> prefixes;
    };
    Highlight MatchedForms(const std::vector<Term>& terms);

    // The FTS5 expression of the word terms (for tests and the curious);
    // empty when there is nothing to search for.
    std::string Expression(const std::vector<Term>& terms) const;

    // The memory the engine holds for the index, in bytes.
    static std::int64_t EngineMemory();

    // Every term of the index (a word's own form, a lemma, or a stem with
    // its mark byte first) and the number of cards that hold it, in
    // ascending byte order: the words typo suggestions are taken from.
    std::vector<std::pair<std::string, std::int64_t>> Terms();

private:
    using Keys = std::vector<std::int64_t>;
    void exec(const char* sql);
    void addValues(const CardText& card, sqlite3_stmt* values, sqlite3_stmt* names);
    std::string phrase(const Term& term) const;
    std::string wordsExpression(const Node& node) const;
    Keys match(const std::string& expression);
    // A value bound to a statement of conditions: a number, or keys as a
    // JSON array.
    struct Value {
        double number;
        std::string json;
    };
    using Values = std::vector<Value>;
    Keys evaluate(const Node& node);
    Keys matching(const Node& node);
    std::string conditionsExpression(const Node& node, Values& values);
    static std::string negatedIf(bool negated, const std::string& expression);
    Keys select(const std::string& where, const Values& values);
    Keys lookupKeys(const QueryField& field, const std::string& value);

    WordForms& forms_;
    sqlite3* db_ = nullptr;
    std::vector<std::int64_t> keys_;  // ascending
    // The lookup values already in the table of names: (attribute, key).
    std::set<std::pair<int, std::int64_t>> named_;
};

}  // namespace search
