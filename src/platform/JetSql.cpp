#include "platform/JetSql.h"

#include <algorithm>
#include <vector>

namespace db {
namespace {

enum class Kind { Word, Quoted, Other, Space };

struct Token {
    Kind kind;
    size_t begin, end;
};

bool isWordChar(unsigned char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < s.size()) {
        size_t start = i;
        char c = s[i];
        if (isSpace(c)) {
            while (i < s.size() && isSpace(s[i])) ++i;
            tokens.push_back({Kind::Space, start, i});
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            char close = c == '[' ? ']' : c;
            ++i;
            while (i < s.size()) {
                if (s[i] == close) {
                    // A doubled quote inside a literal stands for itself.
                    if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            tokens.push_back({Kind::Quoted, start, i});
        } else if (isWordChar(static_cast<unsigned char>(c))) {
            while (i < s.size() && isWordChar(static_cast<unsigned char>(s[i]))) ++i;
            tokens.push_back({Kind::Word, start, i});
        } else {
            ++i;
            tokens.push_back({Kind::Other, start, i});
        }
    }
    return tokens;
}

bool wordIs(std::string_view s, const Token& t, std::string_view word) {
    if (t.kind != Kind::Word || t.end - t.begin != word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k) {
        char c = s[t.begin + k];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c != word[k]) return false;
    }
    return true;
}

// Where the last ORDER BY outside parentheses stands: the index of its
// ORDER token and of the token after BY (both tokens.size() when there is
// none).  `compound` tells whether a UNION, INTERSECT or EXCEPT stands
// outside parentheses, `grouped` whether a DISTINCT or GROUP BY does.
struct OrderBy {
    size_t word, start;
    bool compound = false, grouped = false;
};

OrderBy findOrderBy(std::string_view sql, const std::vector<Token>& tokens) {
    OrderBy found{tokens.size(), tokens.size()};
    int depth = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Kind::Other) {
            if (sql[t.begin] == '(') ++depth;
            if (sql[t.begin] == ')') --depth;
        }
        if (depth != 0) continue;
        if (wordIs(sql, t, "UNION") || wordIs(sql, t, "INTERSECT") || wordIs(sql, t, "EXCEPT")) found.compound = true;
        if (wordIs(sql, t, "DISTINCT") || wordIs(sql, t, "GROUP")) found.grouped = true;
        if (wordIs(sql, t, "ORDER")) {
            size_t j = i + 1;
            while (j < tokens.size() && tokens[j].kind == Kind::Space) ++j;
            if (j < tokens.size() && wordIs(sql, tokens[j], "BY")) {
                found.word = i;
                found.start = j + 1;
            }
        }
    }
    return found;
}

}  // namespace

cp1251::Text translateJetSql(const cp1251::Text& jetSql) {
    const std::string_view sql = jetSql.View();
    std::vector<Token> tokens = tokenize(sql);

    // The last ORDER BY outside parentheses.
    const size_t orderStart = findOrderBy(sql, tokens).start;
    int depth = 0;

    // Places after which " COLLATE RU_NOCASE" goes: the end of each term's
    // expression, before its ASC/DESC.
    std::vector<size_t> collateAfter;  // token indexes
    if (orderStart < tokens.size()) {
        size_t termStart = orderStart;
        depth = 0;
        for (size_t i = orderStart; i <= tokens.size(); ++i) {
            bool atEnd = i == tokens.size();
            if (!atEnd) {
                const Token& t = tokens[i];
                char c = sql[t.begin];
                if (t.kind == Kind::Other && c == '(') ++depth;
                if (t.kind == Kind::Other && c == ')') --depth;
                atEnd = depth == 0 && t.kind == Kind::Other && (c == ',' || c == ';');
                if (depth == 0 && (wordIs(sql, t, "LIMIT") || wordIs(sql, t, "OFFSET"))) atEnd = true;
            }
            if (!atEnd) continue;
            // The term is tokens [termStart, i).
            std::vector<size_t> words;
            bool hasCollate = false;
            for (size_t k = termStart; k < i; ++k) {
                if (tokens[k].kind == Kind::Space) continue;
                words.push_back(k);
                if (wordIs(sql, tokens[k], "COLLATE")) hasCollate = true;
            }
            if (!words.empty() && !hasCollate) {
                size_t last = words.back();
                bool direction = wordIs(sql, tokens[last], "ASC") || wordIs(sql, tokens[last], "DESC");
                if (direction && words.size() > 1) last = words[words.size() - 2];
                if (!direction || words.size() > 1) collateAfter.push_back(last);
            }
            if (i < tokens.size() && (wordIs(sql, tokens[i], "LIMIT") || wordIs(sql, tokens[i], "OFFSET") ||
                                      sql[tokens[i].begin] == ';'))
                break;
            termStart = i + 1;
        }
    }

    // A column tested with IN gets a unary plus: the engine then reads the
    // value list as a filter on the rows it scans instead of enumerating
    // the lists of a dozen joined lookups, which on a large card table
    // costs minutes instead of a second.
    std::vector<size_t> plusBefore;  // token indexes
    auto previousNonSpace = [&](size_t i) -> size_t {
        while (i > 0) {
            --i;
            if (tokens[i].kind != Kind::Space) return i;
        }
        return tokens.size();
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!wordIs(sql, tokens[i], "IN")) continue;
        size_t j = previousNonSpace(i);
        if (j == tokens.size()) continue;
        bool name = (tokens[j].kind == Kind::Word && !wordIs(sql, tokens[j], "NOT")) ||
                    (tokens[j].kind == Kind::Quoted && sql[tokens[j].begin] != '\'');
        if (!name) continue;
        // Back over a qualified name: table.column
        while (j >= 2 && tokens[j - 1].kind == Kind::Other && sql[tokens[j - 1].begin] == '.' &&
               (tokens[j - 2].kind == Kind::Word || tokens[j - 2].kind == Kind::Quoted))
            j -= 2;
        plusBefore.push_back(j);
    }
    std::sort(plusBefore.begin(), plusBefore.end());

    std::string out;
    out.reserve(sql.size() + 64);
    size_t nextPlus = 0;
    size_t next = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (nextPlus < plusBefore.size() && plusBefore[nextPlus] == i) {
            out += '+';
            ++nextPlus;
        }
        if (wordIs(sql, t, "INDEX"))
            out.append("\"").append(sql.substr(t.begin, t.end - t.begin)).append("\"");
        else
            out.append(sql.substr(t.begin, t.end - t.begin));
        if (next < collateAfter.size() && collateAfter[next] == i) {
            out.append(" COLLATE ").append(kRussianCollation);
            ++next;
        }
    }
    return cp1251::Text::FromBytes(std::move(out));
}

std::optional<OrderSplit> splitOrderBy(const cp1251::Text& jetSql) {
    const std::string_view sql = jetSql.View();
    std::vector<Token> tokens = tokenize(sql);
    // The last ORDER BY outside parentheses; no compound operator there,
    // and no DISTINCT or GROUP BY: without the ORDER BY the engine may
    // take another way to them and give equal rows in another order.
    const OrderBy order = findOrderBy(sql, tokens);
    if (order.compound || order.grouped || order.start >= tokens.size()) return std::nullopt;
    const size_t orderWord = order.word, orderStart = order.start;

    auto nameOf = [&](const Token& t) -> std::optional<std::string> {
        std::string_view text = sql.substr(t.begin, t.end - t.begin);
        if (t.kind == Kind::Word) {
            if (text[0] >= '0' && text[0] <= '9') return std::nullopt;  // ORDER BY 1: a position
            return std::string(text);
        }
        if (t.kind != Kind::Quoted || text.size() < 2 || text[0] == '\'') return std::nullopt;
        char close = text[0] == '[' ? ']' : text[0];
        if (text.back() != close) return std::nullopt;
        std::string name;
        for (size_t k = 1; k + 1 < text.size(); ++k) {
            name += text[k];
            if (close != ']' && text[k] == close) ++k;  // a doubled quote
        }
        // An empty quoted name (``, [], "") names no column; the engine
        // says what it makes of it.
        if (name.empty()) return std::nullopt;
        return name;
    };

    OrderSplit split;
    split.body = cp1251::Text::FromBytes(sql.substr(0, tokens[orderWord].begin));
    std::vector<size_t> words;
    bool ended = false;
    for (size_t i = orderStart; i <= tokens.size(); ++i) {
        bool atEnd = i == tokens.size();
        if (!atEnd && tokens[i].kind == Kind::Space) continue;
        if (!atEnd && ended) {
            if (sql[tokens[i].begin] != ';') return std::nullopt;
            continue;
        }
        char c = atEnd ? ';' : sql[tokens[i].begin];
        if (atEnd || (tokens[i].kind == Kind::Other && (c == ',' || c == ';'))) {
            if (ended) break;
            // The term: name, or table.name, then ASC or DESC.
            OrderTerm term;
            size_t n = words.size();
            if (n > 0 && (wordIs(sql, tokens[words[n - 1]], "ASC") || wordIs(sql, tokens[words[n - 1]], "DESC"))) {
                term.descending = wordIs(sql, tokens[words[n - 1]], "DESC");
                --n;
            }
            std::optional<std::string> column, table;
            if (n == 1) {
                column = nameOf(tokens[words[0]]);
            } else if (n == 3 && tokens[words[1]].kind == Kind::Other && sql[tokens[words[1]].begin] == '.') {
                table = nameOf(tokens[words[0]]);
                column = nameOf(tokens[words[2]]);
                if (!table) return std::nullopt;
                term.table = cp1251::Text::FromBytes(std::move(*table));
            }
            if (!column) return std::nullopt;
            // A keyword standing as a name (COLLATE, LIMIT, ...) is no column.
            for (const char* keyword : {"COLLATE", "LIMIT", "OFFSET", "ASC", "DESC", "NULLS"})
                if (tokens[words[n - 1]].kind == Kind::Word && wordIs(sql, tokens[words[n - 1]], keyword))
                    return std::nullopt;
            term.column = cp1251::Text::FromBytes(std::move(*column));
            split.terms.push_back(std::move(term));
            words.clear();
            if (c == ';') ended = true;
            continue;
        }
        words.push_back(i);
        if (words.size() > 4) return std::nullopt;
    }
    return split;
}

}  // namespace db
