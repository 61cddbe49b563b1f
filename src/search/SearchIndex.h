#pragma once
// The full-text index of the cards' texts: an SQLite FTS5 table in memory,
// tokenized by WordForms (lower case, "ё" as "е", lemmas and stems of each
// word at the same position), one row per card keyed by its card key.
//
// Queries come in as parsed terms.  Each term becomes strictly quoted FTS5
// strings (a '"' doubled inside them): a word the OR of its tokens, a
// phrase or a prefix the user's text as one phrase, limited to a column
// where the term names a field; the whole expression is bound as a
// parameter.  So nothing the user types is ever FTS5 syntax or SQL.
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

    // The keys of the matching cards, ascending; nullopt when the query has
    // no term (nothing to search for: the list is not narrowed).
    std::optional<std::vector<std::int64_t>> Find(const std::vector<Term>& terms);
    std::optional<std::vector<std::int64_t>> Find(std::string_view query) { return Find(ParseQuery(query)); }

    // What a page shows of the matched words: the folded forms, among the
    // words the index has seen, that match a searched word (not an excluded
    // one), and the folded prefixes searched for.
    struct Highlight {
        std::set<std::string> words;
        std::set<std::string> prefixes;
    };
    Highlight MatchedForms(const std::vector<Term>& terms);

    // The FTS5 expression of the terms (for tests and the curious); empty
    // when there is nothing to search for.
    std::string Expression(const std::vector<Term>& terms) const;

    // The memory the engine holds for the index, in bytes.
    static std::int64_t EngineMemory();

    // Every term of the index (a word's own form, a lemma, or a stem with
    // its mark byte first) and the number of cards that hold it, in
    // ascending byte order: the words typo suggestions are taken from.
    std::vector<std::pair<std::string, std::int64_t>> Terms();

private:
    void exec(const char* sql);
    std::string phrase(const Term& term) const;
    std::vector<std::int64_t> match(const std::string& expression);

    WordForms& forms_;
    sqlite3* db_ = nullptr;
    std::vector<std::int64_t> keys_;  // ascending
};

}  // namespace search
