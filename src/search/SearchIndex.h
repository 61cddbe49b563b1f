#pragma once
// The full-text index of the cards' texts: an SQLite FTS5 table in a
// private temporary database (or a saved one, read-only), tokenized by WordForms (lower case, "ё" as
// "е", lemmas and stems of each word at the same position), one row per
// card keyed by its card key.
//
// The index keeps the texts' words with their tokens in a table of its own,
// so that the texts' words need no dictionary once learned: a query word
// the texts hold is looked for by the tokens the table gives (the same
// WordForms gave when the texts were indexed), any other through WordForms,
// which may be made only then (loading the dictionary).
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
// The whole index database (every table in it, with the words and keys)
// can be saved to a file with a seal, and loaded back from one that bears
// the seal: the per-user cache (IndexCache) keeps it.
//
// The index is built on one thread and then used on another, never by two
// at once.  Errors of the engine throw std::runtime_error (UTF-8 text).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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

class WordTable;

class SearchIndex {
public:
    // Makes the word forms the first time a word not in the table is
    // looked up.
    using FormsMaker = std::function<std::unique_ptr<WordForms>()>;
    // WordForms with the system's dictionary.
    static FormsMaker SystemForms();

    // `forms` must outlive the index.
    explicit SearchIndex(WordForms& forms);
    // The index owns the forms `makeForms` gives, made when first needed.
    explicit SearchIndex(FormsMaker makeForms);
    ~SearchIndex();
    SearchIndex(const SearchIndex&) = delete;
    SearchIndex& operator=(const SearchIndex&) = delete;

    // Adds cards; their markup is taken out first.  A key added twice
    // keeps its first texts.  A word not in the table yet gets its tokens
    // from WordForms and joins the table.
    void Add(const std::vector<CardText>& cards);
    std::size_t Size() const { return keys_.size(); }
    // Once every card is added: the pages that merging the index's
    // segments left free go back, so the index at rest holds only itself.
    void Finish();
    // Pages of the index's database, and how many of them are free.
    std::pair<std::int64_t, std::int64_t> Pages();

    // Building in passes, so that the dictionary and the engine's build
    // never take memory at the same time: NoteWords for every slice of the
    // cards (their distinct words, without tokens), then LearnWords, then
    // Add for every slice, whose words are all in the table by then.  The
    // index finds the same with or without the passes.
    void NoteWords(const std::vector<CardText>& cards);
    // Gives every noted word its tokens, from forms `makeForms` makes for
    // this alone: new forms for every `wordsPerForms` words, learned
    // together (WordForms::Learn), the last let go before the next are
    // made, since forms keep every word they were asked about (0: one
    // forms for all).
    void LearnWords(const FormsMaker& makeForms, std::size_t wordsPerForms = 0);

    // The texts' words (folded) and their tokens, the word itself first,
    // as WordForms gave them.
    void ForEachKnownWord(
        const std::function<void(std::string_view word, const std::vector<std::string_view>& tokens)>& each) const;
    std::size_t DistinctWords() const;
    // The tokens a folded query word is looked for by (WordForms::QueryTokens).
    std::vector<std::string> QueryTokens(const std::string& folded) const;

    // Writes the whole index database into `file` (a new file, replaced if
    // it exists) with `seal` recorded in it.  Throws std::runtime_error.
    void Save(const std::filesystem::path& file, std::string_view seal);
    // The index saved in `file` with this very seal, nullptr for anything
    // else (no file, another seal, not an index), never an exception.  The
    // index uses the file itself, read-only, as its database: it must stay
    // as it is while the index lives (a file replaced by a rename is left
    // alone), and its bytes must be checked before (IndexCache checks them
    // against their hash), since SQLite reads some damage as data.  Add and
    // Save throw on a loaded index.
    static std::unique_ptr<SearchIndex> Load(const std::filesystem::path& file, std::string_view seal,
                                             FormsMaker makeForms);

    // Bytes of another part's, worked out from this index, written with it
    // by Save under `name` (the typo suggestions' tables), so that the
    // index loaded from its file has them without working them out again.
    void KeepWithIndex(const std::string& name, std::string bytes);
    // A loaded index's kept bytes of that name, read straight into the
    // memory `into(size)` gives (null: not wanted), a piece at a time, so
    // that no other copy of them is held.  False when the index has none of
    // that name, `into` refused them, or they could not be read.
    bool ReadKept(std::string_view name, const std::function<void*(std::size_t size)>& into);

    // The cards of the sets a key set field names (колода:можно), given by
    // the program: the keys for a folded value, nullopt for a value it
    // does not know.  Asked while a query is searched, on its thread.
    // Without them such a condition is a part not understood.
    using KeySets = std::function<std::optional<std::vector<std::int64_t>>(const QueryField& field, std::string_view value)>;
    void SetKeySets(KeySets sets) { keySets_ = std::move(sets); }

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

    // The keys of the cards matching a query's text, or all of the terms
    // (conditions among them parsed), ascending; nullopt when there is
    // nothing to search for.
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
    // The same, one by one, without holding them.
    void ForEachTerm(const std::function<void(std::string_view term, std::int64_t cards)>& each);

    // What the index's tokenizer reaches of it (SearchIndex.cpp).
    struct Access;

private:
    using Keys = std::vector<std::int64_t>;
    KeySets keySets_;
    // The key sets of the query being searched, by its condition's node.
    std::map<const Node*, Keys> keySetKeys_;
    // Drops the key set conditions the program does not give, each a part
    // not understood, and asks for the others' cards.
    void askKeySets(Node& node, std::vector<NotUnderstood>& notUnderstood);
    // What KeepWithIndex was given, until Save writes it.
    std::vector<std::pair<std::string, std::string>> kept_;
    struct Saved {};
    SearchIndex(FormsMaker makeForms, Saved);
    void connect(const std::string& name, int flags);
    void open();
    // The index is built: the page cache of its queries.
    void queried();
    void exec(const char* sql);
    // The forms, made now if they were not yet (hence mutable below).
    WordForms& forms() const;
    void learnWordsOf(const Node& node, std::vector<std::string>& unknown) const;
    std::string phrase(const Term& term) const;
    bool restoreState();
    // The bytes of a row of the saved state, as ReadKept.
    bool readState(std::string_view name, const std::function<void*(std::size_t size)>& into);
    void addValues(const CardText& card, sqlite3_stmt* values, sqlite3_stmt* names);
    // The tokens of a folded word of a text, from the table of words where
    // it is there (WordForms::Tokens otherwise).
    std::vector<std::string> documentTokens(const std::string& folded) const;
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

    mutable WordForms* forms_ = nullptr;
    FormsMaker makeForms_;
    mutable std::unique_ptr<WordForms> ownForms_;
    bool wordsLearned_ = false;  // LearnWords gave every noted word its tokens
    std::unique_ptr<WordTable> words_;
    sqlite3* db_ = nullptr;
    std::vector<std::int64_t> keys_;  // ascending
    // The lookup values already in the table of names: (attribute, key).
    std::set<std::pair<int, std::int64_t>> named_;
};

}  // namespace search
