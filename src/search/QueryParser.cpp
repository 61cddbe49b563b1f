#include "search/QueryParser.h"

#include <algorithm>
#include <optional>

#include "search/TextFold.h"

namespace search {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Ends a bare word: a blank, a quote or a parenthesis.
bool endsWord(char c) { return isBlank(c) || c == '"' || c == '(' || c == ')'; }

bool isOperator(char c) { return c == ':' || c == '=' || c == '<' || c == '>'; }

// Whether the text is one or more Cyrillic letters and nothing else.
bool isCyrillicWord(std::string_view s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (i + 1 >= s.size() || lead < 0xD0 || lead > 0xD3) return false;
        const auto next = static_cast<unsigned char>(s[i + 1]);
        if ((next & 0xC0) != 0x80) return false;
    }
    return true;
}

// A number as a player types it: digits, a decimal point or comma, a sign.
std::optional<double> numberOf(std::string_view s) {
    std::size_t i = 0;
    double sign = 1;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
    double value = 0, scale = 0;
    bool digits = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0) value = value * 10 + (c - '0');
            else value += (c - '0') * (scale /= 10);
        } else if ((c == '.' || c == ',') && scale == 0) {
            scale = 1;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return sign * value;
}

// Where a field's bare values go: the field before a group, with its
// operator; none outside such a group.
struct Context {
    const QueryField* field = nullptr;
    Compare compare = Compare::Equal;
    bool colon = true;  // the operator was ':' or '=', not a comparison
    std::string op;     // as typed
};

// Groups nest this deep at most; a '(' deeper in is a separator, so that
// neither the parser nor the search recurses without end.
constexpr int kMaxDepth = 32;

class Parser {
public:
    Parser(std::string_view s, Query& query) : s_(s), query_(query) {}

    Node sequence(const Context& context, bool inGroup) {
        Node all;
        all.kind = Node::Kind::All;
        while (true) {
            skipBlanks();
            if (end()) break;
            if (s_[i_] == ')') {
                ++i_;
                if (inGroup) break;
                continue;  // a stray ')'
            }
            if (atOr()) {  // an OR with nothing before it
                skipWord();
                continue;
            }
            if (std::optional<Node> node = alternatives(context)) all.children.push_back(std::move(*node));
        }
        return all;
    }

private:
    bool end() const { return i_ >= s_.size(); }
    void skipBlanks() {
        while (!end() && isBlank(s_[i_])) ++i_;
    }
    std::size_t wordEnd(std::size_t from) const {
        while (from < s_.size() && !endsWord(s_[from])) ++from;
        return from;
    }
    void skipWord() { i_ = wordEnd(i_); }
    bool atOr() const {
        if (end() || endsWord(s_[i_])) return false;
        const std::string word = FoldWord(s_.substr(i_, wordEnd(i_) - i_));
        return word == "or" || word == "или";
    }

    // Terms joined by OR: one node, or nullopt when none holds anything.
    std::optional<Node> alternatives(const Context& context) {
        std::vector<Node> either;
        if (std::optional<Node> first = unary(context)) either.push_back(std::move(*first));
        while (true) {
            const std::size_t before = i_;
            skipBlanks();
            // A stray ')' outside every group does not part a term from its OR.
            while (depth_ == 0 && !end() && s_[i_] == ')') {
                ++i_;
                skipBlanks();
            }
            if (!atOr()) {
                i_ = before;
                break;
            }
            while (atOr()) {
                skipWord();
                skipBlanks();
            }
            if (end() || s_[i_] == ')') break;
            if (std::optional<Node> next = unary(context)) either.push_back(std::move(*next));
        }
        if (either.empty()) return std::nullopt;
        if (either.size() == 1) return std::move(either[0]);
        Node node;
        node.kind = Node::Kind::Either;
        node.children = std::move(either);
        return node;
    }

    // A term, maybe negated.  Consumes at least one byte.
    std::optional<Node> unary(const Context& context) {
        if (s_[i_] == '-') {
            ++i_;
            if (end() || isBlank(s_[i_]) || s_[i_] == ')') return std::nullopt;  // a lone '-'
            std::optional<Node> node = atom(context);
            if (node) node->negated = !node->negated;
            return node;
        }
        return atom(context);
    }

    std::optional<Node> atom(const Context& context) {
        const std::size_t start = i_;
        if (s_[i_] == '(') {
            ++i_;
            if (depth_ >= kMaxDepth) return std::nullopt;  // deeper: a separator
            return group(context);
        }
        if (s_[i_] == '"') return value(context, start, true);
        // A field: a name, then an operator.
        std::size_t j = i_;
        while (j < s_.size() && !endsWord(s_[j]) && !isOperator(s_[j])) ++j;
        if (j > i_ && j < s_.size() && isOperator(s_[j])) {
            const std::string_view name = s_.substr(i_, j - i_);
            if (const QueryField* field = FieldNamed(FoldWord(name))) {
                i_ = j;
                Context inner = operatorAt(field);
                if (!valueFollows()) return std::nullopt;  // "имя:" alone
                return value(inner, start, false);
            }
            if (isCyrillicWord(name)) {
                const std::size_t afterName = i_ = j;
                Context unknown = operatorAt(nullptr);
                if (valueFollows()) {
                    // Not understood: the value goes with it.
                    addNote(NotUnderstood::Why::UnknownField, std::string(s_.substr(start, afterName - start)) + unknown.op);
                    if (s_[i_] == '(') {
                        ++i_;
                        if (depth_ < kMaxDepth) group(Context{});
                    } else {
                        value(Context{}, i_, false);
                    }
                    return std::nullopt;
                }
                i_ = start;  // "яд:" at the end: a word and a colon
            }
        }
        return value(context, start, true);
    }

    std::optional<Node> group(const Context& context) {
        ++depth_;
        Node all = sequence(context, true);
        --depth_;
        if (all.children.empty()) return std::nullopt;
        if (all.children.size() == 1) return std::move(all.children[0]);
        return all;
    }

    // The operator at i_ after a field's name, consumed.
    Context operatorAt(const QueryField* field) {
        Context c;
        c.field = field;
        const std::size_t from = i_;
        const char op = s_[i_++];
        const bool orEqual = !end() && s_[i_] == '=' && (op == '<' || op == '>');
        if (orEqual) ++i_;
        c.colon = op == ':' || op == '=';
        c.compare = op == '<' ? (orEqual ? Compare::LessOrEqual : Compare::Less)
                  : op == '>' ? (orEqual ? Compare::GreaterOrEqual : Compare::Greater)
                              : Compare::Equal;
        c.op = std::string(s_.substr(from, i_ - from));
        return c;
    }

    // After a field's operator: whether a value follows, right away or
    // after blanks ("имя: страж"); i_ is left at it.  Nothing follows at
    // the end, before ')', and, after blanks, before a term of its own
    // (a negated one, OR, another field).
    bool valueFollows() {
        if (end()) return false;
        if (!isBlank(s_[i_])) return s_[i_] != ')';
        const std::size_t before = i_;
        skipBlanks();
        if (end() || s_[i_] == ')' || s_[i_] == '-' || atOr() || startsField()) {
            i_ = before;
            return false;
        }
        return true;
    }

    bool startsField() const {
        std::size_t j = i_;
        while (j < s_.size() && !endsWord(s_[j]) && !isOperator(s_[j])) ++j;
        if (j == i_ || j >= s_.size() || !isOperator(s_[j])) return false;
        const std::string_view name = s_.substr(i_, j - i_);
        return FieldNamed(FoldWord(name)) || isCyrillicWord(name);
    }

    // A value at i_: a group under the field, a quoted phrase, or a bare
    // word; `start` is where its term began (for the text as typed), and
    // `bare` says that the term is the value alone, which takes the field
    // of the group it stands in (if any).
    std::optional<Node> value(const Context& context, std::size_t start, bool bare) {
        if (s_[i_] == '(' && context.field) {
            ++i_;
            if (depth_ >= kMaxDepth) return std::nullopt;
            return group(context);
        }
        Term term;
        if (s_[i_] == '"') {
            const std::size_t close = s_.find('"', i_ + 1);
            const std::size_t stop = close == std::string_view::npos ? s_.size() : close;
            term.phrase = true;
            term.text = std::string(s_.substr(i_ + 1, stop - i_ - 1));
            i_ = close == std::string_view::npos ? s_.size() : close + 1;
            if (!end() && s_[i_] == '*') {
                term.prefix = true;
                ++i_;
            }
        } else {
            const std::size_t stop = wordEnd(i_);
            std::string_view word = s_.substr(i_, stop - i_);
            i_ = stop;
            if (!word.empty() && word.back() == '*') {
                while (!word.empty() && word.back() == '*') word.remove_suffix(1);
                term.prefix = true;
            }
            term.text = std::string(word);
        }
        std::string typed(s_.substr(start, i_ - start));
        if (bare && context.field) typed = std::string(context.field->name) + context.op + typed;
        return termOf(context, std::move(term), std::move(typed));
    }

    std::optional<Node> termOf(const Context& context, Term term, std::string typed) {
        const QueryField* field = context.field;
        if (field && field->kind != FieldKind::Number && !context.colon) {
            addNote(NotUnderstood::Why::NoNumbers, typed);
            return std::nullopt;
        }
        Node node;
        if (!field || field->kind == FieldKind::Words) {
            if (!HasWord(term.text)) return std::nullopt;
            node.kind = Node::Kind::Words;
            term.field = field ? field->words : Field::Any;
            node.term = std::move(term);
            return node;
        }
        node.kind = Node::Kind::Condition;
        node.field = field;
        node.typed = std::move(typed);
        if (field->kind == FieldKind::Number) {
            std::optional<double> number = term.phrase ? std::nullopt : numberOf(term.text);
            if (!number) {
                if (!term.text.empty()) addNote(NotUnderstood::Why::NotANumber, node.typed);
                return std::nullopt;
            }
            node.compare = context.compare;
            node.number = *number;
            return node;
        }
        if (!HasWord(term.text)) return std::nullopt;
        node.value = std::move(term.text);
        return node;
    }

    void addNote(NotUnderstood::Why why, std::string part) {
        NotUnderstood note{why, std::move(part)};
        for (const NotUnderstood& n : query_.notUnderstood)
            if (n == note) return;
        query_.notUnderstood.push_back(std::move(note));
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int depth_ = 0;  // groups open around i_
    Query& query_;
};

void flatten(const Node& node, bool excluded, std::vector<Term>& terms) {
    excluded ^= node.negated;
    switch (node.kind) {
    case Node::Kind::Words: {
        Term term = node.term;
        term.excluded = excluded;
        terms.push_back(std::move(term));
        break;
    }
    case Node::Kind::Condition: {
        Term term;
        term.excluded = excluded;
        term.text = node.typed;
        term.condition = true;
        terms.push_back(std::move(term));
        break;
    }
    case Node::Kind::All:
    case Node::Kind::Either:
        for (const Node& child : node.children) flatten(child, excluded, terms);
        break;
    }
}

// "«a»", "«a» и «b»", "«a», «b» и «c»".
std::string quotedList(const std::vector<const NotUnderstood*>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? " и " : ", ";
        out += "«" + parts[i]->part + "»";
    }
    return out;
}

}  // namespace

Query Parse(std::string_view utf8) {
    Query query;
    query.root = Parser(utf8, query).sequence(Context{}, false);
    return query;
}

std::vector<Term> ParseQuery(std::string_view utf8) {
    std::vector<Term> terms;
    flatten(Parse(utf8).root, false, terms);
    return terms;
}

bool NamesKeySet(const Node& node) {
    if (node.kind == Node::Kind::Condition) return node.field && node.field->kind == FieldKind::KeySet;
    return std::any_of(node.children.begin(), node.children.end(), NamesKeySet);
}

std::string NoteOf(const std::vector<NotUnderstood>& parts) {
    std::vector<const NotUnderstood*> unknown, noNumbers, notANumber, unknownSet, noSets;
    for (const NotUnderstood& part : parts)
        (part.why == NotUnderstood::Why::UnknownField ? unknown
         : part.why == NotUnderstood::Why::NoNumbers  ? noNumbers
         : part.why == NotUnderstood::Why::NotANumber ? notANumber
         : part.why == NotUnderstood::Why::UnknownSet ? unknownSet
                                                      : noSets)
            .push_back(&part);
    std::string note;
    auto sentence = [&note](const std::string& text) { note += (note.empty() ? "" : " ") + text; };
    if (!unknown.empty()) sentence("Не понимаю " + quotedList(unknown) + ". Можно: " + FieldNames() + ".");
    if (!noNumbers.empty())
        sentence("Не понимаю " + quotedList(noNumbers) + ": сравнивать можно только числа — " + NumberFieldNames() + ".");
    if (!notANumber.empty()) {
        // The example names the field of the first one.
        const std::string& part = notANumber[0]->part;
        const std::string name = part.substr(0, part.find_first_of(":=<>"));
        sentence("Не понимаю " + quotedList(notANumber) + ": нужно число, например " + name + "<=3.");
    }
    if (!unknownSet.empty()) {
        // What the field of the first one can name, where it can.
        const std::string& part = unknownSet[0]->part;
        const QueryField* field = FieldNamed(FoldWord(part.substr(0, part.find(':'))));
        sentence("Не понимаю " + quotedList(unknownSet) +
                 (field && field->values ? ": можно " + std::string(field->name) + ":" + field->values : std::string()) +
                 ".");
    }
    if (!noSets.empty()) sentence("Не понимаю " + quotedList(noSets) + ": колода собирается только в окне программы.");
    return note;
}

const char* QueryHelp() {
    return "Поиск карт по тексту и по свойствам:\n"
           "  летающий яд — карты, где есть все слова, в любой форме\n"
           "  \"наносит ранение\" — слова подряд\n"
           "  пламе* — слова, начинающиеся так\n"
           "  имя:страж  текст:яд  чаво:разбег — слово только в названии,\n"
           "      тексте карты или вопросах и ответах ЧАВО\n"
           "  стихия:пламя  тип:золото  сет:пробуждение (или набор:)\n"
           "  редкость:легендарная  художник:ракитин (или автор:) — по\n"
           "      названию значения, в любой форме или по началу:\n"
           "      стихия:плам\n"
           "  местность:лес  артефакт:да  герой:нет  симбионт:наездник\n"
           "  бесплотный:да — да: есть любое значение, нет: нет никакого\n"
           "  цена:3  золото<=3  серебро<2  жизнь>5  ходы>=2 — числа\n"
           "      (: или =, <, <=, >, >=); цена — в золоте или серебре\n"
           "  -яд  -стихия:пламя — без этого\n"
           "  полёт OR уклонение (или ИЛИ) — любое из двух\n"
           "  стихия:пламя (полёт OR уклонение) — скобки объединяют\n"
           "  колода:можно — карты, которые ещё можно добавить в колоду\n"
           "      по правилам её формата\n"
           "Enter — искать, Esc — показать все карты.";
}

}  // namespace search
