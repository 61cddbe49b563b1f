#include "search/SearchIndex.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "search/TextFold.h"

namespace search {

namespace {

constexpr char kVerbatim = '\x02';

// The FTS5 tokenizer "raldoria": words as TextFold finds them, each given
// its tokens from WordForms at one position.  A document word gives its
// own form, its lemmas and its stem; a query word its lemmas and its stem;
// the last word of a prefix query its own form only, which any longer
// word's own form then begins with.
struct Tokenizer {
    WordForms* forms;
};

int tokenizerCreate(void* context, const char**, int, Fts5Tokenizer** out) {
    *out = reinterpret_cast<Fts5Tokenizer*>(new Tokenizer{static_cast<WordForms*>(context)});
    return SQLITE_OK;
}

void tokenizerDelete(Fts5Tokenizer* tokenizer) { delete reinterpret_cast<Tokenizer*>(tokenizer); }

int tokenize(Fts5Tokenizer* tokenizer, void* context, int flags, const char* text, int length,
             int (*token)(void*, int, const char*, int, int, int)) {
    WordForms& forms = *reinterpret_cast<Tokenizer*>(tokenizer)->forms;
    const bool query = (flags & FTS5_TOKENIZE_QUERY) != 0;
    const bool prefix = (flags & FTS5_TOKENIZE_PREFIX) != 0;
    const std::string_view utf8(text ? text : "", static_cast<std::size_t>(length));
    // A token the index itself put into a query, after the mark kVerbatim;
    // the user's text never holds the mark (phrase() takes control bytes out).
    if (query && !utf8.empty() && utf8[0] == kVerbatim)
        return utf8.size() > 1 ? token(context, 0, utf8.data() + 1, length - 1, 0, length) : SQLITE_OK;
    int rc = SQLITE_OK;
    try {
        // Words go to FTS5 as they are found; the tokens of a document word
        // come by reference from the cache of WordForms, copied nowhere.
        std::string last;
        std::size_t lastBegin = 0, lastEnd = 0;
        bool haveLast = false;
        auto emit = [&](const std::string& folded, std::size_t begin, std::size_t end, bool final) {
            const int b = static_cast<int>(begin), e = static_cast<int>(end);
            std::vector<std::string> owned;
            const std::vector<std::string>* tokens;
            if (query && prefix && final) {
                owned = {folded};
                tokens = &owned;
            } else if (query) {
                owned = forms.QueryTokens(folded);
                tokens = &owned;
            } else {
                tokens = &forms.Tokens(folded);
            }
            for (std::size_t t = 0; t < tokens->size() && rc == SQLITE_OK; ++t) {
                const std::string& k = (*tokens)[t];
                if (t > 0 && k == (*tokens)[0]) continue;
                rc = token(context, t == 0 ? 0 : FTS5_TOKEN_COLOCATED, k.data(), static_cast<int>(k.size()), b, e);
            }
        };
        if (!query) {
            ForEachWord(utf8, [&](const std::string& folded, std::size_t b, std::size_t e) {
                if (rc == SQLITE_OK) emit(folded, b, e, false);
            });
        } else {
            // A query's words go one behind, so that the last is known.
            ForEachWord(utf8, [&](const std::string& folded, std::size_t b, std::size_t e) {
                if (haveLast && rc == SQLITE_OK) emit(last, lastBegin, lastEnd, false);
                last = folded;
                lastBegin = b;
                lastEnd = e;
                haveLast = true;
            });
            if (haveLast && rc == SQLITE_OK) emit(last, lastBegin, lastEnd, true);
        }
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
    return rc;
}

fts5_api* fts5Api(sqlite3* db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    return api;
}

const char* columnOf(Field field) {
    switch (field) {
    case Field::Name: return "name";
    case Field::Text: return "body";
    case Field::Faq: return "faq";
    case Field::Author: return "author";
    case Field::Any: break;
    }
    return nullptr;
}

// The user's text of a term as an FTS5 string: in double quotes with each
// '"' doubled, control bytes (separators to the tokenizer anyway) taken out.
std::string quoted(std::string_view text, bool keepControls = false) {
    std::string out = "\"";
    for (char c : text) {
        if (!keepControls && static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
        if (c == '"') out += '"';
    }
    return out + '"';
}

}  // namespace

// One term as an FTS5 expression, after "column : " for a field.  A term of
// one word (not a prefix) is the OR of that word's tokens, each passed
// verbatim: FTS5 merges plain alternatives much faster than colocated
// ones.  Any other term (a quoted phrase, "жар-птица", a prefix) is its
// text as one quoted FTS5 phrase, which the tokenizer splits into words:
// the words in order, each matching by any of its tokens, the last one a
// prefix of a word's own form.
std::string SearchIndex::phrase(const Term& term) const {
    std::string out;
    if (const char* column = columnOf(term.field)) out += std::string(column) + " : ";
    std::vector<std::string> words;
    ForEachWord(term.text, [&words](const std::string& folded, std::size_t, std::size_t) { words.push_back(folded); });
    if (words.size() == 1 && !term.prefix) {
        std::string alternatives;
        for (const std::string& token : forms_.QueryTokens(words[0]))
            alternatives += (alternatives.empty() ? "" : " OR ") + quoted(std::string(1, kVerbatim) + token, true);
        return out + "(" + alternatives + ")";
    }
    out += quoted(term.text);
    if (term.prefix) out += " *";
    return out;
}

namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SearchIndex::SearchIndex(WordForms& forms) : forms_(forms) {
    // A private temporary database (the empty name): SQLite keeps it in a
    // file of its own, deleted when it is closed, and holds only a bounded
    // page cache of it in memory; the index's pages stay in the system's
    // file cache, which is not this program's memory.
    if (sqlite3_open_v2("", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error(message);
    }
    fts5_api* api = fts5Api(db_);
    if (!api) {
        sqlite3_close(db_);
        throw std::runtime_error("SQLite is built without FTS5");
    }
    static fts5_tokenizer kTokenizer = {tokenizerCreate, tokenizerDelete, tokenize};
    api->xCreateTokenizer(api, "raldoria", &forms_, &kTokenizer, nullptr);
    // Pages freed by merging segments are given back by Finish(), not kept
    // on a free list.
    exec("PRAGMA auto_vacuum = INCREMENTAL");
    // Nothing of it has to survive a crash: no syncs; the rollback journal
    // of a batch in memory.
    exec("PRAGMA synchronous = OFF");
    exec("PRAGMA journal_mode = MEMORY");
    exec("PRAGMA cache_size = -8192");
    // Contentless: the index keeps tokens and positions, not the texts.
    exec("CREATE VIRTUAL TABLE cards USING fts5(name, body, faq, author, other, content='', columnsize=0, "
         "tokenize='raldoria')");
    // Each word gives FTS5 about three tokens: a larger buffer of pending
    // terms before a segment is written, and merges of more segments at a
    // time, keep the build from writing and merging small segments over
    // and over.
    exec("INSERT INTO cards(cards, rank) VALUES('hashsize', 4194304)");
    exec("INSERT INTO cards(cards, rank) VALUES('automerge', 8)");
}

SearchIndex::~SearchIndex() { sqlite3_close(db_); }

void SearchIndex::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

void SearchIndex::Add(const std::vector<CardText>& cards) {
    exec("BEGIN");
    try {
        Statement insert(db_, "INSERT INTO cards(rowid, name, body, faq, author, other) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        std::vector<std::int64_t> added;
        std::unordered_set<std::int64_t> addedSet;
        for (const CardText& card : cards) {
            if (std::binary_search(keys_.begin(), keys_.end(), card.key) || !addedSet.insert(card.key).second)
                continue;
            sqlite3_stmt* s = insert.get();
            sqlite3_bind_int64(s, 1, card.key);
            const std::string* texts[] = {&card.name, &card.text, &card.faq, &card.author, &card.other};
            std::string stripped[5];
            for (int i = 0; i < 5; ++i) {
                stripped[i] = StripMarkup(*texts[i]);
                sqlite3_bind_text(s, i + 2, stripped[i].data(), static_cast<int>(stripped[i].size()), SQLITE_STATIC);
            }
            if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
            sqlite3_reset(s);
            added.push_back(card.key);
        }
        exec("COMMIT");
        keys_.insert(keys_.end(), added.begin(), added.end());
        std::sort(keys_.begin(), keys_.end());
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SearchIndex::Finish() { exec("PRAGMA incremental_vacuum"); }

std::pair<std::int64_t, std::int64_t> SearchIndex::Pages() {
    std::int64_t pages[2] = {0, 0};
    const char* pragmas[2] = {"PRAGMA page_count", "PRAGMA freelist_count"};
    for (int i = 0; i < 2; ++i) {
        Statement s(db_, pragmas[i]);
        if (sqlite3_step(s.get()) == SQLITE_ROW) pages[i] = sqlite3_column_int64(s.get(), 0);
    }
    return {pages[0], pages[1]};
}

std::string SearchIndex::Expression(const std::vector<Term>& terms) const {
    std::string positive, negative;
    for (const Term& term : terms) {
        std::string& to = term.excluded ? negative : positive;
        to += to.empty() ? "" : term.excluded ? " OR " : " AND ";
        to += phrase(term);
    }
    if (positive.empty()) return negative;
    if (negative.empty()) return positive;
    return "(" + positive + ") NOT (" + negative + ")";
}

std::vector<std::int64_t> SearchIndex::match(const std::string& expression) {
    Statement select(db_, "SELECT rowid FROM cards WHERE cards MATCH ?1");
    sqlite3_bind_text(select.get(), 1, expression.data(), static_cast<int>(expression.size()), SQLITE_STATIC);
    std::vector<std::int64_t> keys;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(select.get(), 0));
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<std::vector<std::int64_t>> SearchIndex::Find(const std::vector<Term>& terms) {
    if (terms.empty()) return std::nullopt;
    const bool anyPositive = std::any_of(terms.begin(), terms.end(), [](const Term& t) { return !t.excluded; });
    std::vector<std::int64_t> found = match(Expression(terms));
    if (anyPositive) return found;
    // Only exclusions: every card but those that have the words.
    std::vector<std::int64_t> rest;
    std::set_difference(keys_.begin(), keys_.end(), found.begin(), found.end(), std::back_inserter(rest));
    return rest;
}

SearchIndex::Highlight SearchIndex::MatchedForms(const std::vector<Term>& terms) {
    Highlight highlight;
    std::vector<std::string> wanted;  // query tokens of every searched word
    for (const Term& term : terms) {
        if (term.excluded) continue;
        std::vector<std::string> words;
        ForEachWord(term.text, [&words](const std::string& folded, std::size_t, std::size_t) { words.push_back(folded); });
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (term.prefix && w + 1 == words.size()) {
                highlight.prefixes.insert(words[w]);
                continue;
            }
            for (std::string& token : forms_.QueryTokens(words[w])) wanted.push_back(std::move(token));
        }
    }
    if (wanted.empty()) return highlight;
    std::sort(wanted.begin(), wanted.end());
    forms_.ForEachKnown([&](const std::string& word, const std::vector<std::string>& tokens) {
        for (const std::string& token : tokens)
            if (std::binary_search(wanted.begin(), wanted.end(), token)) {
                highlight.words.insert(word);
                return;
            }
    });
    return highlight;
}

std::int64_t SearchIndex::EngineMemory() { return sqlite3_memory_used(); }

std::vector<std::pair<std::string, std::int64_t>> SearchIndex::Terms() {
    // FTS5's own view of the index's terms, made once, in the connection's
    // temporary schema.
    exec("CREATE VIRTUAL TABLE IF NOT EXISTS temp.terms USING fts5vocab(main, cards, row)");
    Statement select(db_, "SELECT term, doc FROM temp.terms");
    std::vector<std::pair<std::string, std::int64_t>> terms;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        const int bytes = sqlite3_column_bytes(select.get(), 0);
        terms.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(bytes)),
                           sqlite3_column_int64(select.get(), 1));
    }
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    return terms;
}

}  // namespace search
