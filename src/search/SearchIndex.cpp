#include "search/SearchIndex.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "data/FilterAttributes.h"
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
    // The cards' values that conditions compare, and the lookups' names.
    exec(("CREATE TABLE card_values(card INTEGER PRIMARY KEY" + valueColumns(true) + ")").c_str());
    exec("CREATE TABLE lookup_names(attribute INTEGER, key INTEGER, name TEXT, PRIMARY KEY(attribute, key)) "
         "WITHOUT ROWID");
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

SearchIndex::Result SearchIndex::Search(const Query& query) {
    Result result;
    result.notUnderstood = query.notUnderstood;
    if (!query.root.children.empty()) result.keys = evaluate(query.root);
    else if (!query.notUnderstood.empty()) result.keys.emplace();
    return result;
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
    for (const std::string& word : wanted) wantedTokens.push_back(forms_.QueryTokens(word));
    auto matches = [&](std::size_t w, const std::string& nameWord) {
        if (nameWord.compare(0, wanted[w].size(), wanted[w]) == 0) return true;
        const std::vector<std::string>& tokens = forms_.Tokens(nameWord);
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

SearchIndex::Highlight SearchIndex::MatchedForms(const std::vector<Term>& terms) {
    Highlight highlight;
    std::vector<std::string> wanted;  // query tokens of every searched word
    for (const Term& term : terms) {
        if (term.excluded || term.condition) continue;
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
