#include "search/SearchIndex.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_set>

#include "data/FilterAttributes.h"
#include "search/TextFold.h"

namespace search {

// The texts' words and their tokens, packed for memory: each entry's bytes
// follow one another in one buffer (the word's length and bytes, the count
// of tokens, each token's length and bytes; lengths as base-128 varints),
// found through an open-addressed table of entry numbers.  A word noted
// without tokens has a count of 0 until it learns them.  About 60 bytes a
// word, where a map of strings to vectors of strings takes some 300.
class WordTable {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t Size() const { return offsets_.size(); }
    std::size_t Find(std::string_view word) const {
        if (slots_.empty()) return npos;
        for (std::size_t s = hash(word) & (slots_.size() - 1);; s = (s + 1) & (slots_.size() - 1)) {
            if (slots_[s] == 0) return npos;
            if (Word(slots_[s] - 1) == word) return slots_[s] - 1;
        }
    }
    // Adds a word with its tokens, or gives a noted word its tokens (a new
    // entry in its place); the entry's number.
    std::size_t Set(std::string_view word, const std::vector<std::string>& tokens) {
        std::string entry;
        append(entry, word, tokens);
        return place(word, entry);
    }
    // Adds a word without tokens, unless it is there.
    void Note(std::string_view word) {
        if (Find(word) != npos) return;
        std::string entry;
        append(entry, word, {});
        place(word, entry);
    }

    std::string_view Word(std::size_t entry) const {
        std::size_t at = offsets_[entry];
        const std::size_t length = varint(at);
        return std::string_view(bytes_).substr(at, length);
    }
    std::size_t TokenCount(std::size_t entry) const {
        std::size_t at = offsets_[entry];
        at += varint(at);
        return varint(at);
    }
    template <typename Each>
    void ForEachToken(std::size_t entry, Each each) const {
        std::size_t at = offsets_[entry];
        at += varint(at);
        const std::size_t count = varint(at);
        for (std::size_t t = 0; t < count; ++t) {
            const std::size_t length = varint(at);
            each(std::string_view(bytes_).substr(at, length), t);
            at += length;
        }
    }
    std::vector<std::string_view> Tokens(std::size_t entry) const {
        std::vector<std::string_view> tokens;
        ForEachToken(entry, [&tokens](std::string_view token, std::size_t) { tokens.push_back(token); });
        return tokens;
    }

    // The packed entries as they are saved, and back: false (the table
    // left empty) when the bytes are not a sequence of whole entries.
    const std::string& Bytes() const { return bytes_; }
    bool FromBytes(std::string bytes) {
        WordTable table;
        table.bytes_ = std::move(bytes);
        for (std::size_t at = 0; at < table.bytes_.size();) {
            const std::size_t begin = at;
            bool whole = true;
            auto field = [&]() {
                const std::size_t length = table.checkedVarint(at, whole);
                if (!whole || length > table.bytes_.size() - at) {
                    whole = false;
                    return std::string_view();
                }
                std::string_view bytes = std::string_view(table.bytes_).substr(at, length);
                at += length;
                return bytes;
            };
            const std::string_view word = field();
            const std::size_t count = whole ? table.checkedVarint(at, whole) : 0;
            for (std::size_t t = 0; whole && t < count; ++t) field();
            if (!whole || table.Find(word) != npos) return false;
            table.offsets_.push_back(begin);
            table.index(table.offsets_.size() - 1);
        }
        *this = std::move(table);
        return true;
    }

private:
    static std::size_t hash(std::string_view word) { return std::hash<std::string_view>{}(word); }

    static void putVarint(std::string& out, std::size_t value) {
        for (; value >= 0x80; value >>= 7) out += static_cast<char>((value & 0x7F) | 0x80);
        out += static_cast<char>(value);
    }
    static void append(std::string& out, std::string_view word, const std::vector<std::string>& tokens) {
        putVarint(out, word.size());
        out += word;
        putVarint(out, tokens.size());
        for (const std::string& token : tokens) {
            putVarint(out, token.size());
            out += token;
        }
    }
    // A varint of an entry this table wrote; `at` moves past it.
    std::size_t varint(std::size_t& at) const {
        std::size_t value = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(bytes_[at++]);
            value |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
    }
    // The same for bytes read from a file: `whole` turns false at the end
    // of the bytes or at a varint too long to be a length.
    std::size_t checkedVarint(std::size_t& at, bool& whole) const {
        std::size_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (at >= bytes_.size()) break;
            const auto byte = static_cast<unsigned char>(bytes_[at++]);
            value |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
        whole = false;
        return 0;
    }

    std::size_t place(std::string_view word, const std::string& entry) {
        const std::size_t existing = Find(word);
        const std::size_t offset = bytes_.size();
        bytes_ += entry;
        if (existing != npos) {
            // A noted word learns its tokens: its number stays, its old
            // bytes are left unused.
            offsets_[existing] = offset;
            return existing;
        }
        offsets_.push_back(offset);
        index(offsets_.size() - 1);
        return offsets_.size() - 1;
    }
    void index(std::size_t entry) {
        if (offsets_.size() * 2 > slots_.size()) {
            slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
            for (std::size_t e = 0; e < offsets_.size(); ++e) slot(e);
            return;
        }
        slot(entry);
    }
    void slot(std::size_t entry) {
        std::size_t s = hash(Word(entry)) & (slots_.size() - 1);
        while (slots_[s] != 0) s = (s + 1) & (slots_.size() - 1);
        slots_[s] = static_cast<std::uint32_t>(entry + 1);
    }

    std::string bytes_;
    std::vector<std::size_t> offsets_;
    std::vector<std::uint32_t> slots_;  // entry number + 1; 0 is an empty slot
};

namespace {

constexpr char kVerbatim = '\x02';

}  // namespace

// What the tokenizer reaches of the index.
struct SearchIndex::Access {
    static std::size_t documentWord(SearchIndex& index, const std::string& folded) {
        WordTable& table = *index.words_;
        std::size_t entry = table.Find(folded);
        if (entry == WordTable::npos || table.TokenCount(entry) == 0) entry = table.Set(folded, index.forms().Tokens(folded));
        return entry;
    }
    static const WordTable& table(const SearchIndex& index) { return *index.words_; }
};

namespace {

// The FTS5 tokenizer "raldoria": words as TextFold finds them, each given
// its tokens at one position.  A document word gives its own form, its
// lemmas and its stem, from the index's table of words (WordForms gives
// them to a word not in it yet); a query word its lemmas and its stem; the
// last word of a prefix query its own form only, which any longer word's
// own form then begins with.
struct Tokenizer {
    SearchIndex* index;
};

int tokenizerCreate(void* context, const char**, int, Fts5Tokenizer** out) {
    *out = reinterpret_cast<Fts5Tokenizer*>(new Tokenizer{static_cast<SearchIndex*>(context)});
    return SQLITE_OK;
}

void tokenizerDelete(Fts5Tokenizer* tokenizer) { delete reinterpret_cast<Tokenizer*>(tokenizer); }

int tokenize(Fts5Tokenizer* tokenizer, void* context, int flags, const char* text, int length,
             int (*token)(void*, int, const char*, int, int, int)) {
    SearchIndex& index = *reinterpret_cast<Tokenizer*>(tokenizer)->index;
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
        // come straight from the table of words, copied nowhere.
        std::string last;
        std::size_t lastBegin = 0, lastEnd = 0;
        bool haveLast = false;
        auto give = [&](std::string_view k, std::size_t t, std::string_view first, int b, int e) {
            if (rc != SQLITE_OK || (t > 0 && k == first)) return;
            rc = token(context, t == 0 ? 0 : FTS5_TOKEN_COLOCATED, k.data(), static_cast<int>(k.size()), b, e);
        };
        auto emit = [&](const std::string& folded, std::size_t begin, std::size_t end, bool final) {
            const int b = static_cast<int>(begin), e = static_cast<int>(end);
            if (query) {
                const std::vector<std::string> tokens =
                    prefix && final ? std::vector<std::string>{folded} : index.QueryTokens(folded);
                for (std::size_t t = 0; t < tokens.size(); ++t) give(tokens[t], t, tokens[0], b, e);
                return;
            }
            const std::size_t entry = SearchIndex::Access::documentWord(index, folded);
            const WordTable& table = SearchIndex::Access::table(index);
            std::string_view first;
            table.ForEachToken(entry, [&](std::string_view k, std::size_t t) {
                if (t == 0) first = k;
                give(k, t, first, b, e);
            });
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
std::string ftsString(std::string_view text, bool keepControls = false) {
    std::string out = "\"";
    for (char c : text) {
        if (!keepControls && static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
        if (c == '"') out += '"';
    }
    return out + '"';
}

// The attributes whose keys the table of card values holds, in its order.
const std::vector<data::Attribute>& valueAttributes() {
    static const std::vector<data::Attribute> attributes = [] {
        std::vector<data::Attribute> out;
        for (const data::FilterAttribute& row : data::kFilterAttributes)
            if (HasLookup(row.id)) out.push_back(row.id);
        return out;
    }();
    return attributes;
}

// The column of the table of card values that holds an attribute's key:
// the attribute's stem.
const char* columnOf(data::Attribute attribute) { return data::AttributeRow(attribute).stem; }

// ", Elem, Rar, ..., Cost, Gold, ..." (with their types when `declared`):
// the columns of the table of card values after the card key, every name a
// constant of this program.
std::string valueColumns(bool declared) {
    std::string columns;
    for (data::Attribute attribute : valueAttributes())
        columns += std::string(", \"") + columnOf(attribute) + "\"" + (declared ? " INTEGER" : "");
    for (const NumberColumn& row : kNumberColumns) columns += std::string(", \"") + row.column + "\"" + (declared ? " NUMERIC" : "");
    return columns;
}

// The numbers a comparison reads (QueryFields.h says which a card has).
std::array<std::optional<double>, kNumberCount> comparedNumbers(const CardText& card) {
    auto key = [&card](data::Attribute attribute) -> std::optional<std::int64_t> {
        const std::optional<AttributeValue>& value = card.values[static_cast<std::size_t>(data::Index(attribute))];
        return value ? std::optional<std::int64_t>(value->key) : std::nullopt;
    };
    auto stored = [&card](Number number) { return card.numbers[static_cast<std::size_t>(number)]; };
    const bool terrain = key(data::Attribute::Terrain).value_or(-1) != -1;
    const bool artefact = key(data::Attribute::Artefact).value_or(-1) != -1;
    const std::optional<std::int64_t> type = key(data::Attribute::Type);
    std::array<std::optional<double>, kNumberCount> numbers;
    for (const NumberColumn& row : kNumberColumns) {
        std::optional<double>& n = numbers[static_cast<std::size_t>(row.number)];
        if (row.cardType != 0) n = type == row.cardType ? stored(Number::Cost) : std::nullopt;
        else n = stored(row.number);
    }
    std::optional<double>& life = numbers[static_cast<std::size_t>(Number::Life)];
    std::optional<double>& moves = numbers[static_cast<std::size_t>(Number::Moves)];
    if (terrain) life.reset();
    if (terrain || artefact || (moves && *moves < 0)) moves.reset();
    return numbers;
}

void bindNumber(sqlite3_stmt* s, int at, double number) {
    if (number == std::floor(number) && std::fabs(number) < 9.0e15)
        sqlite3_bind_int64(s, at, static_cast<sqlite3_int64>(number));
    else
        sqlite3_bind_double(s, at, number);
}

const char* operatorOf(Compare compare) {
    switch (compare) {
    case Compare::Less: return "<";
    case Compare::LessOrEqual: return "<=";
    case Compare::Greater: return ">";
    case Compare::GreaterOrEqual: return ">=";
    case Compare::Equal: break;
    }
    return "=";
}

using Keys = std::vector<std::int64_t>;

// The values one statement of conditions binds at most: a group of more
// is found in parts, so that no statement runs into the engine's limits of
// parameters and of the depth of an expression.
constexpr std::size_t kMaxConditions = 64;

Keys intersection(const Keys& a, const Keys& b) {
    Keys out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

Keys difference(const Keys& a, const Keys& b) {
    Keys out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

Keys sum(const Keys& a, const Keys& b) {
    Keys out;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    ForEachWord(text, [&words](const std::string& folded, std::size_t, std::size_t) { words.push_back(folded); });
    return words;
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
    search::ForEachWord(term.text,
                        [&words](const std::string& folded, std::size_t, std::size_t) { words.push_back(folded); });
    if (words.size() == 1 && !term.prefix) {
        std::string alternatives;
        for (const std::string& token : QueryTokens(words[0]))
            alternatives += (alternatives.empty() ? "" : " OR ") + ftsString(std::string(1, kVerbatim) + token, true);
        return out + "(" + alternatives + ")";
    }
    out += ftsString(term.text);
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

SearchIndex::FormsMaker SearchIndex::SystemForms() {
    return [] { return std::make_unique<WordForms>(); };
}

SearchIndex::SearchIndex(WordForms& forms) : forms_(&forms), words_(std::make_unique<WordTable>()) { open(); }

SearchIndex::SearchIndex(FormsMaker makeForms)
    : makeForms_(std::move(makeForms)), words_(std::make_unique<WordTable>()) {
    open();
}

SearchIndex::SearchIndex(FormsMaker makeForms, Saved)
    : makeForms_(std::move(makeForms)), words_(std::make_unique<WordTable>()) {}

void SearchIndex::connect(const std::string& name, int flags) {
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(message);
    }
    fts5_api* api = fts5Api(db_);
    if (!api) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("SQLite is built without FTS5");
    }
    static fts5_tokenizer kTokenizer = {tokenizerCreate, tokenizerDelete, tokenize};
    api->xCreateTokenizer(api, "raldoria", this, &kTokenizer, nullptr);
    // The engine's page cache: the index's pages stay in the system's file
    // cache, which is not this program's memory.  A small one while the
    // index is built (the build's memory is its peak), a larger one once it
    // is queried (the pages of long lists of matches are read again by the
    // next query): it fills only as queries read pages.
    exec("PRAGMA cache_size = -2048");
}

void SearchIndex::queried() { exec("PRAGMA cache_size = -8192"); }

void SearchIndex::open() {
    // A private temporary database (the empty name): SQLite keeps it in a
    // file of its own, deleted when it is closed, and holds only a bounded
    // page cache of it in memory.
    connect("", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Pages freed by merging segments are given back by Finish(), not kept
    // on a free list.
    exec("PRAGMA auto_vacuum = INCREMENTAL");
    // Nothing of it has to survive a crash: no syncs; the rollback journal
    // of a batch in memory.
    exec("PRAGMA synchronous = OFF");
    exec("PRAGMA journal_mode = MEMORY");
    // Contentless: the index keeps tokens and positions, not the texts.
    exec("CREATE VIRTUAL TABLE cards USING fts5(name, body, faq, author, other, content='', columnsize=0, "
         "tokenize='raldoria')");
    // Each word gives FTS5 about three tokens: a larger buffer of pending
    // terms before a segment is written, and merges of more segments at a
    // time, keep the build from writing and merging small segments over
    // and over.
    exec("INSERT INTO cards(cards, rank) VALUES('hashsize', 4194304)");
    exec("INSERT INTO cards(cards, rank) VALUES('automerge', 8)");
    // The cards' values that conditions compare, and the lookups' names.
    exec(("CREATE TABLE card_values(card INTEGER PRIMARY KEY" + valueColumns(true) + ")").c_str());
    exec("CREATE TABLE lookup_names(attribute INTEGER, key INTEGER, name TEXT, PRIMARY KEY(attribute, key)) "
         "WITHOUT ROWID");
}

WordForms& SearchIndex::forms() const {
    if (!forms_) {
        ownForms_ = makeForms_ ? makeForms_() : nullptr;
        if (!ownForms_) throw std::runtime_error("no word forms");
        forms_ = ownForms_.get();
    }
    return *forms_;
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
    // Words the table has no tokens for are worked out together, far
    // cheaper than one by one as the tokenizer meets them (after the
    // passes there are none).
    if (!wordsLearned_) {
        WordTable unknown;
        for (const CardText& card : cards)
            for (const std::string* text : {&card.name, &card.text, &card.faq, &card.author, &card.other})
                search::ForEachWord(StripMarkup(*text), [&](const std::string& folded, std::size_t, std::size_t) {
                    const std::size_t entry = words_->Find(folded);
                    if (entry == WordTable::npos || words_->TokenCount(entry) == 0) unknown.Note(folded);
                });
        std::vector<std::string> batch;
        for (std::size_t entry = 0; entry < unknown.Size(); ++entry) batch.emplace_back(unknown.Word(entry));
        if (!batch.empty()) forms().Learn(batch);
    }
    exec("BEGIN");
    try {
        Statement insert(db_, "INSERT INTO cards(rowid, name, body, faq, author, other) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        std::string places = "?1";
        for (std::size_t i = 0; i < valueAttributes().size() + kNumberCount; ++i) places += ", ?" + std::to_string(i + 2);
        Statement insertValues(db_, ("INSERT INTO card_values(card" + valueColumns(false) + ") VALUES (" + places + ")").c_str());
        Statement insertName(db_, "INSERT OR IGNORE INTO lookup_names(attribute, key, name) VALUES (?1, ?2, ?3)");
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
            addValues(card, insertValues.get(), insertName.get());
            added.push_back(card.key);
        }
        exec("COMMIT");
        keys_.insert(keys_.end(), added.begin(), added.end());
        std::sort(keys_.begin(), keys_.end());
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        named_.clear();  // names added again are ignored if they are there
        throw;
    }
}

// The card's row of values, and the names of its values not yet known.
void SearchIndex::addValues(const CardText& card, sqlite3_stmt* values, sqlite3_stmt* names) {
    sqlite3_bind_int64(values, 1, card.key);
    int at = 2;
    for (data::Attribute attribute : valueAttributes()) {
        const std::optional<AttributeValue>& value = card.values[static_cast<std::size_t>(data::Index(attribute))];
        if (!value) {
            sqlite3_bind_null(values, at++);
            continue;
        }
        sqlite3_bind_int64(values, at++, value->key);
        if (!named_.emplace(data::Index(attribute), value->key).second) continue;
        sqlite3_bind_int(names, 1, data::Index(attribute));
        sqlite3_bind_int64(names, 2, value->key);
        sqlite3_bind_text(names, 3, value->name.data(), static_cast<int>(value->name.size()), SQLITE_STATIC);
        if (sqlite3_step(names) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(names);
    }
    for (const std::optional<double>& number : comparedNumbers(card)) {
        if (number) bindNumber(values, at, *number);
        else sqlite3_bind_null(values, at);
        ++at;
    }
    if (sqlite3_step(values) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(values);
}

void SearchIndex::Finish() {
    exec("PRAGMA incremental_vacuum");
    queried();
}

void SearchIndex::NoteWords(const std::vector<CardText>& cards) {
    for (const CardText& card : cards)
        for (const std::string* text : {&card.name, &card.text, &card.faq, &card.author, &card.other})
            search::ForEachWord(StripMarkup(*text),
                                [this](const std::string& folded, std::size_t, std::size_t) { words_->Note(folded); });
}

void SearchIndex::LearnWords(const FormsMaker& makeForms, std::size_t wordsPerForms) {
    // A new table, entry by entry in the same order: the noted words'
    // bytes are not kept beside their learned ones.
    auto learned = std::make_unique<WordTable>();
    std::unique_ptr<WordForms> forms;
    std::size_t batchEnd = 0;  // the words before this entry have been learned
    for (std::size_t entry = 0; entry < words_->Size(); ++entry) {
        const std::string word(words_->Word(entry));
        if (words_->TokenCount(entry) > 0) {
            std::vector<std::string> tokens;
            for (std::string_view token : words_->Tokens(entry)) tokens.emplace_back(token);
            learned->Set(word, tokens);
            continue;
        }
        if (!forms || entry >= batchEnd) {
            forms.reset();
            forms = makeForms();
            if (!forms) throw std::runtime_error("no word forms");
            // The next so many words without tokens, learned together.
            std::vector<std::string> batch;
            std::size_t next = entry;
            for (; next < words_->Size() && (wordsPerForms == 0 || batch.size() < wordsPerForms); ++next)
                if (words_->TokenCount(next) == 0) batch.emplace_back(words_->Word(next));
            batchEnd = next;
            forms->Learn(batch);
        }
        learned->Set(word, forms->Tokens(word));
    }
    words_ = std::move(learned);
    wordsLearned_ = true;
}

void SearchIndex::ForEachKnownWord(
    const std::function<void(std::string_view word, const std::vector<std::string_view>& tokens)>& each) const {
    for (std::size_t entry = 0; entry < words_->Size(); ++entry)
        if (words_->TokenCount(entry) > 0) each(words_->Word(entry), words_->Tokens(entry));
}

std::size_t SearchIndex::DistinctWords() const { return words_->Size(); }

std::vector<std::string> SearchIndex::QueryTokens(const std::string& folded) const {
    const std::size_t entry = words_->Find(folded);
    if (entry == WordTable::npos || words_->TokenCount(entry) == 0) return forms().QueryTokens(folded);
    // As WordForms::QueryTokens: the word's lemmas and stem, or the word
    // itself where it has nothing else.
    std::vector<std::string> tokens;
    const std::size_t count = words_->TokenCount(entry);
    words_->ForEachToken(entry, [&](std::string_view token, std::size_t t) {
        if (t > 0 || count == 1) tokens.emplace_back(token);
    });
    return tokens;
}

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
        if (term.condition) continue;
        std::string& to = term.excluded ? negative : positive;
        to += to.empty() ? "" : term.excluded ? " OR " : " AND ";
        to += phrase(term);
    }
    if (positive.empty()) return negative;
    if (negative.empty()) return positive;
    return "(" + positive + ") NOT (" + negative + ")";
}

SearchIndex::Keys SearchIndex::match(const std::string& expression) {
    Statement select(db_, "SELECT rowid FROM cards WHERE cards MATCH ?1");
    sqlite3_bind_text(select.get(), 1, expression.data(), static_cast<int>(expression.size()), SQLITE_STATIC);
    std::vector<std::int64_t> keys;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(select.get(), 0));
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    // FTS5 gives its rows in rowid order: sorted already, as a rule.
    if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());
    return keys;
}

// The words of a query the table has no tokens for, worked out together
// before the query runs rather than one by one as it meets them.
void SearchIndex::learnWordsOf(const Node& node, std::vector<std::string>& unknown) const {
    auto note = [&](std::string_view text) {
        ForEachWord(text, [&](const std::string& folded, std::size_t, std::size_t) {
            const std::size_t entry = words_->Find(folded);
            if (entry == WordTable::npos || words_->TokenCount(entry) == 0) unknown.push_back(folded);
        });
    };
    if (node.kind == Node::Kind::Words) note(node.term.text);
    else if (node.kind == Node::Kind::Condition && node.field) note(node.value);
    for (const Node& child : node.children) learnWordsOf(child, unknown);
}

SearchIndex::Result SearchIndex::Search(const Query& asked) {
    const Query* query = &asked;
    std::optional<Query> pruned;
    Result result;
    result.notUnderstood = asked.notUnderstood;
    if (NamesKeySet(asked.root)) {
        pruned = asked;
        askKeySets(pruned->root, result.notUnderstood);
        query = &*pruned;
    }
    std::vector<std::string> unknown;
    learnWordsOf(query->root, unknown);
    if (!unknown.empty()) forms().Learn(unknown);
    if (!query->root.children.empty()) result.keys = evaluate(query->root);
    else if (!result.notUnderstood.empty()) result.keys.emplace();
    keySetKeys_.clear();
    return result;
}

void SearchIndex::askKeySets(Node& node, std::vector<NotUnderstood>& notUnderstood) {
    auto note = [&notUnderstood](NotUnderstood::Why why, const std::string& part) {
        NotUnderstood n{why, part};
        if (std::find(notUnderstood.begin(), notUnderstood.end(), n) == notUnderstood.end()) notUnderstood.push_back(n);
    };
    for (auto child = node.children.begin(); child != node.children.end();) {
        if (child->kind == Node::Kind::Condition && child->field->kind == FieldKind::KeySet) {
            std::optional<Keys> keys;
            if (keySets_) keys = keySets_(*child->field, FoldWord(child->value));
            if (!keys) {
                note(keySets_ ? NotUnderstood::Why::UnknownSet : NotUnderstood::Why::NoSets, child->typed);
                child = node.children.erase(child);
                continue;
            }
            // Only cards of the index, ascending.
            std::sort(keys->begin(), keys->end());
            keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
            keySetKeys_[&*child] = intersection(keys_, *keys);
        } else if (NamesKeySet(*child)) {
            askKeySets(*child, notUnderstood);
            // A group left with nothing in it asks for nothing.
            if (child->children.empty()) {
                child = node.children.erase(child);
                continue;
            }
        }
        ++child;
    }
}

std::optional<std::vector<std::int64_t>> SearchIndex::Find(const std::vector<Term>& terms) {
    // All of the terms: each word term a node, each condition the nodes
    // its text parses into.
    Query query;
    for (const Term& term : terms) {
        if (term.condition) {
            Query parsed = Parse(term.text);
            for (Node& node : parsed.root.children) {
                node.negated ^= term.excluded;
                query.root.children.push_back(std::move(node));
            }
            for (NotUnderstood& part : parsed.notUnderstood) query.notUnderstood.push_back(std::move(part));
            continue;
        }
        Node node;
        node.kind = Node::Kind::Words;
        node.negated = term.excluded;
        node.term = term;
        node.term.excluded = false;
        query.root.children.push_back(std::move(node));
    }
    return Search(query).keys;
}

// A node of words alone as one FTS5 expression, its own negation left
// aside; empty when the node is not one (a condition in it, or nothing
// but negated words, which FTS5 cannot search for alone).
std::string SearchIndex::wordsExpression(const Node& node) const {
    switch (node.kind) {
    case Node::Kind::Words: return phrase(node.term);
    case Node::Kind::Condition: return {};
    case Node::Kind::All: {
        std::string positive, negative;
        for (const Node& child : node.children) {
            const std::string e = wordsExpression(child);
            if (e.empty()) return {};
            std::string& to = child.negated ? negative : positive;
            to += (to.empty() ? "" : child.negated ? " OR " : " AND ") + e;
        }
        if (positive.empty()) return {};
        return negative.empty() ? "(" + positive + ")" : "((" + positive + ") NOT (" + negative + "))";
    }
    case Node::Kind::Either: {
        std::string either;
        for (const Node& child : node.children) {
            const std::string e = child.negated ? std::string() : wordsExpression(child);
            if (e.empty()) return {};
            either += (either.empty() ? "" : " OR ") + e;
        }
        return "(" + either + ")";
    }
    }
    return {};
}

SearchIndex::Keys SearchIndex::evaluate(const Node& node) {
    Keys found = matching(node);
    return node.negated ? difference(keys_, found) : found;
}

// The cards a node matches, its own negation left aside.  Among a node's
// children, the words go to FTS5 as one expression and the conditions to
// the table of card values as one statement; the other children (groups
// that mix them) are found one by one, and the negated ones taken away.
SearchIndex::Keys SearchIndex::matching(const Node& node) {
    if (node.kind == Node::Kind::Condition && node.field->kind == FieldKind::KeySet) {
        const auto keys = keySetKeys_.find(&node);
        return keys == keySetKeys_.end() ? Keys() : keys->second;
    }
    if (const std::string words = wordsExpression(node); !words.empty()) return match(words);
    {
        Values values;
        if (const std::string where = conditionsExpression(node, values); !where.empty()) return select(where, values);
    }
    if (node.kind != Node::Kind::All && node.kind != Node::Kind::Either) return {};
    const bool all = node.kind == Node::Kind::All;
    std::string words, notWords;
    // The conditions, a statement for each kMaxConditions of them.
    std::vector<std::pair<std::string, Values>> conditions(1);
    std::vector<const Node*> others, notOthers;
    for (const Node& child : node.children) {
        if (const std::string e = wordsExpression(child); !e.empty() && (all || !child.negated)) {
            std::string& to = child.negated ? notWords : words;
            to += (to.empty() ? "" : child.negated || !all ? " OR " : " AND ") + e;
            continue;
        }
        auto& [where, values] = conditions.back();
        if (const std::string c = conditionsExpression(child, values); !c.empty()) {
            where += (where.empty() ? "" : all ? " AND " : " OR ") + negatedIf(child.negated, c);
            if (values.size() >= kMaxConditions) conditions.emplace_back();
        } else {
            (child.negated && all ? notOthers : others).push_back(&child);
        }
    }
    if (conditions.back().first.empty()) conditions.pop_back();
    if (!all) {
        // Some child matches.
        Keys found;
        if (!words.empty()) found = match(words);
        for (const auto& [where, values] : conditions) found = sum(found, select(where, values));
        for (const Node* child : others) found = sum(found, evaluate(*child));
        return found;
    }
    // Every child matches.
    std::optional<Keys> found;
    auto narrow = [&found](Keys keys) { found = found ? intersection(*found, keys) : std::move(keys); };
    if (!words.empty()) {
        narrow(match(notWords.empty() ? words : "(" + words + ") NOT (" + notWords + ")"));
        notWords.clear();
    }
    for (const auto& [where, values] : conditions) {
        if (found && found->empty()) return {};
        narrow(select(where, values));
    }
    for (const Node* child : others) {
        if (found && found->empty()) return {};
        narrow(matching(*child));
    }
    if (!found) found = keys_;
    if (!notWords.empty() && !found->empty()) found = difference(*found, match(notWords));
    for (const Node* child : notOthers) {
        if (found->empty()) break;
        found = difference(*found, matching(*child));
    }
    return *found;
}

// A node of conditions alone as an SQL expression over the table of card
// values, its own negation left aside, its values appended to `values`
// (the expression's parameters ?1, ?2... in their order); empty when the
// node is not one.  Every piece of the expression is a constant of this
// program: a column and an operator chosen by the field and the operator
// the parser recognised, AND, OR, and "IS NOT 1" for a negation (a card
// without the value is one that does not match).  What the player typed
// is only ever a bound value.
std::string SearchIndex::conditionsExpression(const Node& node, Values& values) {
    switch (node.kind) {
    case Node::Kind::Words: return {};
    case Node::Kind::Condition: {
        const QueryField& field = *node.field;
        // A key set is no column of the table: its cards are at hand.
        if (field.kind == FieldKind::KeySet) return {};
        const std::string at = "?" + std::to_string(values.size() + 1);
        if (field.kind == FieldKind::Number) {
            values.push_back({node.number, {}});
            return std::string("\"") + NumberRow(field.number).column + "\" " + operatorOf(node.compare) + " " + at;
        }
        const Keys keys = lookupKeys(field, node.value);
        if (keys.empty()) return "0";  // no such name: no card
        if (keys.size() == 1) {
            // One key, the usual case: compared, not looked up in a list.
            values.push_back({static_cast<double>(keys[0]), {}});
            return std::string("\"") + columnOf(field.attribute) + "\" = " + at;
        }
        std::string json = "[";
        for (std::int64_t key : keys) json += (json.size() > 1 ? "," : "") + std::to_string(key);
        values.push_back({0, json + "]"});
        return std::string("\"") + columnOf(field.attribute) + "\" IN (SELECT value FROM json_each(" + at + "))";
    }
    case Node::Kind::All:
    case Node::Kind::Either: {
        const std::size_t before = values.size();
        std::string out;
        for (const Node& child : node.children) {
            const std::string e = conditionsExpression(child, values);
            if (e.empty() || values.size() - before > kMaxConditions) {
                values.resize(before);
                return {};
            }
            out += (out.empty() ? "" : node.kind == Node::Kind::All ? " AND " : " OR ") + negatedIf(child.negated, e);
        }
        return out;
    }
    }
    return {};
}

std::string SearchIndex::negatedIf(bool negated, const std::string& expression) {
    return negated ? "(" + expression + ") IS NOT 1" : "(" + expression + ")";
}

SearchIndex::Keys SearchIndex::select(const std::string& where, const Values& values) {
    Statement statement(db_, ("SELECT card FROM card_values WHERE " + where).c_str());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int at = static_cast<int>(i + 1);
        if (values[i].json.empty()) bindNumber(statement.get(), at, values[i].number);
        else sqlite3_bind_text(statement.get(), at, values[i].json.data(), static_cast<int>(values[i].json.size()), SQLITE_STATIC);
    }
    Keys keys;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) keys.push_back(sqlite3_column_int64(statement.get(), 0));
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());
    return keys;
}

// The keys of an attribute whose names match a value: each word of the
// value is a word of the name in some form (they share a token of
// WordForms) or begins one.  A yes/no attribute also takes "да" (every key
// but the one for none) and "нет" (the key for none: -1, or named "нет").
SearchIndex::Keys SearchIndex::lookupKeys(const QueryField& field, const std::string& value) {
    struct Entry {
        std::int64_t key;
        std::string name;
    };
    std::vector<Entry> entries;
    {
        Statement statement(db_, "SELECT key, name FROM lookup_names WHERE attribute = ?1 ORDER BY key");
        sqlite3_bind_int(statement.get(), 1, data::Index(field.attribute));
        while (sqlite3_step(statement.get()) == SQLITE_ROW) {
            const unsigned char* name = sqlite3_column_text(statement.get(), 1);
            entries.push_back({sqlite3_column_int64(statement.get(), 0), name ? reinterpret_cast<const char*>(name) : ""});
        }
    }
    const std::vector<std::string> wanted = wordsOf(value);
    Keys keys;
    if (field.kind == FieldKind::YesNo && wanted.size() == 1 && (wanted[0] == "да" || wanted[0] == "нет")) {
        const bool yes = wanted[0] == "да";
        for (const Entry& e : entries) {
            const bool none = e.key == -1 || FoldWord(e.name) == "нет";
            if (none != yes) keys.push_back(e.key);
        }
        return keys;
    }
    std::vector<std::vector<std::string>> wantedTokens;
    for (const std::string& word : wanted) wantedTokens.push_back(QueryTokens(word));
    auto matches = [&](std::size_t w, const std::string& nameWord) {
        if (nameWord.compare(0, wanted[w].size(), wanted[w]) == 0) return true;
        const std::vector<std::string> tokens = documentTokens(nameWord);
        for (const std::string& token : wantedTokens[w])
            if (std::find(tokens.begin(), tokens.end(), token) != tokens.end()) return true;
        return false;
    };
    for (const Entry& e : entries) {
        const std::vector<std::string> nameWords = wordsOf(e.name);
        bool all = !wanted.empty();
        for (std::size_t w = 0; w < wanted.size() && all; ++w)
            all = std::any_of(nameWords.begin(), nameWords.end(), [&](const std::string& n) { return matches(w, n); });
        if (all) keys.push_back(e.key);
    }
    return keys;
}

std::vector<std::string> SearchIndex::documentTokens(const std::string& folded) const {
    const std::size_t entry = words_->Find(folded);
    if (entry == WordTable::npos || words_->TokenCount(entry) == 0) return forms().Tokens(folded);
    std::vector<std::string> tokens;
    words_->ForEachToken(entry, [&tokens](std::string_view token, std::size_t) { tokens.emplace_back(token); });
    return tokens;
}

SearchIndex::Highlight SearchIndex::MatchedForms(const std::vector<Term>& terms) {
    Highlight highlight;
    std::vector<std::string> wanted;  // query tokens of every searched word
    for (const Term& term : terms) {
        if (term.excluded || term.condition) continue;
        std::vector<std::string> words;
        search::ForEachWord(term.text,
                            [&words](const std::string& folded, std::size_t, std::size_t) { words.push_back(folded); });
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (term.prefix && w + 1 == words.size()) {
                highlight.prefixes.insert(words[w]);
                continue;
            }
            for (std::string& token : QueryTokens(words[w])) wanted.push_back(std::move(token));
        }
    }
    if (wanted.empty()) return highlight;
    std::sort(wanted.begin(), wanted.end());
    for (std::size_t entry = 0; entry < words_->Size(); ++entry) {
        bool matched = false;
        words_->ForEachToken(entry, [&](std::string_view token, std::size_t) {
            matched = matched || std::binary_search(wanted.begin(), wanted.end(), token);
        });
        if (matched) highlight.words.emplace(words_->Word(entry));
    }
    return highlight;
}

std::int64_t SearchIndex::EngineMemory() { return sqlite3_memory_used(); }

void SearchIndex::ForEachTerm(const std::function<void(std::string_view term, std::int64_t cards)>& each) {
    // FTS5's own view of the index's terms, made once, in the connection's
    // temporary schema.
    exec("CREATE VIRTUAL TABLE IF NOT EXISTS temp.terms USING fts5vocab(main, cards, row)");
    // The whole index is read once: through a small page cache, so that
    // the scan does not fill the one queries use.
    exec("PRAGMA cache_size = -512");
    int rc;
    try {
        Statement select(db_, "SELECT term, doc FROM temp.terms");
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            const int bytes = sqlite3_column_bytes(select.get(), 0);
            each(std::string_view(text ? text : "", static_cast<std::size_t>(bytes)), sqlite3_column_int64(select.get(), 1));
        }
    } catch (...) {
        queried();
        throw;
    }
    queried();
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
}

std::vector<std::pair<std::string, std::int64_t>> SearchIndex::Terms() {
    std::vector<std::pair<std::string, std::int64_t>> terms;
    ForEachTerm([&terms](std::string_view term, std::int64_t cards) { terms.emplace_back(std::string(term), cards); });
    return terms;
}

// Saving and loading.  Beside the engine's tables, the index's database
// holds, when saved, a table of what the index keeps in memory (the packed
// table of words, the card keys) and one of the caller's seal.

namespace {

std::string columnBytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

// The URI of a file opened read-only and never changing while it is open
// (so no locks either); '%', '?' and '#' escaped.
std::string readOnlyUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?mode=ro&immutable=1";
}

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

}  // namespace

void SearchIndex::Save(const std::filesystem::path& file, std::string_view seal) {
    // What the index keeps in memory goes into its database, then the seal.
    exec("DROP TABLE IF EXISTS index_state; DROP TABLE IF EXISTS index_seal;"
         "CREATE TABLE index_state(name TEXT PRIMARY KEY, value BLOB NOT NULL);"
         "CREATE TABLE index_seal(seal BLOB NOT NULL)");
    {
        std::string keys;
        keys.reserve(keys_.size() * 8);
        for (std::int64_t key : keys_)
            for (int i = 0; i < 8; ++i) keys += static_cast<char>(static_cast<std::uint64_t>(key) >> (8 * i));
        Statement state(db_, "INSERT INTO index_state(name, value) VALUES ('words', ?1), ('keys', ?2)");
        const std::string& words = words_->Bytes();
        sqlite3_bind_blob(state.get(), 1, words.data(), static_cast<int>(words.size()), SQLITE_STATIC);
        sqlite3_bind_blob(state.get(), 2, keys.data(), static_cast<int>(keys.size()), SQLITE_STATIC);
        if (sqlite3_step(state.get()) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    for (const auto& [name, bytes] : kept_) {
        Statement state(db_, "INSERT INTO index_state(name, value) VALUES (?1, ?2)");
        const std::string row = "kept " + name;
        sqlite3_bind_text(state.get(), 1, row.data(), static_cast<int>(row.size()), SQLITE_STATIC);
        sqlite3_bind_blob(state.get(), 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        if (sqlite3_step(state.get()) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    // Now in the database: not held twice.
    std::vector<std::pair<std::string, std::string>>().swap(kept_);
    {
        Statement sealed(db_, "INSERT INTO index_seal(seal) VALUES (?1)");
        sqlite3_bind_blob(sealed.get(), 1, seal.data(), static_cast<int>(seal.size()), SQLITE_STATIC);
        if (sqlite3_step(sealed.get()) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    Connection out;
    if (sqlite3_open_v2(file.c_str(), &out.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw std::runtime_error(out.db ? sqlite3_errmsg(out.db) : "out of memory");
    // A cache file, renamed into place by the caller once it is whole: no
    // journal and no syncs.
    sqlite3_exec(out.db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -1024", nullptr,
                 nullptr, nullptr);
    // Every page is read once: through a small page cache, so that the
    // copy does not fill the one queries use.
    exec("PRAGMA cache_size = -512");
    sqlite3_backup* backup = sqlite3_backup_init(out.db, "main", db_, "main");
    if (!backup) throw std::runtime_error(sqlite3_errmsg(out.db));
    const int stepped = sqlite3_backup_step(backup, -1);
    const bool copied = sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
    queried();
    if (!copied) throw std::runtime_error(sqlite3_errmsg(out.db));
}

std::unique_ptr<SearchIndex> SearchIndex::Load(const std::filesystem::path& file, std::string_view seal,
                                               FormsMaker makeForms) {
    try {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
        std::unique_ptr<SearchIndex> index(new SearchIndex(std::move(makeForms), Saved{}));
        index->connect(readOnlyUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        {
            Statement sealed(index->db_, "SELECT seal FROM index_seal");
            if (sqlite3_step(sealed.get()) != SQLITE_ROW || columnBytes(sealed.get(), 0) != seal) return nullptr;
        }
        {
            Statement engine(index->db_, "SELECT 1 FROM sqlite_schema WHERE name = 'cards' AND sql LIKE 'CREATE VIRTUAL TABLE%'");
            if (sqlite3_step(engine.get()) != SQLITE_ROW) return nullptr;
        }
        if (!index->restoreState()) return nullptr;
        index->queried();
        return index;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void SearchIndex::KeepWithIndex(const std::string& name, std::string bytes) {
    for (auto& [kept, value] : kept_)
        if (kept == name) {
            value = std::move(bytes);
            return;
        }
    kept_.emplace_back(name, std::move(bytes));
}

bool SearchIndex::ReadKept(std::string_view name, const std::function<void*(std::size_t size)>& into) {
    exec("PRAGMA cache_size = -64");
    bool read = false;
    try {
        read = readState("kept " + std::string(name), into);
    } catch (const std::exception&) {
        read = false;
    }
    queried();
    return read;
}

bool SearchIndex::readState(std::string_view name, const std::function<void*(std::size_t size)>& into) {
    sqlite3_int64 row = 0;
    {
        Statement find(db_, "SELECT rowid FROM index_state WHERE name = ?1");
        sqlite3_bind_text(find.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        if (sqlite3_step(find.get()) != SQLITE_ROW) return false;
        row = sqlite3_column_int64(find.get(), 0);
    }
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db_, "main", "index_state", "value", row, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return false;
    }
    const int size = sqlite3_blob_bytes(blob);
    auto* out = static_cast<char*>(into(static_cast<std::size_t>(size)));
    bool read = out != nullptr || size == 0;
    // A piece at a time: the engine reads the row's pages into its own
    // small cache, never the whole value at once.
    constexpr int kPiece = 64 << 10;
    for (int at = 0; read && at < size; at += kPiece)
        read = sqlite3_blob_read(blob, out + at, std::min(kPiece, size - at), at) == SQLITE_OK;
    sqlite3_blob_close(blob);
    return read;
}

bool SearchIndex::restoreState() {
    // The state's rows span some 2 MB of overflow pages, read once: through
    // a small page cache, so that loading does not leave it full (queried()
    // lets it grow again as queries read pages).  Each row is read straight
    // into what holds it.
    exec("PRAGMA cache_size = -64");
    std::string words;
    std::vector<std::int64_t> restored;
    if (!readState("words", [&words](std::size_t size) -> void* {
            words.resize(size);
            return words.data();
        }))
        return false;
    if (!readState("keys", [&restored](std::size_t size) -> void* {
            if (size % 8 != 0) return nullptr;
            restored.resize(size / 8);
            return restored.data();
        }))
        return false;
    // Eight bytes a key, the lowest first, whatever this machine's order.
    for (std::size_t k = 0; k < restored.size(); ++k) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&restored[k]);
        std::uint64_t key = 0;
        for (int i = 0; i < 8; ++i) key |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
        restored[k] = static_cast<std::int64_t>(key);
        if (k > 0 && restored[k] <= restored[k - 1]) return false;
    }
    auto table = std::make_unique<WordTable>();
    if (!table->FromBytes(std::move(words))) return false;
    // The conditions' tables, and the lookup values named in them.
    std::set<std::pair<int, std::int64_t>> named;
    {
        Statement values(db_, "SELECT count(*) FROM card_values");
        if (sqlite3_step(values.get()) != SQLITE_ROW ||
            sqlite3_column_int64(values.get(), 0) != static_cast<std::int64_t>(restored.size()))
            return false;
        Statement names(db_, "SELECT attribute, key FROM lookup_names");
        int rc;
        while ((rc = sqlite3_step(names.get())) == SQLITE_ROW)
            named.emplace(sqlite3_column_int(names.get(), 0), sqlite3_column_int64(names.get(), 1));
        if (rc != SQLITE_DONE) return false;
    }
    keys_ = std::move(restored);
    words_ = std::move(table);
    named_ = std::move(named);
    return true;
}

}  // namespace search
